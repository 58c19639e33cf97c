// The genre list of the ID3v1 tag: names numbered 0 to 158. Numbers 0 to 147
// follow the published ID3v1 numbering as the tags of the time spelled them;
// 148 to 158 are the player's own. 255 stands for no genre.
#pragma once
#include <QString>
#include <QStringList>

namespace songs {

// The 159 names in number order (also fills the tag editor's genre box).
const QStringList& GenreNames();

// The name of genre number `number`; "Unknown" above 158.
QString GenreName(int number);

// The number of the first name equal to `name` (case-sensitive), or 255.
int GenreNumber(const QString& name);

}  // namespace songs
