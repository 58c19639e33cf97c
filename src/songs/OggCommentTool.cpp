#include "songs/OggCommentTool.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/ProgramState.h"
#include "songs/Windows1252.h"

namespace songs {
namespace {

QString toolOverride;
bool overridden = false;

const bool registered = platform::OnResetProgramState([] {
  toolOverride.clear();
  overridden = false;
});

// Comment texts are read one byte a character; bytes that were UTF-8 in the
// file go back as the same UTF-8, so that writing a song's fields back never
// garbles them. Other text is passed as it stands (the tool writes UTF-8).
QString toolText(QString text) {
  text.remove(QChar(0));
  const QByteArray bytes = EncodeWindows1252(text);
  if (DecodeWindows1252(bytes) != text) return text;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(bytes);
  return utf8.hasError() ? text : decoded;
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
