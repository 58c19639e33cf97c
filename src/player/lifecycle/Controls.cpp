// The window's face: every control of the window made and put at its design
// place. The list pages, list views and the four controls outside the face
// are placed again by the load and the resize handler; the rest stay here.
//
// The face, 15240 by 11115 twips: the list pages fill the top with the left
// button column beside them and the list scroll bar on their right; under
// them a strip with the deck load buttons at its corners, the info panel,
// the list title between its arrows, and the clock; deck 1's jog wheel
// stands bottom left, deck 2's bottom right, and between them the mixer
// strip with the spectrum meters, the pitch sliders, the beat lights and the
// crossfader, over the ticker at the face's foot.
#include "platform/controls/VbFont.h"
#include "player/displays/DisplayFace.h"
#include "player/organiser/MovePanel.h"
#include "player/panels/ConnectorRoom.h"
#include "player/songinfo/SongInfoFace.h"
#include "player/views/PlaylistInfoFace.h"
#include "player/window/Face.h"
#include "player/window/Pictures.h"
#include "player/ticker/TickerPictures.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

template <class C>
C& Styled(C& c, long back) {
  c.setBackColor(back);
  return c;
}

void Caption(controls::Label& label, const QString& text, double points, int alignment, long ink = face::kInk) {
  label.setCaption(text);
  label.setFont(QStringLiteral("Tahoma"), points, true);
  label.setForeColor(ink);
  label.setBackStyle(controls::vbTransparent);
  label.setAlignment(alignment);
}

// The save box's column, clear of the connector, and the width it leaves
// in the box.
constexpr double kSaveBoxColumn = panels::FirstColumn(panels::kSaveBoxLeft);
constexpr double kSaveColumnWidth = panels::kSaveBoxWidth - kSaveBoxColumn - 75;

// A pop-up panel: hidden until the button that opens it is pressed.
controls::PictureBox& Panel(controls::ControlArray<controls::PictureBox>& array, int index, QWidget* in,
                            double left, double top, double width, double height) {
  controls::PictureBox& panel = array.Load(index, in);
  Styled(panel, face::kPanel).Move(left, top, width, height);
  panel.hide();
  return panel;
}

void Dark(QWidget& widget) {
  QPalette p = widget.palette();
  p.setColor(QPalette::Base, controls::ToQColor(face::kWell));
  p.setColor(QPalette::Window, controls::ToQColor(face::kPanel));
  p.setColor(QPalette::Button, controls::ToQColor(face::kPanel));
  p.setColor(QPalette::Text, controls::ToQColor(face::kInk));
  p.setColor(QPalette::WindowText, controls::ToQColor(face::kInk));
  p.setColor(QPalette::ButtonText, controls::ToQColor(face::kInk));
  widget.setPalette(p);
}

}  // namespace

