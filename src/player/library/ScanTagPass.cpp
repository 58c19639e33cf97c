// The start-up scan's tag pass: every Library row's BPM, Title, Artist, Time
// and Genre from its song file, while the loading window counts the rows.
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "frame/startup/frmLoading.h"
#include "frame/utilities/modProgressBar.h"
#include "lists/PlaylistRowCells.h"
#include "platform/Events.h"
#include "player/library/StartupScan.h"
#include "player/window/frmPlayer.h"
#include "songs/ScanTags.h"

namespace player::library {
namespace {

// The row's count and bar, and events let run: one pump a row is enough,
// since a pump lets events run no more than once a screen frame.
void ShowRow(int row, int count) {
  frame::frmLoading& loading = frame::frmLoading::Instance();
  loading.lblLoadStatus->setCaption(QStringLiteral("Scanning MP3 Info: %1 of %2").arg(row).arg(count));
  modProgressBar::DrawProgressBar(loading.picLoadProg(0), 1, count, row, false, 0xFFFFFF, 0xFF0000, 0xFFFF80, 2,
                                  false);
  platform::DoEventsEachFrame();
}

// Reads row `row`, letting pending events run after the file was read (at
// most once a screen frame, as everywhere in the pass).
void ReadRow(controls::ListView& library, int row, int filenameColumn) {
  controls::ListItem item = library.ListItems(row);
  const QString path = item.SubItems(filenameColumn);
  const songs::SongKind kind = songs::SongKindOf(path.right(3));
  if (kind == songs::SongKind::Other) return;
  const songs::ScanTags tags = songs::ReadScanTags(path, kind);
  if (kind != songs::SongKind::Wma) platform::DoEventsEachFrame();
  item.setSubItems(1, tags.BPM);
  item.setSubItems(2, tags.Title);
  item.setSubItems(3, tags.Artist);
  item.setSubItems(4, tags.Time);
  item.setSubItems(5, tags.Genre);
}

}  // namespace

void ScanMP3Info(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ScanMP3Info")};
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Scan MP3 on Startup")); });
  controls::ListView& library = frm.lvwFull();
  const int rows = library.ListItems.Count();
  if (rows == 0) return;
  int column = 0;
  if (!t.step([&] { column = ::lists::FilenameSubItem(library); })) return;
  for (int row = 1; row <= rows; ++row) {
    t.step([&] { ShowRow(row, library.ListItems.Count()); });
    // Checked again after the events ran.
    if (row > library.ListItems.Count()) break;
    t.step([&] { ReadRow(library, row, column); });
    if (t.left()) return;
  }
}

}  // namespace player::library
