// Every pop-up panel opened the way the DJ opens it, on the shown window at
// its own size: each control of the panel is the topmost widget at its
// centre, so a click there reaches it, nothing from outside the panel lies
// over any of its corners, and wherever the panel reaches over the clock
// under the lists the panel hides the clock there. The openers are clicked
// the same way, at their centres on whatever the window shows there.
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>

#include "player/keys/CommandMode.h"
#include "player/mixer/FxTest.h"
#include "player/stats/NewSongsReview.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

// Whether the DJ acts on `w` with the mouse or the keyboard. A label is a
// hot spot over a button drawn under it: captions are read, not pressed.
bool Operated(QWidget* w) {
  if (auto* label = dynamic_cast<controls::Label*>(w))
    return label->Caption().isEmpty() && (label->Click || label->MouseDown || label->MouseUp);
  if (auto* box = dynamic_cast<controls::PictureBox*>(w)) return box->Click || box->MouseDown || box->MouseUp;
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
         qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
}

bool Within(const QWidget* outer, const QWidget* w) { return w == outer || (w && outer->isAncestorOf(w)); }

// The part of `w` its containers let show, in the coordinates of `window`.
QRect Shown(QWidget* w, QWidget* window) {
  QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
  for (QWidget* in = w->parentWidget(); in && in != window; in = in->parentWidget())
    shown &= QRect(in->mapTo(window, QPoint(0, 0)), in->size());
  return shown;
}

QString Name(const QWidget* w) {
  if (!w) return QStringLiteral("nothing");
  if (auto* c = dynamic_cast<const controls::Label*>(w); c && !c->Caption().isEmpty())
    return QStringLiteral("label \"%1\"").arg(c->Caption().left(20));
  QString name = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) name += QLatin1Char(' ') + w->objectName();
  if (auto* box = dynamic_cast<const controls::PictureBox*>(w)) name += QStringLiteral("(%1)").arg(box->Index());
  return name + QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
}

class PopupCoverTest : public FxTest {
 protected:
  void SetUp() override {
    FxTest::SetUp();
    frm->resize(1016, 741);
    frm->Form_Resize();
    HoldTheTicks(*frm);
    player::views::ShowPage(*frm, kLibrary);
    frm->iViewPLIndex = kLibrary;
    // A song with its ID: the comments page opens only for one.
    const QString song = Song("deck.mp3", "library.mp3");
    SongKeys(song, {{"SONG INFO", "NUMPLAYS", "1"}});
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
    AddRow(frm->lvwWatchFLDR(), Song("deck.mp3", "watch.mp3"));
    LoadDeck(1);
    LoadDeck(2);
    frm->show();
  }

  // A left click where the DJ clicks `control`: at its centre, on whatever
  // the window shows there.
  void DjClick(QWidget& control) {
    const QPoint at = control.mapTo(frm, QPoint(control.width() / 2, control.height() / 2));
    QWidget* target = frm->childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(frm, at));
  }
  void DjClick(int Index) { DjClick(frm->picPLMenu()(Index)); }

  // What lies wrongly over the controls of `panel`, one line each: at the
  // centre of what shows of a control the control itself, at its corners
  // nothing from outside the panels that open together (`group`).
  QStringList Covered(QWidget& panel, const std::vector<QWidget*>& group) {
    const auto inGroup = [&](QWidget* hit) {
      return std::any_of(group.begin(), group.end(), [&](QWidget* p) { return Within(p, hit); });
    };
    QStringList faults;
    for (QWidget* control : panel.findChildren<QWidget*>()) {
      if (!Operated(control) || !control->isVisibleTo(frm)) continue;
      const QRect shown = Shown(control, frm);
      if (shown.width() < 5 || shown.height() < 5) continue;
      if (QWidget* hit = frm->childAt(shown.center()); !Within(control, hit))
        faults << Name(control) + QStringLiteral(": its centre is under ") + Name(hit);
      const QRect inner = shown.adjusted(2, 2, -2, -2);
      for (QPoint corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        if (QWidget* hit = frm->childAt(corner); !inGroup(hit))
          faults << Name(control) + QStringLiteral(": a corner is under ") + Name(hit);
    }
    return faults;
  }

  // What the window shows topmost at `at`, a point of the window, as the
  // screen finds it.
  QWidget* TopmostAt(QPoint at) { return QApplication::widgetAt(frm->mapToGlobal(at)); }

  // The points of the clock that the panels of `group` cover, every second
  // pixel across and down, where anything but those panels shows: the clock
  // or one of its pictures drawn over a shown panel.
  QStringList ClockOver(const std::vector<QWidget*>& group) {
    const QRect clock = Shown(frm->picClock, frm);
    QStringList faults;
    for (QWidget* panel : group) {
      const QRect covered = clock & Shown(panel, frm);
      for (int y = covered.top(); y <= covered.bottom(); y += 2)
        for (int x = covered.left(); x <= covered.right(); x += 2) {
          QWidget* hit = TopmostAt({x, y});
          if (std::none_of(group.begin(), group.end(), [&](QWidget* p) { return Within(p, hit); }))
            faults << QStringLiteral("%1,%2 of %3 shows %4").arg(x).arg(y).arg(Name(panel), Name(hit));
        }
    }
    // One line per fault would bury the first ones.
    if (faults.size() > 5) faults = faults.mid(0, 5) << QStringLiteral("and %1 more").arg(faults.size() - 5);
    return faults;
  }

  // Every pop-up back to rest, the decks' own controls shown again.
  void CloseAll() {
    frm->CloseAllPLWindows();
    for (int Index : {11, 46, 47, 52, 64, 108, 100, 101, 126, 127, 148, 149, 158}) frm->picPLMenu()(Index).hide();
    for (int i = 0; i <= 5; ++i) frm->picFXMenu(i).hide();
    frm->picWatchList->hide();
    player::stats::CloseNewSongsReview(*frm);
    player::views::ShowPage(*frm, kLibrary);
  }
};

