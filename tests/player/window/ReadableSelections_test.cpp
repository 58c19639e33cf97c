// Selections a DJ reads at a glance, measured as the web's readability
// guidelines measure them, from the colours the windows really draw with: a
// selected row or selected text 4.5:1, the ring of an unticked option 3:1.
#include <QImage>
#include <QStyleOptionButton>
#include <string>
#include <vector>

#include "platform/controls/TextBox.h"
#include "platform/controls/VbColor.h"
#include "platform/listview/ListViewWidget.h"
#include "player/profiles/frmLocationProfile.h"
#include "player/settings/ConfigSupport.h"
#include "player/views/PageSwitch.h"
#include "support/Contrast.h"

namespace player_test {
namespace {

using testing_support::Background;
using testing_support::Contrast;

// The selections of `widgets` that read below 4.5:1, focused window or not,
// as "name: ink on ground, ratio".
template <class W>
std::vector<std::string> Unreadable(const std::vector<W*>& widgets) {
  std::vector<std::string> unreadable;
  for (const W* w : widgets)
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      const QColor ground = w->palette().color(group, QPalette::Highlight);
      const QColor ink = w->palette().color(group, QPalette::HighlightedText);
      if (Contrast(ink, ground) < 4.5)
        unreadable.push_back(QString("%1: %2 on %3, %4:1")
                                 .arg(w->objectName(), ink.name(), ground.name())
                                 .arg(Contrast(ink, ground), 0, 'f', 2)
                                 .toStdString());
    }
  return unreadable;
}

template <class W>
std::vector<W*> All(QWidget& window) {
  const QList<W*> found = window.findChildren<W*>();
  return {found.begin(), found.end()};
}

using ReadableSelectionsTest = ConfigTest;

// Every list and text box of the main window, the search boxes among them.
// On the Library the row is drawn in those colours, and the rows not
// selected keep their own colours on the black list.
TEST_F(ReadableSelectionsTest, TheMainWindowsSelectedRowsAndTextRead) {
  player::frmPlayer& frm = Loaded();
  const auto lists = All<controls::ListViewWidget>(frm);
  const auto boxes = All<controls::TextBox>(frm);
  ASSERT_GT(lists.size(), 10u);
  ASSERT_GE(boxes.size(), 5u);
  EXPECT_EQ(Unreadable(lists), std::vector<std::string>{});
  EXPECT_EQ(Unreadable(boxes), std::vector<std::string>{});

  controls::ListView& library = frm.lvwFull();
  const long played = controls::vbRed, fresh = controls::vbGreen, watched = controls::vbBlue;
  for (const long color : {played, fresh, watched}) {
    controls::ListItem row = library.ListItems.Add(QString::number(library.ListItems.Count() + 1));
    row.setSubItems(2, "Night Drive");
    row.setForeColor(color);
    for (int k = 1; k <= 6; ++k) row.ListSubItems(k).setForeColor(color);
  }
  library.ListItems(2).setSelected(true);
  frm.show();
  player::views::ShowPage(frm, 1);
  controls::ListViewWidget& view = *library.View();
  view.Sync();
  const QImage drawn = view.viewport()->grab().toImage();
  const QModelIndex selected = view.model()->index(1, 2);
  EXPECT_EQ(Background(drawn, view.visualRect(selected)), view.palette().color(QPalette::Inactive, QPalette::Highlight));
  EXPECT_EQ(Background(drawn, view.visualRect(view.model()->index(0, 2))), controls::ToQColor(library.BackColor()));
  for (const int row : {0, 2})
    EXPECT_EQ(view.model()->index(row, 2).data(Qt::ForegroundRole).value<QColor>(),
              controls::ToQColor(row == 0 ? played : watched));
}

// The profile list and the new profile's boxes.
TEST_F(ReadableSelectionsTest, TheProfileWindowsSelectionsRead) {
  frmLocationProfile profiles;
  const auto lists = All<controls::ListViewWidget>(profiles);
  const auto boxes = All<controls::TextBox>(profiles);
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_EQ(Unreadable(lists), std::vector<std::string>{});
  EXPECT_EQ(Unreadable(boxes), std::vector<std::string>{});
}

// The ring of the option not chosen on the Start Up page, against the page
// it stands on, from the window as drawn.
TEST_F(ReadableSelectionsTest, TheStartUpPagesUntickedOptionsShowTheirRing) {
  WithConfig([&](frmConfig& cfg) {
    ClickCategory(cfg, "Start Up");
    const QImage drawn = cfg.grab().toImage();
    for (controls::OptionButton* option : {cfg.optAutoRunProfileYes, cfg.optAutoRunProfileNo, cfg.optAutoRunSoundYes,
                                           cfg.optAutoRunSoundNo}) {
      if (option->Value()) continue;
      SCOPED_TRACE(option->objectName().toStdString() + " " + option->Caption().toStdString());
      QStyleOptionButton look;
      look.initFrom(option);
      const QRect ring = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
      const QRect at(option->mapTo(&cfg, ring.topLeft()), ring.size());
      const QColor page = Background(drawn, QRect(option->mapTo(&cfg, QPoint(0, 0)), option->size()));
      // From the left edge of the ring to its middle: the strongest step
      // from the page is what outlines the option.
      double outline = 1;
      for (int x = at.left(); x <= at.center().x(); ++x)
        outline = std::max(outline, Contrast(QColor(drawn.pixel(x, at.center().y())), page));
      EXPECT_GE(outline, 3.0);
    }
  });
}

}  // namespace
}  // namespace player_test
