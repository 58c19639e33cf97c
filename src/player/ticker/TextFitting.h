// Fitting message text to a width before the ticker or a deck message shows
// it. All three measure in one fixed font, Arial 14.25 pt regular, whatever
// font later shows the text, in twips; a line ends at CR, LF or CR LF, and
// the measure of a text is the width of its widest line.
//
// Check and crop treat a text exactly iWidth wide as too wide (>=); the wrap
// leaves such a text alone (>). Callers check first and crop only a line the
// check found too wide, with the same width.
#pragma once
#include <QString>

namespace player::ticker {

// The width of `text`'s widest line, in twips, in the measuring font.
float MeasureMessage(const QString& text);

// True when `sMessLine` measures at least iWidth twips.
bool CheckMessLineLen(const QString& sMessLine, int iWidth);

// The shortest beginning of `sLine` that measures at least iWidth, its last
// three characters each made "."; fewer than three characters have only the
// characters they hold made ".". Empty when the whole line is narrower.
QString CropMessLine(const QString& sLine, int iWidth);

// The text with a lone CR in place of the spaces where it has to break to
// fit iWidth; as long as the input. A word wider than iWidth is never split:
// the spaces before it turn into breaks, and every later word stands on a
// line of its own. Unchanged when the text is not wider than iWidth.
QString WordWrapMessage(const QString& sMessage, int iWidth);

}  // namespace player::ticker