TEST_F(PopupCoverTest, EveryControlOfEveryPopupPanelIsTopmostWhereTheDjClicksIt) {
  auto& menu = frm->picPLMenu();
  struct Case {
    const char* name;
    std::function<void()> open;
    std::vector<QWidget*> panels;
  };
  const Case cases[] = {
      {"Send To", [&] { DjClick(2); }, {&menu(15)}},
      {"Favourite sections", [&] { DjClick(2); DjClick(19); }, {&menu(22)}},
      {"Song Info menu", [&] { DjClick(4); }, {&menu(34)}},
      {"Song overview", [&] { DjClick(4); DjClick(45); }, {&menu(46)}},
      {"Comments", [&] { DjClick(4); DjClick(44); }, {&menu(47)}},
      {"Mp3 Info", [&] { DjClick(4); DjClick(43); }, {&menu(11)}},
      {"Cue Info", [&] { DjClick(4); DjClick(42); }, {&menu(52)}},
      {"Cue editor", [&] { DjClick(4); DjClick(42); DjClick(54); }, {&menu(52)}},
      {"Loop Info", [&] { DjClick(4); DjClick(41); }, {&menu(64)}},
      {"Plays", [&] { DjClick(4); DjClick(35); }, {&menu(108)}},
      {"Edit Mp3", [&] { DjClick(1); }, {&menu(11)}},
      {"More", [&] { DjClick(8); }, {&menu(105)}},
      {"Saved playlists", [&] { DjClick(8); DjClick(109); }, {&menu(111)}},
      {"Save Playlist As",
       [&] {
         DjClick(8); DjClick(110);
         QTest::keyClicks(&frm->txtMP3Info()(5), QStringLiteral("Friday"));
       },
       {&menu(115)}},
      {"Save Playlist As, copy for burning",
       [&] { DjClick(8); DjClick(110); DjClick(frm->chkLogOptions()(3)); },
       {&menu(115)}},
      {"Play History", [&] { DjClick(8); DjClick(116); }, {&menu(119)}},
      {"Manage Watch List", [&] { DjClick(8); DjClick(107); }, {frm->picWatchList}},
      {"List selector", [&] { DjClick(*frm->picPlaylistTitle); }, {&menu(148)}},
      {"Volume", [&] { DjClick(93); }, {&menu(100)}},
      {"Auto-DJ Options", [&] { DjClick(125); }, {&menu(126)}},
      {"Auto-DJ settings", [&] { DjClick(125); DjClick(frm->lblFXLabel(22)); }, {&menu(127)}},
      {"Player Options, deck 1", [&] { DjClick(122); }, {&frm->picFXMenu(4)}},
      {"Player Options, deck 2", [&] { DjClick(123); }, {&frm->picFXMenu(5)}},
      {"Help", [&] { DjClick(156); }, {&menu(158)}},
      {"Event log", [&] { modWinHook::ShowEventLog(*frm); }, {&menu(149)}},
      {"New Songs review",
       [&] {
         player::views::ShowPage(*frm, kNewSongs);
         player::stats::OpenNewSongsReview(*frm);
       },
       {&menu(129)}},
      {"FX menu, deck 1", [&] { DjClick(frm->lblSongInfo(6)); }, {&frm->picFXMenu(0)}},
      {"FX menu, deck 2", [&] { DjClick(frm->lblSongInfo(12)); }, {&frm->picFXMenu(1)}},
      {"Flanger, deck 1",
       [&] { DjClick(frm->lblSongInfo(6)); DjClick(frm->lblFXLabel(1)); },
       {&frm->picFXSettings(0), &frm->picFXSettings(1), &frm->picFXSettings(2)}},
      {"Brakes, deck 1",
       [&] { DjClick(frm->lblSongInfo(6)); DjClick(frm->lblFXLabel(3)); },
       {&frm->picFXSettings(0), &frm->picFXSettings(1), &frm->picFXSettings(2)}},
      {"Brake types, deck 1", [&] { DjClick(frm->lblFXSettings(5)); }, {&frm->picFXMenu(2)}},
      {"Echo, deck 2",
       [&] { DjClick(frm->lblSongInfo(12)); DjClick(frm->lblFXLabel(6)); },
       {&frm->picFXSettings(3), &frm->picFXSettings(4), &frm->picFXSettings(5)}},
      {"Brakes, deck 2",
       [&] { DjClick(frm->lblSongInfo(12)); DjClick(frm->lblFXLabel(4)); },
       {&frm->picFXSettings(3), &frm->picFXSettings(4), &frm->picFXSettings(5)}},
      {"Brake types, deck 2", [&] { DjClick(frm->lblFXSettings(12)); }, {&frm->picFXMenu(3)}},
      // Last: the question stays asked.
      {"Power Down question", [&] { DjClick(6); }, {&menu(101)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAll();
    c.open();
    const QStringList clock = ClockOver(c.panels);
    EXPECT_TRUE(clock.isEmpty()) << clock.join('\n').toStdString();
    for (QWidget* panel : c.panels) {
      ASSERT_TRUE(panel->isVisible()) << Name(panel).toStdString() << " did not open; events: " << Events().mid(Events().size() - 8).join(" | ").toStdString();
      const QStringList faults = Covered(*panel, c.panels);
      EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
  }
}

// The pop-ups that open over the mixer strip show whole, the menus'
// titles too: nothing of the face or beside it (the Vol button on the
// strip's top edge) lies over any part of them.
TEST_F(PopupCoverTest, ThePopupsOverTheMixerStripShowWhole) {
  auto& menu = frm->picPLMenu();
  const std::pair<int, QWidget*> cases[] = {
      {125, &menu(126)}, {93, &menu(100)}, {122, &frm->picFXMenu(4)}, {123, &frm->picFXMenu(5)}};
  for (const auto& [button, panel] : cases) {
    SCOPED_TRACE(button);
    CloseAll();
    DjClick(button);
    ASSERT_TRUE(panel->isVisible());
    const QRect shown = Shown(panel, frm);
    QStringList faults;
    for (int y = shown.top(); y <= shown.bottom(); y += 3)
      for (int x = shown.left(); x <= shown.right(); x += 3)
        if (QWidget* hit = frm->childAt(x, y); !Within(panel, hit))
          faults << QStringLiteral("%1,%2 shows %3").arg(x).arg(y).arg(Name(hit));
    if (faults.size() > 5) faults = faults.mid(0, 5) << QStringLiteral("and %1 more").arg(faults.size() - 5);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
}

// With no pop-up shown, every control of the face (the list area with its
// buttons and scroll bar, both decks with their songs, the mixer strip and
// the controls beside the face) is the topmost widget at its centre. The
// hot spots that together trace one button drawn on a wheel overlap one
// another: a click on the drawn button reaches one of them either way.
TEST_F(PopupCoverTest, EveryControlOfTheFaceIsTopmostWhereTheDjClicksIt) {
  CloseAll();
  const auto spot = [](QWidget* w) {
    auto* label = dynamic_cast<controls::Label*>(w);
    return label && label->Caption().isEmpty();
  };
  QStringList faults;
  for (QWidget* control : frm->findChildren<QWidget*>()) {
    if (!Operated(control) || !control->isVisibleTo(frm)) continue;
    const QRect shown = Shown(control, frm);
    if (shown.width() < 5 || shown.height() < 5) continue;
    QWidget* hit = frm->childAt(shown.center());
    if (Within(control, hit)) continue;
    if (spot(control) && spot(hit) && hit->parentWidget() == control->parentWidget()) continue;
    faults << Name(control) + QStringLiteral(": its centre is under ") + Name(hit);
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// With no pop-up shown the whole clock shows: nothing of the face lies over
// the weekday or any of its nine pictures.
TEST_F(PopupCoverTest, WithNoPanelShownTheWholeClockShows) {
  CloseAll();
  const auto topmost = [&](QWidget& part) {
    ASSERT_TRUE(part.isVisible()) << Name(&part).toStdString();
    QWidget* hit = TopmostAt(Shown(&part, frm).center());
    EXPECT_TRUE(Within(&part, hit)) << Name(&part).toStdString() << " is under " << Name(hit).toStdString();
  };
  topmost(frm->lblPlaylistInfo()(0));
  for (int i = 0; i <= 8; ++i) {
    QWidget& cell = frm->picClockDigits(i);
    topmost(cell);
    EXPECT_EQ(Shown(&cell, frm).size(), cell.size()) << "cell " << i << " is cut by the clock's edge";
  }
}

}  // namespace
}  // namespace player_test
