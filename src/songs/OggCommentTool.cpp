#include "songs/OggCommentTool.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/ProgramState.h"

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

QStringList OggCommentToolArguments(const QString& file, const QList<VorbisField>& fields) {
  QStringList arguments{QStringLiteral("-R")};
  for (const VorbisField& field : fields)
    arguments << QStringLiteral("-d") << field.name << QStringLiteral("-t")
              << field.name + QChar('=') + toolText(field.value);
  arguments << QStringLiteral("--") << file;
  return arguments;
}

bool RunOggCommentTool(const QString& file, const QList<VorbisField>& fields, int timeoutMs) {
  const QString program = OggCommentTool();
  return !program.isEmpty() &&
         platform::RunAndWait(program, OggCommentToolArguments(file, fields), timeoutMs).Succeeded();
}

}  // namespace songs
