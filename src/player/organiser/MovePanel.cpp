#include "player/organiser/MovePanel.h"

#include <QFontMetrics>

#include "frame/Trap.h"
#include "platform/VbError.h"
#include "platform/controls/VbFont.h"
#include "platform/listview/ListViewWidget.h"
#include "platform/listview/StoredWidth.h"
#include "player/organiser/MoveState.h"
#include "player/organiser/OrganiserFace.h"
#include "player/ticker/YesNoQuestions.h"
#include "player/window/Face.h"
#include "player/window/ListLook.h"
#include "player/window/frmPlayer.h"

namespace player::organiser {
namespace {

constexpr int kFrom = 0, kTo = 1, kStart = 4, kClose = 5, kStrip = 6;
// The destination's face, and the smallest it takes for a long name.
constexpr double kDestinationPoints = 8.25, kSmallestDestinationPoints = 6;

// The pictures of imgTimerPics each button shows resting and pressed.
struct Looks {
  int resting, pressed;
};
constexpr Looks kLooks[] = {{51, 52}, {53, 54}, {57, 58}, {55, 56}, {59, 60}, {63, 64}};
constexpr Looks kStopLooks{61, 62};

void MakeList(frmPlayer& frm, int index, double left) {
  controls::ListView& list = lstvwMoveSongs(frm, index);
  ListLook(list, QStringLiteral("lstvwMoveSongs"), index);
  // Title, Artist and Genre side by side fill the list's 6345 twips, Genre
  // in sight.
  list.ColumnHeaders.Add(QStringLiteral("Title"), controls::StoredWidthToTwips(4366));
  list.ColumnHeaders.Add(QStringLiteral("Artist"), controls::StoredWidthToTwips(3784));
  list.ColumnHeaders.Add(QStringLiteral("Genre"), controls::StoredWidthToTwips(2540));
  list.View(frm.picWatchList)->Move(left, 570, 6345, 4275);
  // While either list has the focus the fast timer leaves it there and the
  // keyboard's list hot keys stay off.
  list.GotFocus = [&frm] { frm.bSearchFocus = true; };
  list.LostFocus = [&frm] { frm.bSearchFocus = false; };
}

void Title(controls::PictureBox& panel, const QString& text, double left) {
  FaceCaption(*new controls::Label(&panel), text, 9.75).Move(left, 195, 6345, 330);
}

void Button(frmPlayer& frm, int index, double left, double top, double width, double height) {
  controls::PictureBox& button = frm.picMSButtons.Load(index, frm.picWatchList);
  button.setBackColor(face::kPanel);
  button.Move(left, top, width, height);
  if (index < kStrip) button.setPicture(frm.imgTimerPics.ListImages(kLooks[index].resting).Picture);
  button.Click = [&frm, index] { picMSButtons_Click(frm, index); };
  button.MouseDown = [&frm, index](int Button, int, float, float) { picMSButtons_MouseDown(frm, index, Button); };
  button.MouseUp = [&frm, index](int Button, int, float, float) { picMSButtons_MouseUp(frm, index, Button); };
}

// The source row's texts and path go to the end of `to`.
void CopyRow(controls::ListView& from, int row, controls::ListView& to) {
  const controls::ListItem source = from.ListItems(row);
  controls::ListItem copy = to.ListItems.Add(to.ListItems.Count() + 1, source.Text());
  copy.setSubItems(1, source.SubItems(1));
  copy.setSubItems(2, source.SubItems(2));
  copy.setTag(source.Tag());
}

// The list's selected row; an error when none is.
controls::ListItem SelectedRow(controls::ListView& list) {
  const std::optional<controls::ListItem> selected = list.SelectedItem();
  if (!selected) throw platform::VbError(platform::vbErrObjectNotSet, QStringLiteral("No row is selected"));
  return *selected;
}

controls::ListItem LastRow(controls::ListView& list) { return list.ListItems(list.ListItems.Count()); }

// The selected row of `from` to the end of `to`, its texts and path in
// steps of their own. With no row selected each step that needs the row
// fails into the error reporter, as any step that fails does; whatever the
// answers, no row is copied or removed, since each such step takes the row
// before it changes anything.
void MoveSelected(frame::Trap& t, controls::ListView& from, controls::ListView& to) {
  if (from.ListItems.Count() == 0) return;  // an empty list: nothing to take, nothing said
  t.step([&] {
    const QString text = SelectedRow(from).Text();
    to.ListItems.Add(to.ListItems.Count() + 1, text);
  });
  t.step([&] {
    const QString artist = SelectedRow(from).SubItems(1);
    LastRow(to).setSubItems(1, artist);
  });
  t.step([&] {
    const QString genre = SelectedRow(from).SubItems(2);
    LastRow(to).setSubItems(2, genre);
  });
  t.step([&] {
    const QString path = SelectedRow(from).Tag();
    LastRow(to).setTag(path);
  });
  t.step([&] { from.ListItems.Remove(SelectedRow(from).Index()); });
  t.step([&] { from.SetFocus(); });
}

void MoveAll(controls::ListView& from, controls::ListView& to) {
  const int n = from.ListItems.Count();
  if (n == 0) return;
  for (int row = 1; row <= n; ++row) CopyRow(from, row, to);
  from.ListItems.Clear();
}

void AskToStart(frmPlayer& frm) {
  ticker::SetQuestion(frm, QStringLiteral("\r\nThis will start moving files?"), {}, false);
  ticker::ShowQuestionBox(frm, 5595, 1995, QStringLiteral("movefiles"), QStringLiteral("No in 5"),
                          ticker::Answers::YesNo);
}

bool Shows(frmPlayer& frm, int index, int picture) {
  return frm.picMSButtons(index).Picture() == frm.imgTimerPics.ListImages(picture).Picture;
}

void Show(frmPlayer& frm, int index, int picture) {
  frm.picMSButtons(index).setPicture(frm.imgTimerPics.ListImages(picture).Picture);
}

// A press shows the button's sunken look, a release its resting one; the
// Start button changes only within the pair it shows (START or STOP), as
// the move sets it.
void ShowLook(frmPlayer& frm, int Index, int Button, bool press) {
  if (Button != controls::vbLeftButton || Index < 0 || Index >= kStrip) return;
  frame::Trap t{QStringLiteral("frmPlayer"), press ? QStringLiteral("picMSButtons_MouseDown")
                                                   : QStringLiteral("picMSButtons_MouseUp")};
  t.step([&] {
    const auto look = [press](const Looks& pair) { return press ? pair.pressed : pair.resting; };
    const auto other = [press](const Looks& pair) { return press ? pair.resting : pair.pressed; };
    if (Index != kStart)
      Show(frm, Index, look(kLooks[Index]));
    else if (Shows(frm, kStart, other(kLooks[kStart])))
      Show(frm, kStart, look(kLooks[kStart]));
    else if (Shows(frm, kStart, other(kStopLooks)))
      Show(frm, kStart, look(kStopLooks));
  });
}

}  // namespace

MoveState& MoveStateOf(frmPlayer& frm) {
  return *static_cast<MoveState*>(frm.findChild<QObject*>(QStringLiteral("MoveState"), Qt::FindDirectChildrenOnly));
}

void BuildMovePanel(frmPlayer& frm) {
  new MoveState(&frm);
  frm.picWatchList = new controls::PictureBox(frm.picMain);
  controls::PictureBox& panel = *frm.picWatchList;
  panel.setBackColor(face::kPanel);
  panel.Move(1185, 75, 14010, 5760);
  panel.hide();
  Title(panel, QStringLiteral("Watch Folder songs"), 195);
  Title(panel, QStringLiteral("Songs to move"), 7395);
  MakeList(frm, kFrom, 195);
  MakeList(frm, kTo, 7395);
  Button(frm, 0, 6585, 540, 750, 675);
  Button(frm, 1, 6585, 1260, 750, 675);
  Button(frm, 2, 6600, 3480, 750, 675);
  Button(frm, 3, 6600, 4200, 750, 675);

  // The destination's name wraps onto the room below it rather than run
  // under the pattern box (ShowDestination).
  controls::Label& destination = FaceCaption(frm.lblSongInfo.Load(22, &panel), QStringLiteral("Destination Dir"), kDestinationPoints);
  destination.Move(1920, 5145, 1440, 240);
  destination.setWordWrap(true);
  destination.setAutoSize(true);
  FaceCaption(*new controls::Label(&panel), QStringLiteral("Move to:"), 8.25).Move(195, 5145, 1680, 240);
  controls::ComboBox& patterns = frm.cboSongInfo.Load(4, &panel);
  patterns.setFont(controls::VbFont(QStringLiteral("Goudy Old Style"), 9.75, false));
  patterns.Move(3375, 5100, 6060, 360);
  // The help spot beside the patterns.
  controls::Label& help = FaceCaption(frm.lblSongInfo.Load(19, &panel), QStringLiteral("?"), 12);
  help.setAlignment(controls::vbCenter);
  help.Move(9540, 5085, 720, 390);

  Button(frm, kStart, 10500, 4920, 2010, 735);
  Button(frm, kClose, 12510, 4920, 1260, 735);
  Button(frm, kStrip, 1755, 4995, 8550, 555);
  controls::PictureBox& strip = frm.picMSButtons(kStrip);
  strip.setBackColor(controls::RGB(0, 0, 128));
  strip.hide();
  controls::Label& status = frm.lblPlaylistInfo().Load(15, &strip);
  FaceCaption(status, QStringLiteral("File moving status..."), 8.25);
  status.setFont(QStringLiteral("Trebuchet MS"), 8.25, true);
  status.setForeColor(controls::vbWhite);
  status.Move(30, 75, 8475, 435);
}

void ShowDestination(frmPlayer& frm, const QString& name) {
  controls::Label& label = frm.lblSongInfo(22);
  label.setCaption(name);
  // A word wider than the label is not broken: the face steps down until
  // every word fits the label's width, measured in the face it draws with.
  const auto fits = [&] {
    const QFontMetrics metrics(label.font());
    return metrics.boundingRect(QRect(0, 0, label.width(), 100000), Qt::TextWordWrap, name).width() <= label.width();
  };
  double points = kDestinationPoints;
  label.setFont(QStringLiteral("Tahoma"), points, true);
  while (!fits() && points > kSmallestDestinationPoints) {
    points -= 0.75;
    label.setFont(QStringLiteral("Tahoma"), points, true);
  }
}

void RemoveMovePanel(frmPlayer& frm) { delete &MoveStateOf(frm); }

void picMSButtons_Click(frmPlayer& frm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("picMSButtons_Click")};
  controls::ListView& from = lstvwMoveSongs(frm, kFrom);
  controls::ListView& to = lstvwMoveSongs(frm, kTo);
  switch (Index) {
    case 0: MoveSelected(t, from, to); break;
    case 1: t.step([&] { MoveAll(from, to); }); break;
    case 2: t.step([&] { MoveAll(to, from); }); break;
    case 3: MoveSelected(t, to, from); break;
    case kStart:
      if (frm.bMovingFiles) {
        MoveStateOf(frm).bInterruptMovingFiles = true;  // the move stops before its next song
        return;
      }
      t.step([&] { AskToStart(frm); });
      break;
    case kClose:
      t.step([&] { frm.CloseAllPLWindows(); });
      t.step([&] { frm.PaintScrollBar(); });
      break;
    default: break;
  }
}

void picMSButtons_MouseDown(frmPlayer& frm, int Index, int Button) { ShowLook(frm, Index, Button, true); }

void picMSButtons_MouseUp(frmPlayer& frm, int Index, int Button) { ShowLook(frm, Index, Button, false); }

}  // namespace player::organiser
