// The Ogg comment tool, `vorbiscomment`: the only writer of Vorbis comments.
// It is started with an argument list (never through a shell), so a field
// text can add no field and name no other file; each field given replaces
// the file's fields of that name and every other comment of the file stays.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace songs {

struct VorbisField {
  QString name;   // "TITLE", "COMMENT", ...
  QString value;
};

// The tool's program: `vorbiscomment` in the program folder or on the PATH;
// "" when it is missing.
QString OggCommentTool();
// Puts another program in place ("" finds the tool again); for tests.
void SetOggCommentTool(const QString& program);

// The arguments that write `fields` into `file`.
QStringList OggCommentToolArguments(const QString& file, const QList<VorbisField>& fields);

// Runs the tool on `file` and waits for it to end, letting window events run,
// at most `timeoutMs`; true when it ended by itself with success. A tool that
// overruns is killed.
bool RunOggCommentTool(const QString& file, const QList<VorbisField>& fields, int timeoutMs = 30000);

}  // namespace songs
