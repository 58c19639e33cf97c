// Texts the DJ reads in full, measured with the fonts their controls draw
// them in, on the real controls: each shows whole in its control.
#include <QComboBox>
#include <QDir>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/RemovableVolumes.h"
#include "platform/listview/ListViewWidget.h"
#include "player/organiser/IPodDatabaseBuilder.h"
#include "player/panels/PanelSupport.h"
#include "player/settings/ConfigSupport.h"
#include "player/standby/frmStandby.h"
#include "player/views/PageSwitch.h"
#include "songs/clsMP3.h"

namespace player_test {
namespace {

QString Lines(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

// What of `text` a label cuts off, or "".
QString LabelCuts(const controls::Label& label, const QString& text) {
  const int flags = Qt::AlignLeft | Qt::AlignTop | (label.WordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed = QFontMetrics(label.font()).boundingRect(QRect(0, 0, label.width(), 100000), flags, Lines(text));
  if (needed.width() <= label.width() && needed.height() <= label.height()) return {};
  return QStringLiteral("needs %1 x %2 pixels, has %3 x %4")
      .arg(needed.width()).arg(needed.height()).arg(label.width()).arg(label.height());
}

// What of `text` a one-line box hides: the box scrolls a text it cannot
// show whole, so the caret after its last character stands less than the
// text's width right of the caret before its first.
QString BoxCuts(controls::TextBox& box, const QString& text) {
  box.setText(text);
  const auto caret = [&](int position) {
    box.setCursorPosition(position);
    box.grab();  // a box scrolls its text as it paints
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  const int start = caret(0);
  const int shown = caret(text.size()) - start;
  const int width = box.fontMetrics().horizontalAdvance(text);
  return shown == width ? QString() : QStringLiteral("shows %1 of %2 pixels").arg(shown).arg(width);
}

// What of its items a drop-down list's box cuts off.
QString ComboCuts(QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.subControls = QStyle::SC_All;
  // The style draws the shown item one pixel in from either side of the field.
  const int room =
      combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() - 2;
  QStringList cut;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.fontMetrics().horizontalAdvance(combo.itemText(i)) > room) cut << combo.itemText(i);
  return cut.isEmpty() ? QString() : cut.join(", ") + QStringLiteral(" wider than %1 pixels").arg(room);
}

// What of a one-line caption its label and the box that clips the label
// cut off: the text's ink, from its first character after the leading
// blanks to its end, must lie inside both.
QString ClippedCuts(const controls::Label& label) {
  const QFontMetrics metrics(label.font());
  const QString text = label.Caption();
  const qsizetype blanks = text.size() - QString(text).remove(QRegularExpression("^ +")).size();
  const int left = label.x() + metrics.horizontalAdvance(text.left(blanks));
  const int right = label.x() + metrics.horizontalAdvance(text);
  const int room = std::min(label.parentWidget()->width(), label.x() + label.width());
  if (left >= 0 && right <= room) return {};
  return QStringLiteral("\"%1\" spans %2 to %3 pixels, shown 0 to %4").arg(text).arg(left).arg(right).arg(room);
}

class TextFitTest : public ConfigTest {
 protected:
  void TearDown() override {
    platform::SetRemovableVolumes(nullptr);
    ConfigTest::TearDown();
  }
};

TEST_F(TextFitTest, EveryTextShowsWholeInItsControl) {
  player::frmPlayer& frm = Load();
  frm.show();
  struct Case {
    const char* what;
    std::function<QString()> cut;
  };
  const Case cases[] = {
      {"song overview of a 30 + 30 character title and artist",
       [&] {
         modVariables::sSongINIPath = Profile("config/songs/");
         const QString song = CopyFixture("songs/notag.mp3", TempFolder() + "long.mp3");
         songs::clsMP3 mp3;
         mp3.SetFilePath(song);
         mp3.SetTitle("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
         mp3.SetArtist("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
         player::views::ShowPage(frm, 1);
         controls::ListView& library = frm.lvwFull();
         controls::ListItem row = library.ListItems.Add("1");
         row.setSubItems(2, "long");
         row.setSubItems(library.ColumnHeaders.Count() - 1, song);
         library.setSelectedItem(row);
         ClickButton(frm, 4);
         ClickButton(frm, 45);
         const controls::Label& overview = frm.lblSongInfoLabel(0);
         const QString first = Lines(overview.Caption()).section('\n', 0, 0);
         return first.endsWith("...") ? LabelCuts(overview, overview.Caption()) : "no dots: " + first;
       }},
      {"loading window during a start-up scan",
       [&] {
         controls::Label& profile = *frame::frmLoading::Instance().lblProfile;
         const QString text = "Startup scans are only done when new profiles are created.";
         profile.setCaption(text);
         return LabelCuts(profile, text);
       }},
      {"iPod status of a damaged database",
       [&] {
         const QString volume = TempFolder() + "media/IPOD";
         QDir().mkpath(volume + "/iPod_Control/iTunes");
         WriteFile(volume + "/iPod_Control/iTunes/iTunesDB", Database({{1000, {{1, "One"}, {2, ":1.mp3"}}}}, 1000000));
         platform::SetRemovableVolumes([volume] { return QStringList{volume}; });
         player::views::ShowPage(frm, 10);
         ClickButton(frm, 162);
         const controls::Label& status = frm.lblPlaylistInfo()(20);
         return status.Caption().contains("damaged") ? LabelCuts(status, status.Caption()) : "told: " + status.Caption();
       }},
      {"Auto-DJ crossfade speed", [&] { return ComboCuts(frm.cboSongInfo(7)); }},
      {"Auto-DJ Pick From", [&] { return ComboCuts(frm.cboSongInfo(8)); }},
      {"Auto-DJ Grab", [&] { return ComboCuts(frm.cboSongInfo(6)); }},
      {"save box's burn option",
       [&] {
         controls::CheckBox& burn = frm.chkLogOptions()(3);
         return burn.sizeHint().width() <= burn.width() ? QString() : QStringLiteral("needs %1, has %2").arg(burn.sizeHint().width()).arg(burn.width());
       }},
      {"stand-by window's titles with no song loaded",
       [&] {
         player::standby::frmStandby& standby = player::standby::frmStandby::Instance();
         return ClippedCuts(standby.lblPlayerTitle(0)) + ClippedCuts(standby.lblPlayerTitle(2));
       }},
      {"organiser's destination while its folder is not set, and of a long one-word folder",
       [&] {
         controls::ListView& watch = frm.lvwWatchFLDR();
         controls::ListItem song = watch.ListItems.Add("1");
         song.setSubItems(2, "Song");
         song.setSubItems(watch.ColumnHeaders.Count() - 1, TempFolder() + "song.mp3");
         QString cut;
         for (const QString& root : {QStringLiteral("C:\\CONFIGURE THIS"), TempFolder() + "Compilations"}) {
           modVariables::sOrganizePath = root;
           frm.CloseAllPLWindows();
           ClickButton(frm, 8);
           ClickButton(frm, 107);
           const controls::Label& destination = frm.lblSongInfo(22);
           if (!frm.picWatchList->isVisible()) return QStringLiteral("the panel did not open");
           cut += LabelCuts(destination, destination.Caption());
           const QRect patterns = frm.cboSongInfo(4).geometry();
           if (destination.geometry().intersects(patterns)) cut += QStringLiteral(" runs under the pattern box");
           if (!frm.picWatchList->rect().contains(destination.geometry())) cut += QStringLiteral(" leaves the panel");
         }
         return cut;
       }},
      {"watch folder song limit of 2000 and of 10000",
       [&] {
         QString cut;
         WithConfig([&](frmConfig& cfg) { cut = BoxCuts(*cfg.txtWFCount, "2000") + BoxCuts(*cfg.txtWFCount, "10000"); });
         return cut;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.cut().toStdString(), "");
  }
}

// A list's rows are as tall as an accented capital: "É" centred in its row,
// as the view draws a row's text, keeps its accent inside the row.
TEST_F(TextFitTest, ARowShowsTheAccentOfAnAccentedCapital) {
  player::frmPlayer& frm = Load();
  player::views::ShowPage(frm, 1);
  controls::ListView& library = frm.lvwFull();
  library.ListItems.Add("1").setSubItems(2, QString::fromUtf8("Élan"));
  controls::ListViewWidget& view = *library.View();
  view.Sync();
  const QRect row = view.visualRect(view.model()->index(0, 2));
  const QFontMetrics metrics(view.font());
  const int baseline = (row.height() - metrics.height()) / 2 + metrics.ascent();
  const QRect accent = metrics.boundingRect(QString::fromUtf8("É"));
  EXPECT_GE(baseline + accent.top(), 0) << "row " << row.height() << " pixels, font " << metrics.height();
  EXPECT_LE(baseline + metrics.descent(), row.height());
}

}  // namespace
}  // namespace player_test
