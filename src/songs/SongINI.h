// The per-song INI: config/songs/<ID>/<ID>.ini under the profile folder,
// found from the song file's path through the song ID in its comment tag.
//
// Sections and keys (every value is text; readers pass the default shown):
//   [SONG INFO]  FILEPATH     full path of the song file
//                ID           the song ID
//                LIBDATE      date the INI was made, M/d/yyyy          ("NULL")
//                NUMPLAYS     counted plays, 16-bit (at most 32767)    ("NULL")
//                LASTPLAY     "h:mm:ss AM on M/d/yyyy"                 ("NULL")
//                LASTPLAYDATE M/d/yyyy                                 ("NULL")
//                SONGBEFORE   path of the song counted just before     ("NULL", shown "N/A")
//                SONGAFTER    path of the song counted just after      ("NULL", shown "N/A")
//                BPM          beats per minute, decimal ("." point)    ("NONE")
//                COMMENTS     the DJ's comment, trimmed, line breaks as "<BR>", empty as "N/A" ("NULL")
//                COMMENTCRIT  "True" or "False"                        ("False")
//   [CUEINFO]    DEFAULTCUE   cue 1 to 5 a deck load starts at, "-1" none ("-1")
//   [CUE<n>INFO] CUESTART     cue n in ms, "-1" when not set           ("-1")
//   [LOOP<n>INFO] LOOPSTART, LOOPSTOP  loop n in ms, "-1" when not set ("-1")
// with n from 1 to 5 (CueSection, LoopSection).
#pragma once
#include <QString>

namespace songs {

QString CueSection(int n);
QString LoopSection(int n);

// Creates the song's folder when missing and writes FILEPATH, ID and LIBDATE
// (other keys stay). Does nothing for a text that is no song ID.
void CreateSongINIFile(const QString& sFilename, const QString& sID);

// One key of [SONG INFO]: "" for a file that is neither MP3 nor Ogg or whose
// ID text is no ID; "NONE" without a "VLM:" comment, without an INI or
// without the key; else the value.
QString QuerySongInfo(const QString& sFilename, const QString& sCategory);
// The same for a song whose comment (as ReadSongComment gives it with the
// Ogg NULs removed) a reader has read already, so the file is not read again.
QString SongInfoOfComment(const QString& comment, const QString& sCategory);

// Writes one key of [SONG INFO] when the song's INI exists; never creates one.
void SaveSongInfo(const QString& sFilename, const QString& sCategory, const QString& sValue);

// Whether the song's ID (its comment, with or without "VLM:") has an INI.
bool CheckForSongINIFile(const QString& sFile);

}  // namespace songs
