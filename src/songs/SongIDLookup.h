// Finding a song's ID from its file: the comment tag holds "VLM:" and the
// song ID, and the ID names the song's per-song INI.
#pragma once
#include <QString>

namespace songs {

class clsMP3;
class cls_R_OGGInfo;

// The last four characters of `path`, lower case (".mp3", ".ogg", ...).
QString SongExtension(const QString& path);
bool IsTaggedSong(const QString& path);

// The comment of an MP3 (NUL characters removed, blanks trimmed) or an Ogg
// file (as read; with `removeOggNuls` its NUL characters removed); empty text
// for any other file or one that cannot be read.
QString ReadSongComment(const QString& path, bool removeOggNuls = false);
// The same comment from a reader that has read the file already.
QString SongComment(const clsMP3& mp3);
QString SongComment(const cls_R_OGGInfo& ogg, bool removeOggNuls);

// `comment` with every "VLM:" removed, wherever it stands.
QString StripSongIDTag(QString comment);

// An ID goes into a path, so only 1 to 20 ASCII digits count as one.
bool IsSongID(const QString& text);

// The song's folder and its per-song INI under the song INI folder.
QString SongINIFolder(const QString& id);
QString SongINIFile(const QString& id);
bool SongINIExists(const QString& id);

}  // namespace songs
