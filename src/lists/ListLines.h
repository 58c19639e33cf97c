// Cutting the text of a list file into its lines. The programs end every
// row with CR LF and never write a CR or LF inside a value (they become
// spaces), so a CR or LF standing alone is a line end too: rows that a
// script or another tool appended with its own line ends stay rows of their
// own instead of running into their neighbours.
#pragma once
#include <QStringView>

namespace lists {

// Calls `line` with each line of `text`, without its line end: text is cut
// at every CR LF, and at every CR or LF that stands alone. No call is made
// for the nothing after a final line end. Returns whether a line ended in a
// CR or LF alone.
template <class Line>
bool ForEachLine(QStringView text, Line&& line) {
  bool bare = false;
  const qsizetype size = text.size();
  for (qsizetype start = 0; start < size;) {
    // An LF is looked for first and a lone CR only inside the line it ends:
    // both are quick scans, and a CR LF file holds no lone CR to find.
    qsizetype lf = text.indexOf(u'\n', start);
    if (lf < 0) lf = size;
    const bool crlf = lf < size && lf > start && text[lf - 1] == u'\r';
    const qsizetype end = crlf ? lf - 1 : lf;
    bare = bare || (lf < size && !crlf);
    for (;;) {
      const qsizetype cr = text.sliced(start, end - start).indexOf(u'\r');
      if (cr < 0) break;
      line(text.sliced(start, cr));
      bare = true;
      start += cr + 1;
    }
    if (start < end || lf < size) line(text.sliced(start, end - start));
    start = lf + 1;
  }
  return bare;
}

}  // namespace lists
