// A keyword search over a set of HTML pages. Pages are registered one by
// one: each is read, its title taken from between its title tags, its
// known markup stripped and its words kept in memory. A search takes
// keywords separated by commas and finds the pages holding them as whole
// words, in any letter case, allowing the endings "ed", "s", "'s", "s'",
// "er", "est", "ly", "ful" and "ing". Each page found is rated by its
// number of hits and previewed by the words around the first hit of each
// keyword; the pages are then handed out one at a time, best rated first.
//
//   HTML_Search pages;
//   pages.Add_Searchable_HTML(path);        // for each page
//   pages.Search_Files("mix, dj", true);    // the hit in bold in the previews
//   while (!(path = pages.Get_Search_Result(title, rating, preview)).isEmpty()) ...
//
// A page that cannot be read raises the file error and is not registered.
// A page without both title tags has the title "". Empty keywords (two
// commas together, a trailing comma, a keyword of spaces) are dropped.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace player::search {

class HTML_Search {
 public:
  void Add_Searchable_HTML(const QString& strFilePath);
  // The number of pages found (0 for none); the results of the previous
  // search are forgotten and the hand-out starts again at the best.
  qint32 Search_Files(const QString& strKeywords, bool blnHTMLBold = false);
  // The next page of the last search: its path, with its title, rating and
  // preview; "" (and "", 0, "") once every page has been handed out.
  QString Get_Search_Result(QString& strTitle, qint32& lngRating, QString& strPreview);

 private:
  struct Searchable_HTML {
    QStringList strWords;  // the page's words from position 1; position 0 holds ""
    QString strFilePath;
    QString strTitle;
  };
  struct Search_Result {
    QString strFilePath;
    qint32 lngRating = 0;
    QString strTitle;
    QString strPreview;
  };

  static void Parse_HTML(QStringList& strWords, QString strText, QString& strTitle);
  static QString Read_File(const QString& strFilePath);

  std::vector<Searchable_HTML> udtEntries;
  std::vector<Search_Result> udtResults;
  std::size_t lngNextResult = 0;
};

}  // namespace player::search
