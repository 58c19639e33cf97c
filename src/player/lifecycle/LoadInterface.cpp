// The interface set-up of the load: the jog wheels' coordinates, the effect
// read-outs' sizes, the resting pictures, the option combos with their
// stored choices, and the list pages and list views laid over one another.
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "platform/listview/ListViewWidget.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/search/SearchFace.h"
#include "player/views/PlaylistInfoFace.h"
#include "player/lifecycle/Load.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::load {
namespace {

// The stored position of a combo's choice: the text formatted as a number
// with no decimals (1.6 selects 2). A text that is no number fails.
int StoredChoice(const QString& section, const QString& key, const QString& fallback) {
  // ReadINI gives the text stored under the key in the profile's settings file, or `fallback` when
  // none is stored.
  const QString value = modINIMod::ReadINI(section, key, fallback, frame::ProfileSettingsFile());
  // Text that is not a number throws instead of becoming choice 0, so the trap around the calling
  // step reports it.
  if (!IsNumeric(value)) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  return ToInteger(RoundAway(NumericValue(value)));
}

// Fill adds the items and applies the stored choice as two separate steps. When the choice fails,
// the box still holds all its items.
void Fill(frame::Trap& t, controls::ComboBox& box, const QStringList& items, const QString& section, const QString& key,
          const QString& fallback) {
  t.step([&] {
    for (const QString& item : items) box.AddItem(item);
  });
  // A choice the box does not offer fails and is reported; on Ignore the box
  // stays without a selection (-1, which power-down stores and the next
  // start takes back without a report).
  t.step([&] { box.setListIndex(StoredChoice(section, key, fallback)); });
}

// Each picture is set in its own step, so an error reported for one picture on Ignore leaves the
// others to be set.
void Resting(frame::Trap& t, controls::PictureBox& box, const pictures::ImageList& list, int number) {
  t.step([&] { box.setPicture(list.ListImages(number).Picture); });
}

}  // namespace

void InterfaceStage(frmPlayer& frm, frame::Trap& t) {
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Loading Interface")); });
  t.step([] { Status(QStringLiteral("Loading Interface...")); });
  // Both jog wheels get the same coordinate scale.
  for (int deck : {0, 1}) t.step([&] { frm.picJog(deck).Scale(-2115, 2107, 4230, -4215); });

  // Sizes for read-outs 0 to 5 in order, as width then height; each read-out keeps its current
  // left and top.
  const std::pair<double, double> readouts[] = {{1770, 465}, {2625, 1530}, {1860, 765},
                                                {1770, 465}, {2625, 1470}, {1860, 765}};
  for (int i = 0; i <= 5; ++i)
    t.step([&] { frm.picFXSettings(i).Move(frm.picFXSettings(i).Left(), frm.picFXSettings(i).Top(), readouts[i].first, readouts[i].second); });

  auto& menu = frm.picPLMenu();
  Resting(t, menu(53), frm.imgButtons, 104);
  Resting(t, frm.picJog(0), frm.imgJog, 1);
  Resting(t, frm.picJog(1), frm.imgJog, 5);
  Resting(t, menu(122), frm.imgTimerPics, 65);
  Resting(t, menu(123), frm.imgTimerPics, 65);
  Resting(t, frm.picMSButtons(4), frm.imgTimerPics, 59);
  Resting(t, menu(124), frm.imgTimerPics, 67);
  Resting(t, menu(125), frm.imgTimerPics, 69);
  Resting(t, menu(87), frm.imgButtons, 84);
  Resting(t, menu(136), frm.imgButtons, 42);
  t.step([] { modVariables::bAutoDJAllowed = true; });
  Resting(t, menu(51), frm.imgButtons, 124);
  Resting(t, menu(150), frm.imgButtons, 209);
  Resting(t, menu(152), frm.imgButtons, 209);

  // Boxes 1 and 3 both offer these outputs and both read CUESOUND, so they open on the same
  // choice.
  const QStringList outputs = {QStringLiteral("Player 1"), QStringLiteral("Headphones"), QStringLiteral("Player 2")};
  const QString prog = QStringLiteral("PROG SETTINGS"), autoDJ = QStringLiteral("AUTODJ");
  Fill(t, frm.cboSongInfo(1), outputs, prog, QStringLiteral("CUESOUND"), QStringLiteral("1"));
  Fill(t, frm.cboSongInfo(3), outputs, prog, QStringLiteral("CUESOUND"), QStringLiteral("1"));
  Fill(t, frm.cboSongInfo(6), {QStringLiteral("Randomly"), QStringLiteral("From the top")}, autoDJ,
       QStringLiteral("SELECTTYPE-NE"), QStringLiteral("0"));
  Fill(t, frm.cboSongInfo(7), {QStringLiteral("Slow"), QStringLiteral("Med"), QStringLiteral("Fast")}, autoDJ,
       QStringLiteral("CROSS-SPEED"), QStringLiteral("0"));
  // The cross-fade speed comes from the box rather than the file: when an ignored failure left the
  // box unselected, the speed is -1.
  t.step([&] { modVariables::iCrossSpeed = frm.cboSongInfo(7).ListIndex(); });
  Fill(t, frm.cboSongInfo(8), {QStringLiteral("Library"), QStringLiteral("Most Played"), QStringLiteral("New Songs")},
       autoDJ, QStringLiteral("SELECT-FROM"), QStringLiteral("0"));

  Resting(t, frm.picBeatLights(0), frm.imgTimerPics, 18);
  Resting(t, frm.picBeatLights(1), frm.imgTimerPics, 18);
  t.step([] { Progress(2); });
  t.step([] { Status(QStringLiteral("Loading Main Interface...")); });
  // All eleven pages lie at one place and size, and only page 1 is visible; this matches
  // iViewPLIndex = 1 set below.
  for (int page = 0; page <= 10; ++page) {
    t.step([&] {
      frm.picPlaylists(page).Move(1185, 75, 13035, views::kPageHeight);
      frm.picPlaylists(page).setVisible(page == 1);
    });
  }
  // Read after the pages are placed, so the lists below take the size of page 0, which every page
  // shares.
  const double width = frm.picPlaylists(0).Width(), height = frm.picPlaylists(0).Height();
  t.step([&] {
    // The five search lists lie over one another, and only list 0 stays visible.
    for (int i = 0; i <= 4; ++i) {
      frm.lvwSearch(i).View()->Move(0, 0, search::kSearchListWidth, search::kSearchListHeight);
      if (i > 0) frm.lvwSearch(i).setVisible(false);
    }
  });
  t.step([] { Progress(3); });
  t.step([&] {
    frm.iViewPLIndex = 1;
    frm.picPlaylistTitle->setPicture(frm.imgPlaylists.ListImages(2).Picture);
  });
  // These lists fill their pages whole.
  for (controls::ListView* list : {&frm.lvwFull(), &frm.lvwDJPlaylist(), &frm.lvwAutoDJList(), &frm.lvwRequests(),
                                   &frm.lvwWatchFLDR(), &frm.lvwMostPlayed(), &frm.lvwNewSongs(0)})
    t.step([&] { list->View()->Move(0, 0, width, height); });
  // The iPod list stops 600 short of the page's bottom, leaving space for the bar.
  t.step([&] { frm.lvwIPod().View()->Move(0, 0, width, height - 600); });
  // For a page height H, the bar's top is H − 1190 and its 570 height ends at H − 620.
  t.step([&] { menu(161).Move(0, (height - 600) - 590, width, 570); });
}

}  // namespace player::load
