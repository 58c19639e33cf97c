/*
 * Checks frame::DecodeText, which turns raw file bytes into a QString, choosing an encoding for
 * each line on its own. A table of named cases covers pure UTF-8, a Windows-1252 line among UTF-8
 * lines, LF and CRLF ends, a leading byte-order mark, a last line cut inside a character, empty
 * input, and UTF-16 in both byte orders with their marks. A second test builds 5000 rows to show
 * the per-line choice holds beyond a short input.
 */
#include "frame/TextDecoding.h"

#include "support/VelmoraTest.h"

namespace {

// One table row: the name printed when the row fails, the input bytes, and the exact text
// DecodeText must return.
struct DecodeCase {
  const char* name;
  QByteArray bytes;
  QString text;
};

TEST(TextDecodingTest, EachLineIsReadInTheEncodingItIsValidIn) {
  const QString beyonce = QString::fromUtf8("Beyonc\u00e9");
  const QString arrow = QString::fromUtf8("\u65e5 \u2192 /m\u00fcsic/");
  // The UTF-16 rows give an explicit length of 20 because their zero bytes would otherwise end the
  // literal early: 2 mark bytes plus 9 sixteen-bit units.
  const DecodeCase cases[] = {
      {"all UTF-8", "Beyonc\xc3\xa9\r\n\xe6\x97\xa5 \xe2\x86\x92 /m\xc3\xbcsic/\r\n",
       beyonce + "\r\n" + arrow + "\r\n"},
      {"one Windows-1252 line among UTF-8", "Beyonc\xc3\xa9\r\nCaf\xe9 \x80\r\n\xe6\x97\xa5 \xe2\x86\x92 /m\xc3\xbcsic/",
       beyonce + "\r\n" + QString::fromUtf8("Caf\u00e9 \u20ac") + "\r\n" + arrow},
      {"LF line ends", "Caf\xe9\nBeyonc\xc3\xa9\n", QString::fromUtf8("Caf\u00e9\n") + beyonce + "\n"},
      {"a BOM before a Windows-1252 line", "\xef\xbb\xbf" "Caf\xe9\r\nBeyonc\xc3\xa9",
       QString::fromUtf8("Caf\u00e9\r\n") + beyonce},
      {"a BOM before UTF-8", "\xef\xbb\xbf" "Beyonc\xc3\xa9", beyonce},
      {"a last line cut inside a character", "Beyonc\xc3\xa9\r\nBeyonc\xc3",
       beyonce + "\r\n" + QString::fromUtf8("Beyonc\u00c3")},
      {"empty", "", ""},
      // An editor's "Unicode" save used to read as Windows-1252 and was
      // written back as garbage.
      {"UTF-16 LE with its mark", QByteArray("\xff\xfe" "C\0a\0f\0\xe9\0\r\0\n\0\xe5\x65\x3c\xd8\xb5\xdf", 20),
       QString::fromUtf8("Caf\u00e9\r\n\u65e5\U0001F3B5")},
      {"UTF-16 BE with its mark", QByteArray("\xfe\xff" "\0C\0a\0f\0\xe9\0\r\0\n\x65\xe5\xd8\x3c\xdf\xb5", 20),
       QString::fromUtf8("Caf\u00e9\r\n\u65e5\U0001F3B5")},
  };
  // All rows share this one EXPECT, so the streamed name is what tells a failing row apart.
  for (const DecodeCase& c : cases) EXPECT_EQ(frame::DecodeText(c.bytes), c.text) << c.name;
}

TEST(TextDecodingTest, ManyLinesKeepTheirOwnEncoding) {
  // Beyond a few rows: every 97th row from the old platform.
  QByteArray bytes;
  QString expected;
  for (int row = 0; row < 5000; ++row) {
    // Rows 0, 97, 194 and so on get the single-byte form and all other rows the UTF-8 form.
    const bool old = row % 97 == 0;
    bytes += QByteArray("row ") + QByteArray::number(row) + (old ? "\tCaf\xe9" : "\tCaf\xc3\xa9") + "\r\n";
    // Both forms must decode to the same text, so the expected line ignores `old`.
    expected += QStringLiteral("row %1\t").arg(row) + QString::fromUtf8("Caf\u00e9") + "\r\n";
  }
  EXPECT_EQ(frame::DecodeText(bytes), expected);
}

}  // namespace
