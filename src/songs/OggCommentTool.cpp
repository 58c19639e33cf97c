#include "songs/OggCommentTool.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "frame/ErrorReporter.h"
#include "frame/ReplaceFile.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/ProgramState.h"
#include "platform/RegularFile.h"
#include "platform/VbError.h"
#include "songs/OggCommentPacket.h"

namespace songs {
namespace {

QString toolOverride;
bool overridden = false;

const bool registered = platform::OnResetProgramState([] {
  toolOverride.clear();
  overridden = false;
});

// The tool writes its arguments as UTF-8, as Vorbis comments are; the reader
// decodes them the same way, so a field read and written back is unchanged.
QString toolText(QString text) { return text.remove(QChar(0)); }

// Whether `rewritten` holds everything of `song` but its comments.
bool sameBesideComments(const QString& song, const QString& rewritten) {
  QFile before, after;
  return platform::OpenRegularFile(before, song) && platform::OpenRegularFile(after, rewritten) &&
         DigestBesideComments(before) == DigestBesideComments(after);
}

}  // namespace

QString OggCommentTool() {
  if (overridden) return QFileInfo(toolOverride).isExecutable() ? toolOverride : QString();
  const QString beside = platform::ProgramFolder() + QStringLiteral("vorbiscomment");
  if (QFileInfo(beside).isExecutable()) return beside;
  return QStandardPaths::findExecutable(QStringLiteral("vorbiscomment"));
}

void SetOggCommentTool(const QString& program) {
  toolOverride = program;
  overridden = !program.isEmpty();
}

QStringList OggCommentToolArguments(const QString& file, const QString& output, const QList<VorbisField>& fields) {
  QStringList arguments{QStringLiteral("-R")};
  for (const VorbisField& field : fields)
    arguments << QStringLiteral("-d") << field.name << QStringLiteral("-t")
              << field.name + QChar('=') + toolText(field.value);
  arguments << QStringLiteral("--") << file << output;
  return arguments;
}

bool RunOggCommentTool(const QString& file, const QList<VorbisField>& fields, int timeoutMs) {
  const QString program = OggCommentTool();
  if (program.isEmpty()) return false;
  try {
    frame::FileReplacement rewrite(file);
    const QString output = rewrite.CopyPath();
    // Copies that rewrites cut short (the player killed) left here go now.
    frame::RemoveStaleSaveCopiesLogged(QFileInfo(output).path());
    if (!platform::RunAndWait(program, OggCommentToolArguments(file, output, fields), timeoutMs).Succeeded())
      return false;
    if (!sameBesideComments(file, output)) {
      modErrorHandling::LogEvent(QStringLiteral("Comments not written, the tool's result lost part of the song: ") + file);
      return false;
    }
    rewrite.Commit();
    return true;
  } catch (const platform::VbError&) {
    return false;
  }
}

}  // namespace songs
