// "Save Settings": the checks that refuse the whole save, the page savers
// in their order, and what the DJ is told.
#include <QFile>

#include "frame/modVariables.h"
#include "player/window/Knobs.h"
#include "player/settings/ConfigSupport.h"

namespace player_test {
namespace {

class SaveTest : public ConfigTest {
 protected:
  void WriteLists(const QStringList& media, const QStringList& watch) {
    auto list = [](const QStringList& folders) {
      QByteArray bytes;
      for (const QString& folder : folders) bytes += ("\"" + folder + "\",\"No\"\r\n").toUtf8();
      return bytes;
    };
    WriteFile(Profile("config/options/medialists.vlm"), list(media));
    WriteFile(Profile("config/options/watchfolders.vlm"), list(watch));
  }
  bool ConfirmationShown() { return Window().lblMessage->Caption().contains("Configuration Settings Saved!"); }
};

// A watch folder may not be or hold the auto-move destination, then any
// media folder: whole paths, a closing "/" or not, letter case ignored. A
// folder whose name only begins like the watch folder's is another folder.
TEST_F(SaveTest, AWatchFolderHoldingTheDestinationOrAMediaFolderRefusesTheWholeSave) {
  const QString t = TempFolder();
  const QString autoMove = "You cannot have Watch Folder Paths the same as the Auto Move Path!";
  const QString media = "You cannot have Watch Folder Paths the same as Media Paths!";
  const struct {
    QString watch, media, destination, refusal;
  } cases[] = {
      {(t + "Music/").toUpper(), t + "other/", Folder("Music/Sorted"), autoMove},
      {t + "sorted/", t + "other/", Folder("sorted"), autoMove},
      {t + "sorted", t + "other/", Folder("sorted"), autoMove},
      {t + "sort", t + "other/", Folder("sorted"), ""},
      {t + "Music/", t + "Music/Rock/", Folder("dest"), media},
      {t + "Music", t + "music/", Folder("dest"), media},
      {t + "Music/Incoming/", t + "Music/", Folder("dest"), ""},
      {t + "Mix/", t + "Mixes/", Folder("dest"), ""},
      {t + "Mix", t + "Mixes/", Folder("dest"), ""},
      {t + "Music", t + "Music Downloads", Folder("dest"), ""},
      {"", t + "Mixes/", Folder("dest"), autoMove},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.watch.toStdString() + " / " + c.media.toStdString());
    WriteLists({c.media}, {c.watch});
    SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", c.destination);
    SetProfile("PLAYER OPTIONS", "LOCK PLAYERS", "20 Seconds");
    const QByteArray mediaFile = ReadFile(Profile("config/options/medialists.vlm"));
    if (!c.refusal.isEmpty()) dialogs.ExpectMsgBox(c.refusal);
    WithConfig([&](frmConfig& cfg) {
      Choose(*cfg.cboPlayerLock, "50 Seconds");
      Click(cfg.cmdSave);
      EXPECT_EQ(cfg.isVisible(), !c.refusal.isEmpty());
    });
    EXPECT_TRUE(dialogs.AllUsed());
    if (c.refusal.isEmpty()) {
      EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "LOCK PLAYERS"), "50 Seconds");
    } else {
      EXPECT_EQ(dialogs.Boxes().back().title, "Cannot Save");
      EXPECT_EQ(dialogs.Boxes().back().style, platform::vbOKOnly + platform::vbCritical);
      EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "LOCK PLAYERS"), "20 Seconds") << "nothing is saved";
      EXPECT_EQ(ReadFile(Profile("config/options/medialists.vlm")), mediaFile);
    }
  }
}

// Every saver runs whatever the others did; the refusals come in saver
// order and the window ends on the page of the last one.
TEST_F(SaveTest, TheSaversRunInTheirOrderAndEachRefusalBringsItsPage) {
  WriteLists({}, {});
  SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", TempFolder() + "not/there/");
  dialogs.ExpectMsgBox("You need at least one media path!");
  dialogs.ExpectMsgBox("You need at least one watch folder!");
  dialogs.ExpectMsgBox("Not a valid Directory!");
  WithConfig([&](frmConfig& cfg) {
    Type(*cfg.txtSongSettingsAutoPath, TempFolder() + "not/there/");
    Choose(*cfg.cboPlayerLock, "40 Seconds");
    Choose(*cfg.cboAutoToGeneral, "10 Plays");
    Click(cfg.cmdSave);
    EXPECT_TRUE(cfg.isVisible());
    EXPECT_EQ(ShownPages(cfg), QList<int>{6});
    EXPECT_EQ(cfg.lstCategories.Text(), "Songs Settings");
    EXPECT_EQ(cfg.focusWidget(), cfg.txtSongSettingsAutoPath);
    EXPECT_EQ(cfg.txtSongSettingsAutoPath->selectedText(), TempFolder() + "not/there/");
    EXPECT_FALSE(cfg.bCancelSave);
  });
  EXPECT_TRUE(dialogs.AllUsed());
  const QStringList titles{dialogs.Boxes()[0].title, dialogs.Boxes()[1].title, dialogs.Boxes()[2].title};
  EXPECT_EQ(titles, (QStringList{"Need Media Path", "Need Watch Folder", "Invalid Directory"}));
  // The savers that did not refuse wrote their pages, and they stay written.
  EXPECT_EQ(ReadProfile("PLAYER OPTIONS", "LOCK PLAYERS"), "40 Seconds");
  EXPECT_EQ(ReadProfile("PLAYLIST SETTINGS", "AUTO-TO-GEN-FAV"), "10 Plays");
  EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNT"), "<missing>");
  EXPECT_FALSE(ConfirmationShown());
}

