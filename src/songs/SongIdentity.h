// Song identity: a song's ID lives in its own comment tag as "VLM:" and the
// ID, so its per-song INI follows the file when it moves or is renamed.
#pragma once
#include <QString>
#include <functional>

namespace songs {

// A new song ID: the wall time in the fixed form "M/d/yyyy h:mm:ss AM"
// (the date alone at midnight) without "/", ":" and blanks, " PM" as "2" and
// " AM" as "1" (8:33:20 PM on 12/13/2026 is 12132026833202); when that ID's
// folder exists already, the next free number. The folder is made at once,
// so that no other song can take the ID meanwhile.
QString NewSongID();

// Makes a new ID and writes "VLM:" and the ID as the file's comment (MP3:
// the ID3v1 comment; Ogg: the COMMENT field, through the comment tool).
// Returns the ID, or "" when it could not be written (the Ogg comments could
// not be read, the tool is missing or failed). Other files get no tag but an ID.
QString CreateIDForMP3(const QString& sFilename);

// The song's ID from its comment (with or without "VLM:"), creating the ID
// and the per-song INI when they are missing; "" for a file that is neither
// MP3 nor Ogg and when no ID could be given. A song without an ID gets one
// only when `mayWrite`, if given, allows writing into its file.
QString GetSongFileID(const QString& sFilename, const std::function<bool()>& mayWrite = {});

}  // namespace songs
