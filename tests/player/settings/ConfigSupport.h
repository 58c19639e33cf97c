// The settings window opened through the main window's Config Options
// button, over a fresh profile and a home folder of the test's own.
#pragma once
#include <QDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "player/panels/PanelSupport.h"
#include "player/settings/ConfigDialog.h"
#include "player/settings/frmConfig.h"
#include "player/support/PlayerFixture.h"

namespace player_test {

using player::settings::frmConfig;

class ConfigTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    oldHome_ = qgetenv("HOME");
    QDir().mkpath(TempFolder() + "home");
    qputenv("HOME", (TempFolder() + "home").toUtf8());
  }
  void TearDown() override {
    qputenv("HOME", oldHome_);
    PlayerTest::TearDown();
  }

  // The home folder, ending in "/".
  QString Home() const { return TempFolder() + "home/"; }
  // A folder made under the test's folder, ending in "/".
  QString Folder(const QString& name) const {
    QDir().mkpath(TempFolder() + name);
    return TempFolder() + name + "/";
  }

  // Presses Config Options and runs `body` once the window shows; a window
  // still open afterwards is closed with its Close button.
  void WithConfig(const std::function<void(frmConfig&)>& body) {
    bool ran = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      frmConfig* cfg = player::settings::OpenConfigWindow();
      if (!cfg || !cfg->isVisible()) return;
      poll.stop();
      ran = true;
      body(*cfg);
      if (cfg->isVisible()) Click(cfg->cmdClose);
    });
    poll.start();
    Loaded();
    ClickButton(Window(), 9);
    EXPECT_TRUE(ran) << "the settings window did not open";
    EXPECT_EQ(player::settings::OpenConfigWindow(), nullptr) << "the settings window outlived its closing";
  }

  // The main window, loaded once.
  player::frmPlayer& Loaded() {
    if (!loaded_) Load();
    loaded_ = true;
    return Window();
  }

  static void Click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() / 2, w.height() / 2)); }
  static void ClickCategory(frmConfig& cfg, const QString& caption) {
    const auto found = cfg.lstCategories.findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    const QRect at = cfg.lstCategories.visualItemRect(found.front());
    QTest::mouseClick(cfg.lstCategories.viewport(), Qt::LeftButton, {}, at.center());
  }
  // The DJ's pick in a list (these lists have no handler of their own).
  static void Choose(controls::ComboBox& list, const QString& item) {
    const int index = list.findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    list.setListIndex(index);
  }
  static void Type(controls::TextBox& box, const QString& text) {
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
  }
  static void SelectRow(controls::ListView& list, int row) { list.setSelectedItem(list.ListItems(row)); }
  // The rows as "Num|File Path|Scan".
  static QStringList Rows(controls::ListView& list) {
    QStringList rows;
    for (int row = 1; row <= list.ListItems.Count(); ++row) {
      const controls::ListItem item = list.ListItems(row);
      rows << item.Text() + "|" + item.SubItems(1) + "|" + item.SubItems(2);
    }
    return rows;
  }
  // The pages shown now.
  static QList<int> ShownPages(frmConfig& cfg) {
    QList<int> shown;
    for (int page = 0; page < 20; ++page)
      if (cfg.picOptionsArea(page).Visible()) shown << page;
    return shown;
  }

  QString ReadGlobal(const QString& section, const QString& key) {
    return modINIMod::ReadINI(section, key, QStringLiteral("<missing>"), frame::GlobalSettingsFile());
  }
  void SetGlobal(const QString& section, const QString& key, const QString& value) {
    modINIMod::WriteINI(section, key, value, frame::GlobalSettingsFile());
  }
  // Folder lists and settings that a save accepts: one media folder, one
  // watch folder outside it, and an existing auto-move destination.
  void StoreSavableSettings() {
    WriteFile(Profile("config/options/medialists.vlm"), ("\"" + Folder("media") + "\",\"Yes\"\r\n").toUtf8());
    WriteFile(Profile("config/options/watchfolders.vlm"), ("\"" + Folder("watch") + "\",\"Yes\"\r\n").toUtf8());
    SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", Folder("sorted"));
  }

 private:
  QByteArray oldHome_;
  bool loaded_ = false;
};

}  // namespace player_test