TEST_F(SaveTest, WithOnlyTheListsEmptyTheWindowEndsOnTheWatchFolderPage) {
  WriteLists({}, {});
  SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", Folder("sorted"));
  dialogs.ExpectMsgBox("You need at least one media path!");
  dialogs.ExpectMsgBox("You need at least one watch folder!");
  WithConfig([&](frmConfig& cfg) {
    Click(cfg.cmdSave);
    EXPECT_EQ(ShownPages(cfg), QList<int>{14});
    EXPECT_EQ(cfg.lstCategories.Text(), "Watch Folder");
  });
  EXPECT_EQ(ReadProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH"), Folder("sorted"));
  EXPECT_EQ(ReadGlobal("PROFILE", "AUTORUNDEFAULTPROFILE"), "False");
  EXPECT_EQ(ReadGlobal("PLAYLIST SETTINGS", "MIX-UP-MAX"), "1000");
}

// Saving the folder lists lets events run: a second press of the button
// meanwhile (the DJ's double click) saves nothing more.
TEST_F(SaveTest, SaveSettingsPressedAgainDuringTheSaveIsIgnored) {
  WriteLists({Folder("media")}, {});
  SetProfile("SONG SETTINGS", "AUTOORGANIZEMOVEPATH", Folder("sorted"));
  dialogs.ExpectMsgBox("You need at least one watch folder!");
  WithConfig([&](frmConfig& cfg) {
    bool saving = false, pressedWhileSaving = false;
    QTimer::singleShot(0, &cfg, [&] {
      pressedWhileSaving = saving;
      Click(cfg.cmdSave);
    });
    saving = true;
    clock.Advance(0.02);  // a screen frame since the window's own pumps
    Click(cfg.cmdSave);
    saving = false;
    EXPECT_TRUE(pressedWhileSaving);
  });
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_EQ(dialogs.Boxes().size(), 1u) << "the savers ran once";
}

TEST_F(SaveTest, ASaveThatGoesThroughClosesTheWindowAndSaysSo) {
  StoreSavableSettings();
  player::frmPlayer& frm = Loaded();
  frm.iP1PitchY = 375;
  WithConfig([&](frmConfig& cfg) {
    Click(cfg.cmdSave);
    EXPECT_FALSE(cfg.isVisible());
  });
  EXPECT_TRUE(ConfirmationShown());
  EXPECT_TRUE(Window().lblMessage->Caption().contains("It may take a few moments for changes to show."));
  // The knobs are drawn again after the save.
  const controls::PictureBox& track = frm.picPitch(0);
  EXPECT_DOUBLE_EQ(player::PaintedKnob(frm.picPitch(0))->Top(), (375 - track.ScaleTop()) * track.Height() / track.ScaleHeight());
}

// A value that does not reach its file is reported, and the window does not
// say the settings were saved.
TEST_F(SaveTest, AWriteThatFailsIsNotReportedAsSaved) {
  StoreSavableSettings();
  Loaded();
  // The global settings file cannot be replaced while a folder stands in its place.
  QFile::remove(frame::GlobalSettingsFile());
  QDir().mkpath(frame::GlobalSettingsFile());
  WithConfig([&](frmConfig& cfg) {
    Click(cfg.cmdSave);
    EXPECT_TRUE(cfg.isVisible());
  });
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_TRUE(modVariables::sErrorText.contains("Could not save AUTORUNDEFAULTPROFILE")) << modVariables::sErrorText.toStdString();
}

TEST_F(SaveTest, AnUnusableSongLimitIsSwitchedOffBeforeTheSavers) {
  StoreSavableSettings();
  const struct {
    QString typed, limitCount;
  } cases[] = {{"", "False"}, {"abc", "False"}, {"150", "True"}, {" -2.5 ", "True"}};
  for (const auto& c : cases) {
    WithConfig([&](frmConfig& cfg) {
      Type(*cfg.txtWFCount, c.typed);
      Click(cfg.cmdSave);
    });
    EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNT"), c.limitCount) << c.typed.toStdString();
    EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNTNUM"), c.typed.trimmed()) << c.typed.toStdString();
    SetProfile("WATCH FOLDERS", "LIMITCOUNT", "True");
  }
}

}  // namespace
}  // namespace player_test
