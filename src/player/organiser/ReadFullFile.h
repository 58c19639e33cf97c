// A whole text file in one read, as the play history and the organiser
// read their logs and lists.
#pragma once
#include <QString>

namespace player::organiser {

// The file's text (UTF-8, or Windows-1252 line by line where it is not).
// "" for a path that names no regular file, which is left uncreated; a
// file that cannot be read goes to the error reporter and gives "".
QString ReadFullFile(const QString& FileName);

}  // namespace player::organiser
