#include "player/views/CountLine.h"

#include <QAbstractItemModel>
#include <QEvent>

#include "platform/listview/ListViewWidget.h"
#include "player/views/InfoPanel.h"
#include "player/views/VisibleList.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// A list's rows reach its view in batches (ListViewWidget::Sync): a list
// filled row by row tells its view once, so the line is written once per
// batch, not once per row.
void FollowRows(frmPlayer& frm, controls::ListView& list) {
  const auto follow = [&frm, &list] {
    if (IsOnScreen(frm, list)) ShowRowCount(frm);
  };
  QAbstractItemModel* rows = list.View()->model();
  QObject::connect(rows, &QAbstractItemModel::rowsInserted, &frm, follow);
  QObject::connect(rows, &QAbstractItemModel::rowsRemoved, &frm, follow);
  QObject::connect(rows, &QAbstractItemModel::modelReset, &frm, follow);
}

// A list view coming into sight: the line is written once the change that
// showed it is over, since a page is shown before the page it replaces is
// hidden, and the new list is the one on show only then.
class SightWatch final : public QObject {
 public:
  explicit SightWatch(frmPlayer& frm) : QObject(&frm), frm_(frm) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && !pending_) {
      pending_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            pending_ = false;
            ShowRowCount(frm_);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  frmPlayer& frm_;
  bool pending_ = false;
};

}  // namespace

void FollowRowCounts(frmPlayer& frm) {
  auto* sight = new SightWatch(frm);
  for (controls::ListView* list : VisibleListCandidates(frm)) {
    if (!list->HasView()) continue;  // never shown, never the list on show
    FollowRows(frm, *list);
    list->View()->installEventFilter(sight);
  }
}

void ShowRowCount(frmPlayer& frm) {
  if (frm.bStartup) return;
  if (controls::ListView* shown = GetVisibleList(frm)) SetCountLine(frm, shown->ListItems.Count());
}

}  // namespace player::views
