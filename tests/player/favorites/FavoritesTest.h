// The real main window, loaded over a fresh profile and active, with the
// favourites and notes pages reached as the DJ reaches them: clicks on the
// sections, the notes and the labels, keys typed to the window. The timers
// tick only when a test makes them.
#pragma once
#include <QDir>
#include <QTest>

#include "frame/modVariables.h"
#include "platform/listview/ListViewWidget.h"
#include "player/support/ListClicks.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {

class FavoritesTest : public PlayerTest {
 protected:
  static constexpr int kNotesPage = 7, kFavoritesPage = 8;

  void SetUp() override {
    PlayerTest::SetUp();
    QDir().mkpath(Profile("playlists/favorites"));
  }

  // Loads the window and makes it the active one, so that it has the focus
  // and the keys.
  player::frmPlayer& Active() {
    player::frmPlayer& frm = Load();
    for (platform::Timer* timer :
         {&frm.TimerSpectrum, &frm.TimerScrollTitles, &frm.TimerMessages, &frm.TimerMP3s, &frm.TimerOneSecond})
      timer->setEnabled(false);
    frm.show();
    frm.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
    return frm;
  }

  QString SectionPath(const QString& section) { return Profile("playlists/favorites/" + section + ".lst"); }
  QByteArray SectionFile(const QString& section) { return ReadFile(SectionPath(section)); }
  void WriteSection(const QString& section, const QByteArray& bytes) { WriteFile(SectionPath(section), bytes); }

  // A release of `button` over row `row` of a list, after a press there,
  // on the part of the row in sight (a column may be wider than its list).
  static void ClickWith(controls::ListView& list, int row, Qt::MouseButton button) {
    QWidget* viewport = list.View()->viewport();
    const QRect at = RowRect(list, row).intersected(viewport->rect());
    QTest::mouseClick(viewport, button, {}, at.center());
  }

  // A key as the window system delivers it: to the window, which hands it
  // to the control with the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Window().windowHandle(), key, modifiers); }
  // ASCII text, a line break as Enter.
  void Type(const QString& text) {
    for (QChar c : text) {
      if (c == u'\n')
        Key(Qt::Key_Return);
      else
        QTest::keyClick(Window().windowHandle(), c.toLatin1());
    }
  }

  QString Errors() const { return modVariables::sErrorText; }

  // Each column of a list, row by row.
  static QStringList Column(controls::ListView& list, int subItem) {
    QStringList texts;
    for (int r = 1; r <= list.ListItems.Count(); ++r)
      texts.push_back(subItem == 0 ? list.ListItems(r).Text() : list.ListItems(r).SubItems(subItem));
    return texts;
  }
};

}  // namespace player_test