void frmPlayer::BuildControls() {
  Dark(*this);
  setAutoFillBackground(true);
  picMain = new controls::PictureBox(this);
  Styled(*picMain, face::kBack).Move(0, 0, face::kFaceWidth, face::kFaceHeight);

  // The list area: pages (Lists.cpp fills them), scroll bar; under the
  // pages the title between its arrows, above the master volume button
  // (panels/PanelButtons.cpp places the arrows), and the profile and
  // version under the clock's count line (views/PlaylistInfoFace.cpp).
  picPlaylistTitle = new controls::PictureBox(picMain);
  Styled(*picPlaylistTitle, face::kBack).Move(7125, 6120, 1065, 480);
  for (int page = 0; page <= 10; ++page)
    Styled(picPlaylists.Load(page, picMain), face::kWell).Move(1185, 75, 13035, views::kPageHeight);
  lblLocationProfile = new controls::Label(picMain);
  Caption(*lblLocationProfile, QStringLiteral("Profile Name"), 7, controls::vbLeftJustify, face::kDimInk);
  lblLocationProfile->Move(9465, 6630, 2400, 225);
  lblVer = new controls::Label(picMain);
  Caption(*lblVer, QStringLiteral("v0.0"), 7, controls::vbRightJustify, face::kDimInk);
  lblVer->Move(11865, 6630, 1095, 225);

  // The scroll bar's frame stands over the pages' right edge, in front of
  // them (page switches raise it), so its track and buttons take the clicks.
  controls::PictureBox& scrollFrame = picMainPLScroll.Load(0, picMain);
  Styled(scrollFrame, face::kBack).Move(13740, 75, 1455, 5760);
  picPLMenu_.Load(146, &scrollFrame).Move(105, 90, 1245, 1170);
  Styled(picMainPLScroll.Load(1, &scrollFrame), face::kWell).Move(75, 1260, 1275, 3255);
  picPLMenu_.Load(147, &scrollFrame).Move(105, 4515, 1245, 1170);
  picMainPLScroll(1).Scale(0, 0, 1275, 1000);
  controls::PictureBox& thumb = picMainPLScroll.Load(2, &scrollFrame);
  thumb.setAutoSize(true);
  thumb.setPicture({kKnobs, 3});
  thumb.hide();
  picPLMenu_(146).setPicture(imgButtons.ListImages(162).Picture);
  picPLMenu_(147).setPicture(imgButtons.ListImages(160).Picture);

  // The ticker, between the jog wheels at the face's foot: picUnchanged(1)
  // shows its look and holds its window picMessHolder, which clips the
  // panel picMainMessage that scrolls up inside it with the text.
  controls::PictureBox& ticker = picUnchanged.Load(1, picMain);
  Styled(ticker, face::kBack).Move(4230, 9675, 6780, 1440);
  ticker.setPicture(imgTimerPics.ListImages(13).Picture);
  picMessHolder_ = new controls::PictureBox(&ticker);
  Styled(*picMessHolder_, controls::vbBlack).Move(330, 210, 6210, 1080);
  picMessHolder_->hide();
  picMainMessage_ = new controls::PictureBox(picMessHolder_);
  Styled(*picMainMessage_, controls::vbBlack).Move(0, 1080, 6210, 375);
  lblMessage = new controls::Label(picMainMessage_);
  Caption(*lblMessage, QStringLiteral("Message Center"), 11.25, controls::vbCenter, 65535);
  lblMessage->setFont(QStringLiteral("Trebuchet MS"), 11.25, true);
  lblMessage->Move(0, 0, 6210, 375);

  // The decks: jog wheels, key-lock lamps, effect read-outs and menus.
  Styled(picJog.Load(0, picMain), face::kBack).Move(0, 6900, 4230, 4215);
  Styled(picJog.Load(1, picMain), face::kBack).Move(11010, 6900, 4230, 4215);
  picPLMenu_.Load(150, picMain);
  picPLMenu_.Load(152, picMain);
  for (int i = 0; i <= 5; ++i) {
    const double left = i < 3 ? 75 : 11085;
    Panel(picFXSettings, i, this, left, 6390 + (i % 3) * 120, 1770, 465);
    Panel(picFXMenu, i, this, left, 6390, 2625, 1530);
  }

  // The mixer strip between the decks, over the ticker: the spectrum meters
  // at its corners, the pitch sliders inside them, the pitch buttons
  // (panels/PanelButtons.cpp) and the beat lights in the middle, the
  // crossfader under them with the Player Options buttons under the meters.
  // Its top edge lies under the master volume button, clear of them; its
  // foot, level with the Player Options menus' (mixer/FxMixerButtons.cpp),
  // lies over the top edge of the ticker's frame.
  picMainMiddle = new controls::PictureBox(picMain);
  Styled(*picMainMiddle, face::kBack).Move(4245, 6885, 6750, 2805);
  Styled(picPitch.Load(0, picMainMiddle), face::kPanel).Move(1710, 270, 855, 1740);
  Styled(picPitch.Load(1, picMainMiddle), face::kPanel).Move(4320, 270, 765, 1740);
  picPitch(0).Scale(0, 32000, 855, 1740 / 0.0701613);
  picPitch(1).Scale(0, 32000, 765, 1740 / 0.0701613);
  for (int i : {0, 1}) {
    controls::Label& pitch = lblPitch.Load(i, picMainMiddle);
    Caption(pitch, QStringLiteral("0.0%"), 7, controls::vbCenter, face::kDimInk);
    pitch.Move(i == 0 ? 1710 : 4320, 2040, i == 0 ? 855 : 765, 240);
  }
  for (int i : {0, 2}) {
    controls::PictureBox& knob = picSLider.Load(i, picMainMiddle);
    knob.setAutoSize(true);
    knob.setPicture({kKnobs, i == 0 ? 1 : 2});
    knob.hide();
  }
  // The meters take their sizes with their pictures (displays/DisplayFace.cpp).
  Styled(picMeter.Load(0, picMainMiddle), face::kWell).Move(210, 135, 1425, 2100);
  Styled(picMeter.Load(1, picMainMiddle), face::kWell).Move(5175, 165, 1395, 2085);
  for (int i : {0, 1}) {
    picMask.Load(i, picMainMiddle).hide();
    picSkin.Load(i, picMainMiddle).hide();
  }
  // The decks' level meters stand at the ticker's left and right edge,
  // beside its window wherever a deck's look puts it (225 to 6615).
  progPlayerVolumes.Load(0, &ticker).Move(90, 210, 105, 1080);
  progPlayerVolumes.Load(1, &ticker).Move(6630, 210, 105, 1080);
  // The beat lights touch, deck 1's on the left, between the pitch buttons'
  // columns; each shows the left lamp column of its picture.
  Styled(picBeatLights.Load(0, picMainMiddle), face::kBack).Move(3030, 270, 390, 1035);
  Styled(picBeatLights.Load(1, picMainMiddle), face::kBack).Move(3420, 270, 390, 1035);
  picPLMenu_.Load(125, picMainMiddle).Move(2610, 1350);
  picCrossfade = new controls::PictureBox(picMainMiddle);
  Styled(*picCrossfade, face::kPanel).Move(2595, 2235, 1665, 570);
  picCrossfade->Scale(-255, 0, 1665 / 3.23301, 570);
  // The centre marker stands just above the middle of the crossfader's
  // track, between the key locks.
  picPLMenu_.Load(124, picMainMiddle).Move(3345, 2115, 150, 120);
  // The Player Options buttons under the meters, left and right of the
  // crossfader: deck 1's options open leftwards from its left edge, deck
  // 2's rightwards from its right edge (mixer/FxMixerButtons.cpp).
  picPLMenu_.Load(122, picMainMiddle).Move(720, 2280);
  picPLMenu_.Load(123, picMainMiddle).Move(5130, 2280);

  // The four controls outside the face (placed by Form_Resize).
  picPLMenu_.Load(153, this).Move(3690, 6930, 555, 570);
  picPLMenu_.Load(154, this).Move(11010, 6930, 555, 570);
  picPLMenu_.Load(93, this).Move(7005, 6615, 1305, 495);
  picPLMenu_(153).setPicture(imgButtons.ListImages(213).Picture);
  picPLMenu_(154).setPicture(imgButtons.ListImages(216).Picture);
  picPLMenu_(93).setPicture(imgButtons.ListImages(220).Picture);
  Panel(picPLMenu_, 100, this, 6420, 4545, 315, 165);

  // Pop-up panels of the playlist area and their controls.
  Panel(picPLMenu_, 10, picMain, 6420, 4545, 2445, 1200);
  // The question box: Yes (102), then No (103) and OK (104) in one place,
  // under the question and beside its countdown; "Shutdown PC?" under the
  // countdown, shown with the power-down question.
  Panel(picPLMenu_, 101, picMain, 5520, 1980, 4140, 1875);
  picPLMenu_(101).setPicture({QString::fromLatin1(ticker::kQuestionBox), 1});
  picPLMenu_.Load(102, &picPLMenu_(101)).Move(1935, 1155, 990, 570);
  for (int i : {103, 104}) picPLMenu_.Load(i, &picPLMenu_(101)).Move(2985, 1155, 990, 570);
  chkShutdownPC = new controls::CheckBox(&picPLMenu_(101));
  chkShutdownPC->setCaption(QStringLiteral("Shutdown PC?"));
  chkShutdownPC->setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 8.25, true));
  // Smaller and wider than designed (9.75 points, 1620 twips from 285): the
  // design was measured in another system's font, and in our stand-in the
  // caption would run under Yes, which would cover its "?".
  chkShutdownPC->Move(105, 1485, 1800, 270);
  chkShutdownPC->hide();
  songinfo::BuildSongInfoPages(*this);
  controls::PictureBox& more = Panel(picPLMenu_, 105, picMain, 1185, 600, 3000, 4500);
  picPLMenu_.Load(136, &more).Move(225, 105, 2745, 495);
  organiser::BuildMovePanel(*this);
  for (int i : {111, 115, 119, 148, 149, 157, 158}) Panel(picPLMenu_, i, picMain, 1185, 600, 6000, 4500);
  // The Auto-DJ Options menu lies on the window itself: it opens over the
  // master volume button, which lies there too.
  Panel(picPLMenu_, 126, this, 6330, 6240, 2640, 2100);
  // The New Songs review: its list (Lists.cpp) is 7710 wide.
  Panel(picPLMenu_, 129, picMain, 1185, 600, 8040, 3600);
  picPLMenu_.Load(118, &picPLMenu_(115)).Move(kSaveBoxColumn, 1200, 1200, 450);

  // The Auto-DJ settings, row by row as the panel's picture titles them:
  // Fade song at, Play next song at, Crossfade speed, Pick From, Grab, Log
  // Stats; its Ok key lies under the Ok spot (mixer/FxFace.cpp). The
  // Settings row places the panel against picMain; it lies on the window
  // itself, since its Ok reaches down over deck 2's headphone button, which
  // is no part of the face.
  controls::PictureBox& autoDJ = Panel(picPLMenu_, 127, this, 8955, 4095, 2640, 3450);
  autoDJ.setPicture(imgButtons.ListImages(199).Picture);
  txtSongInfo.Load(1, &autoDJ).Move(1950, 660, 510, 315);
  txtSongInfo.Load(2, &autoDJ).Move(1950, 1080, 510, 315);
  cboSongInfo.Load(7, &autoDJ).Move(1740, 1470, 795, 390);
  cboSongInfo.Load(8, &autoDJ).Move(1110, 1965, 1425, 390);
  cboSongInfo.Load(6, &autoDJ).Move(660, 2460, 1875, 390);
  // The speed and Pick From boxes are narrow: a smaller face keeps "Slow"
  // and "Most Played" whole, as on the cue page's output box.
  for (int i : {7, 8}) cboSongInfo(i).setFont(controls::VbFont(QStringLiteral("Tahoma"), 7));
  chkAutoLogStats = new controls::CheckBox(&autoDJ);
  chkAutoLogStats->Move(1290, 3000, 210, 270);

  // The save box: its caption line (lblPlaylistInfo 14, below), the name
  // box (shared with the tag editor's fields), the overwrite option and Save.
  // Its left column starts right of the connector that overlaps its edge.
  controls::PictureBox& saveBox = picPLMenu_(115);
  txtMP3Info_.Load(5, &saveBox).Move(kSaveBoxColumn, 380, kSaveColumnWidth, 315);
  chkOverwrite_ = new controls::CheckBox(&saveBox);
  chkOverwrite_->setCaption(QStringLiteral("Overwrite?"));
  chkOverwrite_->Move(2100, 1010, 1950, 255);
  chkOverwrite_->hide();
  // The copy progress area stands where the name box is.
  Styled(picPLMenu_.Load(160, &saveBox), controls::vbWhite).Move(kSaveBoxColumn, 380, kSaveColumnWidth, 315);
  picPLMenu_(160).hide();
  txtNote_ = new controls::TextBox(&picPlaylists(7));  // placed with the notes list

  // The playlist info labels: 2 the song information, 11-13 the yes/no
  // prompt, 14 the save box's caption; the others belong to their panels
  // and stay hidden until those come. The prompt's question (the Title and
  // Artist of a song it would delete) and its countdown show with the
  // prompt; its action text is never shown.
  for (int i = 0; i <= 14; ++i) {
    controls::Label& label = lblPlaylistInfo_.Load(i, i == 14 ? &saveBox : &picPLMenu_(101));
    Caption(label, {}, 8, controls::vbLeftJustify);
    label.Move(150, 150, 3810, 300);
    label.setVisible(i == 11 || i == 13 || i == 14);
  }
  lblPlaylistInfo_(11).setCaption(QStringLiteral("Yes - No"));
  lblPlaylistInfo_(11).setAlignment(controls::vbCenter);
  lblPlaylistInfo_(11).Move(165, 150, 3795, 960);
  lblPlaylistInfo_(11).setWordWrap(true);
  lblPlaylistInfo_(12).setCaption(QStringLiteral("action"));
  lblPlaylistInfo_(12).Move(150, 1065, 150, 255);
  lblPlaylistInfo_(13).setCaption(QStringLiteral("No in 5"));
  lblPlaylistInfo_(13).Move(255, 1140, 1545, 285);
  for (int i : {11, 13}) {
    lblPlaylistInfo_(i).setFont(QStringLiteral("Trebuchet MS"), 9.75, true);
    lblPlaylistInfo_(i).setForeColor(controls::vbWhite);
    lblPlaylistInfo_(i).setBackStyle(controls::vbTransparent);
  }
  lblPlaylistInfo_(14).Move(kSaveBoxColumn, 75, kSaveColumnWidth, 300);

  // The event log panel (538 x 265 pixels) with its three switches; the
  // save box holds the burn-copy and iPod options.
  picEventLog = &picPLMenu_(149);
  picEventLog->Move(3150, 945, 8070, 3975);
  const QString options[] = {QStringLiteral("Log to file?"), QStringLiteral("Create message when events happen?"),
                             QStringLiteral("Disable event tracking?"),
                             QStringLiteral("Copy files to \"~/Burn\" for easy burning"), QStringLiteral("iPod Playlist")};
  const int optionTop[] = {3000, 3280, 3560, 740, 1010};
  // The burn option's caption runs to the box's right edge: in the fonts
  // that stand in here it is a few pixels wider than the name box above it.
  const double optionWidth[] = {2000, 4400, 3000, panels::kSaveBoxWidth - kSaveBoxColumn, 1800};
  for (int i = 0; i <= 4; ++i) {
    controls::CheckBox& box = chkLogOptions_.Load(i, i <= 2 ? picEventLog : &saveBox);
    box.setCaption(options[i]);
    box.Move(i <= 2 ? 150 : kSaveBoxColumn, optionTop[i], optionWidth[i], 255);
  }

  displays::BuildDisplays(*this);

  for (QWidget* w : findChildren<QWidget*>()) Dark(*w);
  // Buttons and lamps sit on the face: their pictures' rounded corners show it.
  // The controls carry no meta-object of their own, so findChildren cannot
  // pick the picture boxes out: cast each widget for real.
  for (QWidget* w : findChildren<QWidget*>())
    if (auto* box = dynamic_cast<controls::PictureBox*>(w); box && box->BackColor() == controls::SystemColor(15))
      box->setBackColor(face::kBack);
}

}  // namespace player
