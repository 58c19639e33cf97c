#include "player/library/AddRemoveList.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "lists/AddRemoveListFile.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistRowCells.h"
#include "player/library/SongDeletion.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::library {
namespace {

// The song's stored BPM, "0.0" when it has none.
QString StoredBPM(const QString& path) {
  const QString bpm = songs::QuerySongInfo(path, QStringLiteral("BPM"));
  return bpm.isEmpty() || bpm == u"NONE" ? QStringLiteral("0.0") : bpm;
}

void Add(frmPlayer& frm, const ::lists::AddRemoveRecord& r) {
  ::lists::AppendPlaylistRow(frm.lvwFull(), {StoredBPM(r.Filename), r.Title, r.Artist, r.Time, r.Genre, r.Filename});
}

// The rows REMOVE records take out. Each record takes the first row of its
// path that is still there; the rows are marked as the records find them
// and go together, and the Library is renumbered once: taking each out at
// once and renumbering the whole Library after it froze the window for
// seconds when a refresh removed thousands of songs. The Library ends as
// one record after another would leave it.
class Removals {
 public:
  explicit Removals(controls::ListView& library) : library_(library) {}

  // Marks the first row of `path` that is neither gone nor marked.
  void Mark(const QString& path) {
    const int column = ::lists::FilenameSubItem(library_);
    // Rows added since the last record count too.
    for (; indexed_ < library_.ListItems.Count(); ++indexed_) {
      Chain& chain = chains_[library_.ListItems(indexed_ + 1).SubItems(column)];
      if (chain.last < 0) chain.first = indexed_;
      else next_[static_cast<size_t>(chain.last)] = indexed_;
      chain.last = indexed_;
      next_.push_back(-1);
      marked_.push_back(false);
    }
    const auto chain = chains_.find(path);
    if (chain == chains_.end() || chain->first < 0) return;
    const int row = chain->first;
    chain->first = next_[static_cast<size_t>(row)];
    if (chain->first < 0) chain->last = -1;
    marked_[static_cast<size_t>(row)] = true;
    rows_.push_back(row + 1);
  }

  // Before a row is added: a selected row that goes hands its selection
  // on as it goes, to the rows there are then.
  void BeforeAdd() {
    const std::optional<controls::ListItem> selected = library_.SelectedItem();
    if (selected && marked_.size() >= static_cast<size_t>(selected->Index()) &&
        marked_[static_cast<size_t>(selected->Index() - 1)])
      TakeOut();
  }

  // Takes the marked rows out.
  void TakeOut() {
    if (rows_.empty()) return;
    std::sort(rows_.begin(), rows_.end());
    library_.ListItems.Remove(rows_);
    taken_ = true;
    rows_.clear();
    chains_.clear();
    next_.clear();
    marked_.clear();
    indexed_ = 0;
  }

  // Whether any row went.
  bool Taken() const { return taken_; }

 private:
  // The rows of one path in their order, as linked through next_; -1 for none.
  struct Chain {
    int first = -1, last = -1;
  };

  controls::ListView& library_;
  QHash<QString, Chain> chains_;  // by path, of the rows indexed
  std::vector<int> next_;         // by row: the next row of its path
  std::vector<bool> marked_;      // by row
  int indexed_ = 0;               // the rows indexed, from the first
  std::vector<int> rows_;         // the marked rows, as positions from 1
  bool taken_ = false;
};

}  // namespace

void PerformRefreshSongsOperations(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PerformRefreshSongsOperations")};
  const QString path = ::lists::AddRemoveListFile();
  if (!QFileInfo(path).isFile()) return;
  ::lists::AddRemoveList list;
  if (!t.step([&] { list = ::lists::ReadAddRemoveList(frame::DecodeText(::lists::ReadWholeFile(path))); })) return;
  Removals removals(frm.lvwFull());
  for (const ::lists::AddRemoveRecord& record : list.records) {
    if (record.Operation == u"ADD")
      t.step([&] {
        removals.BeforeAdd();
        Add(frm, record);
      });
    else if (record.Operation == u"REMOVE")
      t.step([&] { removals.Mark(record.Filename); });
    if (t.left()) break;
  }
  // The records applied stand, also when the DJ ended the list early.
  removals.TakeOut();
  // A row that went leaves the rows numbered from 1, as each removal
  // renumbers the Library.
  if (removals.Taken()) frm.Playlists().ReNumberList(frm.lvwFull());
  if (t.left()) return;
  // A record cut short by the end of the file ends it: the records before
  // it are applied and the file goes, so that none is applied twice.
  if (list.recordCutShort)
    t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Add-remove list ends inside a record: ") + path); });
  t.step([&] { DeleteFile(frm, path); });
}

}  // namespace player::library
