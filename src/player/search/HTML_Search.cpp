#include "player/search/HTML_Search.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "frame/TextDecoding.h"
#include "platform/VbError.h"

namespace player::search {
namespace {

// The tags whose markup is stripped, in upper case.
constexpr std::array<const char*, 94> kTagNames = {
    "ABBR",   "ACRONYM", "ADDRESS", "APPLET",   "AREA",   "B",      "BASE",     "BASEFONT", "BDO",    "BIG",
    "BLOCKQUOTE", "BR",  "BUTTON",  "CAPTION",  "CENTER", "CITE",   "CODE",     "COL",      "COLGROUP", "DD",
    "DEL",    "DIR",     "DFN",     "DL",       "DT",     "EM",     "FIELDSET", "FONT",     "FORM",   "FRAME",
    "FRAMESET", "H1",    "H2",      "H3",       "H4",     "H5",     "H6",       "HEAD",     "HR",     "I",
    "IFRAME", "IMG",     "INPUT",   "INS",      "ISINDEX", "KBD",   "LABEL",    "LEGEND",   "LI",     "LINK",
    "MAP",    "MENU",    "META",    "NOFRAMES", "NOSCRIPT", "OBJECT", "OL",     "OPTGROUP", "OPTION", "P",
    "PARAM",  "PRE",     "Q",       "S",        "SAMP",   "SCRIPT", "SELECT",   "SMALL",    "SPAN",   "STRIKE",
    "STRONG", "STYLE",   "SUB",     "SUP",      "TABLE",  "TBODY",  "TD",       "TEXTAREA", "TFOOT",  "TH",
    "THEAD",  "TITLE",   "TR",      "TT",       "U",      "UL",     "VAR",      "XMP",      "A",      "BODY",
    "!DOCTYPE", "HTML",  "DIV",     "!--"};

// The endings a word may have beyond a keyword; the first is none.
constexpr std::array<const char*, 10> kSuffixes = {"", "ED", "S", "'S", "S'", "ER", "EST", "LY", "FUL", "ING"};

// The characters that separate words.
constexpr QStringView kPunctuation = u".,:;?!{}|()-_/\\<>[]";

// `text` without the spaces at either end (tabs and line breaks stay).
QString TrimText(const QString& text) {
  qsizetype from = 0, to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  return text.mid(from, to - from);
}

bool IsKnownTag(const QString& name) {
  const QString upper = name.toUpper();
  for (const char* tag : kTagNames) {
    const QLatin1StringView known(tag);
    if (upper == known || (upper.startsWith(u'/') && QStringView(upper).mid(1) == known)) return true;
  }
  return false;
}

// Every "<name ...>" whose name is a known tag (or its closing form) becomes
// one space, everywhere it stands; other markup stays for the later steps
// to break into words.
void StripKnownTags(QString& text) {
  qsizetype lt = text.indexOf(u'<');
  qsizetype gt = text.indexOf(u'>', lt + 1);
  while (lt >= 0 && gt > lt) {
    const QString tag = text.mid(lt, gt - lt + 1);
    qsizetype sp = text.indexOf(u' ', lt);
    const qsizetype cr = text.indexOf(QLatin1String("\r\n"), lt);
    if (cr >= 0 && cr < sp) sp = cr;
    const QString name = TrimText(sp >= 0 && sp < gt ? text.mid(lt + 1, sp - lt - 1) : text.mid(lt + 1, gt - lt - 1));
    qsizetype resume = gt + 1;
    if (IsKnownTag(name)) {
      text.replace(tag, QStringLiteral(" "));
      resume = lt;
    }
    lt = text.indexOf(u'<', resume);
    gt = text.indexOf(u'>', lt + 1);
  }
}

void ReplaceEntities(QString& text) {
  text.replace(QLatin1String("&quot;"), QStringLiteral("\""));
  const std::pair<const char*, const char*> entities[] = {{"&apos;", "'"}, {"&amp;", "&"},   {"&lt;", "<"},
                                                          {"&gt;", ">"},   {"&nbsp;", " "}, {"&brvbar;", "|"},
                                                          {"&copy;", "@"}};
  for (const auto& [entity, plain] : entities)
    text.replace(QLatin1String(entity), QLatin1String(plain), Qt::CaseInsensitive);
}

// Up to ten words either side of word `j`, each after a space (the hit in
// bold when asked), then ";" and a line break.
QString Excerpt(const QStringList& words, qsizetype j, bool bold) {
  QString excerpt;
  const qsizetype lo = std::max<qsizetype>(j - 10, 0), hi = std::min<qsizetype>(j + 10, words.size() - 1);
  for (qsizetype n = lo; n <= hi; ++n) {
    if (bold && n == j) excerpt += QStringLiteral(" <b>") + words[n] + QStringLiteral("</b>");
    else excerpt += u' ' + words[n];
  }
  return excerpt + QStringLiteral(";\r\n");
}

}  // namespace

void HTML_Search::Add_Searchable_HTML(const QString& strFilePath) {
  Searchable_HTML entry;
  Parse_HTML(entry.strWords, Read_File(strFilePath), entry.strTitle);
  entry.strFilePath = strFilePath;
  udtEntries.push_back(std::move(entry));
}

QString HTML_Search::Read_File(const QString& strFilePath) {
  QFile file(strFilePath);
  if (!QFileInfo(strFilePath).isFile())
    throw platform::VbError(platform::vbErrFileNotFound, QStringLiteral("File not found"));
  if (!file.open(QIODevice::ReadOnly))
    throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Path/File access error"));
  return frame::DecodeText(file.readAll());
}

void HTML_Search::Parse_HTML(QStringList& strWords, QString strText, QString& strTitle) {
  strWords = QStringList{QString()};
  // A page without both tags has no title (the tags' text would be cut
  // at a place that is not there).
  strTitle.clear();
  const qsizetype open = strText.indexOf(QLatin1String("<TITLE>"), 0, Qt::CaseInsensitive);
  const qsizetype close = open < 0 ? -1 : strText.indexOf(QLatin1String("</TITLE>"), open + 7, Qt::CaseInsensitive);
  if (close >= 0) strTitle = strText.mid(open + 7, close - open - 7);

  StripKnownTags(strText);
  ReplaceEntities(strText);
  for (QChar mark : kPunctuation) strText.replace(mark, u' ');
  for (char16_t blank : {u'\t', u'\n', u'\r'}) strText.replace(QChar(blank), u' ');
  for (const QString& piece : TrimText(strText).split(u' ', Qt::SkipEmptyParts)) strWords << TrimText(piece);
}

qint32 HTML_Search::Search_Files(const QString& strKeywords, bool blnHTMLBold) {
  udtResults.clear();
  lngNextResult = 0;
  QStringList keywords;
  for (const QString& piece : strKeywords.split(u',')) {
    // An empty keyword would match the empty word every page starts with.
    const QString keyword = TrimText(piece).toUpper();
    if (!keyword.isEmpty()) keywords << keyword;
  }
  for (const Searchable_HTML& entry : udtEntries) {
    bool blnFound = false;
    QStringList upper;
    for (const QString& word : entry.strWords) upper << word.toUpper();
    for (const QString& keyword : keywords) {
      QStringList forms;  // the keyword with each ending
      for (const char* suffix : kSuffixes) forms << keyword + QLatin1String(suffix);
      bool shown = false;
      for (qsizetype j = 0; j < upper.size(); ++j) {
        for (const QString& form : forms) {
          if (upper[j] != form) continue;
          if (!blnFound) {
            udtResults.push_back({entry.strFilePath, 0, entry.strTitle, {}});
            blnFound = true;
          }
          Search_Result& result = udtResults.back();
          if (!shown) {
            shown = true;
            result.strPreview += Excerpt(entry.strWords, j, blnHTMLBold);
          }
          ++result.lngRating;
        }
      }
    }
  }
  // Best rated first; pages of equal rating are never exchanged directly.
  for (std::size_t a = 0; a < udtResults.size(); ++a)
    for (std::size_t b = a + 1; b < udtResults.size(); ++b)
      if (udtResults[a].lngRating < udtResults[b].lngRating) std::swap(udtResults[a], udtResults[b]);
  return static_cast<qint32>(udtResults.size());
}

QString HTML_Search::Get_Search_Result(QString& strTitle, qint32& lngRating, QString& strPreview) {
  strTitle.clear();
  strPreview.clear();
  lngRating = 0;
  if (lngNextResult >= udtResults.size() || udtResults[lngNextResult].lngRating <= 0) return {};
  const Search_Result& result = udtResults[lngNextResult++];
  strTitle = result.strTitle;
  lngRating = result.lngRating;
  strPreview = result.strPreview;
  return result.strFilePath;
}

}  // namespace player::search
