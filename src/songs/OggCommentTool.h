// The Ogg comment tool, `vorbiscomment`: the only writer of Vorbis comments.
// It is started with an argument list (never through a shell), so a field
// text can add no field and name no other file; each field given replaces
// the file's fields of that name and every other comment of the file stays.
// It writes a new file beside the song, which takes the song's place only
// when it holds everything of the song but the comments: the tool drops
// what it cannot read (a page whose checksum fails, a page the file ends
// inside, bytes between pages), which would cut a song short.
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

// The arguments that write `file` with `fields` into `output`.
QStringList OggCommentToolArguments(const QString& file, const QString& output, const QList<VorbisField>& fields);

// Runs the tool on `file` and waits for it to end, letting window events run,
// at most `timeoutMs`; true when it ended by itself with success and its
// result replaced the file. A tool that overruns is killed. The file stays
// as it was when the tool fails, or its result lost any of the song.
bool RunOggCommentTool(const QString& file, const QList<VorbisField>& fields, int timeoutMs = 30000);

}  // namespace songs
