#include "convert/clsLumo_MP_To_QX_MP.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>

#include "convert/frmMain.h"
#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "lists/ListFileIO.h"
#include "lists/ListText.h"
#include "lists/PlaylistFile.h"
#include "platform/Events.h"

namespace convert {
namespace {

const QString kQuote = QStringLiteral("\"");
constexpr qint64 kShowEveryMs = 20;
const QString kQuoteText = QStringLiteral("CHR(34)");

enum Column { kTitle = 1, kArtist, kTime, kPlays, kFilename };

// A value between its quotes, written the way the player writes its own
// quoted lists: a quote inside becomes CHR(34) and a line break or TAB a
// space, so that no value can end early or split the record. A source value
// written without quotes may hold a quote anywhere, a path included.
QString Quoted(const QString& value) { return kQuote + lists::LineSafe(value).replace(kQuote, kQuoteText) + kQuote; }

}  // namespace

QString QxMostPlayedRecord(const LumoSong& song) {
  const QString na = QStringLiteral("N/A");
  const QString fields[] = {QStringLiteral("0.0"), song.Title, song.Artist, song.Time, na, song.Plays, na, song.Filename};
  QStringList quoted;
  for (const QString& field : fields) quoted << Quoted(field);
  return quoted.join(QChar(',')) + QStringLiteral("\r\n");
}

void clsLumo_MP_To_QX_MP::Convert() {
  LoadMPList();
  SaveMPList();
}

void clsLumo_MP_To_QX_MP::LoadMPList() {
  controls::ListView& songs = frm_.lvwLumoMostPlayed;
  // Each conversion converts its own source only.
  songs.ListItems.Clear();
  if (!QFileInfo(sourcePath_).isFile()) return;
  const lists::OldRecords read = lists::ReadOldRecords(frame::DecodeText(lists::ReadWholeFile(sourcePath_)), 5);
  for (QStringList record : read.records) {
    record[0].replace(kQuoteText, kQuote);
    record[1].replace(kQuoteText, kQuote);
    controls::ListItem row = songs.ListItems.Add();
    row.setText(QString::number(songs.ListItems.Count()));
    for (int column = kTitle; column <= kFilename; ++column) row.setSubItems(column, record[column - 1]);
  }
  if (read.recordCutShort)
    frm_.txtDetails.setText(QStringLiteral("The source list ends inside a record: that last song is left out.\r\n") +
                            frm_.txtDetails.Text());
}

void clsLumo_MP_To_QX_MP::SaveMPList() {
  controls::ListView& songs = frm_.lvwLumoMostPlayed;
  frame::FileReplacement output(destPath_);
  const int n = songs.ListItems.Count();
  // From 0, so that one song (or none) still makes a range the bar can show.
  frm_.progStatus.setRange(0, std::max(n, 1));
  frm_.progStatus.setValue(0);
  // The details lines not shown yet, oldest first. Events run, and the
  // window is drawn, as often as a screen shows a change, and only then do
  // the new lines go on top of those shown, which stay as they are: drawn
  // and rebuilt for each row, 20,000 rows took minutes.
  QStringList unshown;
  QElapsedTimer sinceShown;
  const auto show = [&](int done) {
    std::reverse(unshown.begin(), unshown.end());
    frm_.txtDetails.setSelStart(0);
    frm_.txtDetails.setSelText(unshown.join(QString()));
    unshown.clear();
    frm_.progStatus.setValue(done);
    platform::DoEvents();
    sinceShown.start();
  };
  for (int i = 1; i <= n; ++i) {
    const controls::ListItem row = songs.ListItems(i);
    const LumoSong song{row.SubItems(kTitle), row.SubItems(kArtist), row.SubItems(kTime), row.SubItems(kPlays),
                        row.SubItems(kFilename)};
    output.Write(QxMostPlayedRecord(song).toUtf8());
    unshown << QStringLiteral("Converting: ") + song.Filename + QStringLiteral("\r\n");
    if (!sinceShown.isValid() || sinceShown.elapsed() >= kShowEveryMs) show(i);
    // The window was closed (or the program told to end) meanwhile: no
    // file is made, and the temporary copy goes with `output`.
    if (frm_.Closing()) return;
    frm_.Pause(2);
  }
  if (!unshown.isEmpty()) show(n);
  output.Commit();
  frm_.progStatus.setValue(frm_.progStatus.maximum());
}

}  // namespace convert
