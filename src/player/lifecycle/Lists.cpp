// The window's list views: their names, their columns with the widths of the
// window's design (as the design stores them, see StoredWidth.h; 0 hides a
// column) and the pages or panels that show them. Every song list numbers
// its rows in its own text and keeps the song's fields as sub-items, the
// path last under "Filename", a hidden column: code finds a column by its
// header text, never by its place.
#include <QHeaderView>
#include <utility>
#include <vector>

#include "platform/listview/ListViewWidget.h"
#include "platform/listview/StoredWidth.h"
#include "platform/controls/VbColor.h"
#include "platform/controls/VbFont.h"
#include "player/mixer/Volumes.h"
#include "player/organiser/iPod.h"
#include "player/panels/ConnectorRoom.h"
#include "player/window/Face.h"
#include "player/window/ListLook.h"
#include "player/window/frmPlayer.h"

namespace player {
namespace {

using Columns = std::vector<std::pair<const char*, double>>;

const Columns kPlaylistColumns = {{"Num", 1455}, {"BPM", 1517},  {"Title", 7355},   {"Artist", 7064},
                                  {"Time", 2170}, {"Genre", 2565}, {"Filename", 0}};
const Columns kRequestsColumns = {{"Num", 1490}, {"BPM", 1517},  {"Title", 7355},   {"Artist", 7064},
                                  {"Time", 2170}, {"Genre", 2565}, {"Filename", 0}};
const Columns kMostPlayedColumns = {{"Num", 1402},  {"BPM", 1482},   {"Title", 5239},       {"Artist", 5106},
                                    {"Time", 1931}, {"Genre", 2672}, {"Plays", 1455},       {"Last Play", 2937},
                                    {"Filename", 0}};
const Columns kNewSongsColumns = {{"Num", 1455},  {"BPM", 1517},   {"Title", 5900},     {"Artist", 5689},
                                  {"Time", 1931}, {"Genre", 2672}, {"Last Play", 2937}, {"Filename", 0}};
// The expired New Songs under review.
const Columns kReviewColumns = {{"Num", 1455}, {"Title", 4312}, {"Artist", 4101}, {"Last Play", 2937}, {"Filename", 0}};
const Columns kFavSongsColumns = {{"Num", 1244}, {"BPM", 1482},   {"Title", 4524},  {"Artist", 3810},
                                  {"Time", 2194}, {"Genre", 2565}, {"Filename", 0}};
// The hidden working lists (the Watch Folder's copy, the favourites' work
// list) have no BPM column; their rows still carry the six song fields as
// sub-items.
const Columns kWatchTempColumns = {{"Num", 0},     {"Title", 7355}, {"Artist", 7064},
                                   {"Time", 2170}, {"Genre", 2565}, {"Filename", 0}};
const Columns kNotesColumns = {{"Num", 0}, {"Note", 14111}, {"ActualNote", 0}};
const Columns kFavSectionsColumns = {{"Num", 0}, {"Section", 14111}};
const Columns kSavedColumns = {{"Num", 1058}, {"Name", 7056}};
// A song's plays on the song-info panel's plays page.
const Columns kPlayHistoryColumns = {{"Num", 0}, {"Date", 6350}, {"Play Time", 6350}};

// The favourites page: the section's songs, the twelve sections at its right.
constexpr double kSectionsWidth = 2400;

// A list: named, dark, full-row selection, with its columns, shown on
// `container` at the given place (nowhere when there is none).
void MakeList(controls::ListView& list, const QString& name, int index, const Columns& columns,
              controls::PictureBox* container, double left = 0, double top = 0, double width = -1,
              double height = -1) {
  ListLook(list, name, index);
  for (const auto& [header, width] : columns)
    list.ColumnHeaders.Add(QString::fromLatin1(header), controls::StoredWidthToTwips(width));
  if (!container) return;
  list.View(container)->Move(left, top, width < 0 ? container->Width() : width,
                             height < 0 ? container->Height() : height);
}

}  // namespace

void frmPlayer::BuildLists() {
  for (int i = 0; i <= 4; ++i)
    MakeList(lvwSearch_[i], QStringLiteral("lvwSearch"), i, kPlaylistColumns, &picPlaylists(0));
  MakeList(lvwFull_, QStringLiteral("lvwFull"), -1, kPlaylistColumns, &picPlaylists(1));
  MakeList(lvwMostPlayed_, QStringLiteral("lvwMostPlayed"), -1, kMostPlayedColumns, &picPlaylists(2));
  MakeList(lvwDJPlaylist_, QStringLiteral("lvwDJPlaylist"), -1, kPlaylistColumns, &picPlaylists(3));
  MakeList(lvwAutoDJList_, QStringLiteral("lvwAutoDJList"), -1, kPlaylistColumns, &picPlaylists(4));
  MakeList(lvwRequests_, QStringLiteral("lvwRequests"), -1, kRequestsColumns, &picPlaylists(5));
  MakeList(lvwWatchFLDR_, QStringLiteral("lvwWatchFLDR"), -1, kPlaylistColumns, &picPlaylists(6));
  // The notes page: the note box on the left, the notes on the right.
  controls::PictureBox& notesPage = picPlaylists(7);
  const double noteBoxWidth = notesPage.Width() * 0.4;
  MakeList(lvwNotes_, QStringLiteral("lvwNotes"), -1, kNotesColumns, &notesPage, noteBoxWidth, 0,
           notesPage.Width() - noteBoxWidth);
  // The note box, with Add and Remove under it: high enough for their
  // 15.75-point captions.
  constexpr double kNoteLabelHeight = 375;
  txtNote_->setMultiLine(true);
  txtNote_->Move(75, 75, noteBoxWidth - 150, notesPage.Height() - 150 - 2 * kNoteLabelHeight);
  txtNote_->setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 12, true));
  txtNote_->setStyleSheet(QStringLiteral("QPlainTextEdit { color: rgb(224, 224, 224); background: black; }"));
  const double labelTop = txtNote_->Top() + txtNote_->Height() + kNoteLabelHeight / 2;
  const double labelWidth = (noteBoxWidth - 150) / 2;
  for (int i : {4, 5}) {
    controls::Label& label = lblPlaylistInfo_(i);
    label.setParent(&notesPage);
    label.Move(75 + (i - 4) * labelWidth, labelTop, labelWidth, kNoteLabelHeight);
    label.setAlignment(controls::vbCenter);
    label.setCaption(i == 4 ? QStringLiteral("Add") : QStringLiteral("Remove"));
    label.setFont(QStringLiteral("Arial"), 15.75, false);
    label.setForeColor(controls::SystemColor(18));
    label.setBackStyle(controls::vbOpaque);
    label.setBackColor(mixer::kNoteButtonUp);
    label.setVisible(true);
  }
  controls::PictureBox& favPage = picPlaylists(8);
  MakeList(lvwFavSecSongs_[0], QStringLiteral("lvwFavSecSongs"), 0, kFavSongsColumns, &favPage, 0, 0,
           favPage.Width() - kSectionsWidth);
  MakeList(lvwFavSections_, QStringLiteral("lvwFavSections"), -1, kFavSectionsColumns, &favPage,
           favPage.Width() - kSectionsWidth, 0, kSectionsWidth);
  MakeList(lvwNewSongs_[0], QStringLiteral("lvwNewSongs"), 0, kNewSongsColumns, &picPlaylists(9));
  MakeList(lvwNewSongs_[1], QStringLiteral("lvwNewSongs"), 1, kReviewColumns, &picPLMenu_(129), 165, 870, 7710,
           2355);
  lvwNewSongs_[1].setVisible(false);
  MakeList(lvwIPod_, QStringLiteral("lvwIPod"), -1, kPlaylistColumns, &picPlaylists(10));
  // The iPod bar under the list, in the panels' dark like the rest of the face.
  picPLMenu_.Load(161, &picPlaylists(10)).setBackColor(face::kPanel);
  organiser::BuildIPodBar(*this);
  // The saved playlists' list fills the panel at the size it opens at
  // (panels/Dispatcher.cpp), leaving room under it for Ok and Remove.
  controls::PictureBox& savedPanel = picPLMenu_(111);
  savedPanel.Move(panels::kMorePanelLeft, 85, 7860, 5745);
  const double savedLeft = panels::FirstColumn(panels::kMorePanelLeft);
  MakeList(lvwSavedPlaylists_, QStringLiteral("lvwSavedPlaylists"), -1, kSavedColumns, &savedPanel, savedLeft, 75,
           savedPanel.Width() - savedLeft - 75, savedPanel.Height() - 840);
  MakeList(lvwPlayHistory, QStringLiteral("lvwPlayHistory"), -1, kPlayHistoryColumns, &picPLMenu_(108), 225, 600,
           7410, 4920);
  // The working lists are never shown.
  MakeList(lvwWatchFLDRTemp_, QStringLiteral("lvwWatchFLDRTemp"), -1, kWatchTempColumns, nullptr);
  MakeList(lvwFavSecSongs_[1], QStringLiteral("lvwFavSecSongs"), 1, kWatchTempColumns, nullptr);
  lvwEventLog_.setName(QStringLiteral("lvwEventLog"));
  lvwEventLog_.setIndex(2);
  lvwEventLog_.setBackColor(face::kWell);
  lvwEventLog_.setForeColor(controls::vbWhite);
  lvwEventLog_.ColumnHeaders.Add(QStringLiteral("Event"), 5600);
  lvwEventLog_.ColumnHeaders.Add(QStringLiteral("Time"), 1500);
  lvwEventLog_.View(picEventLog)->Move(75, 75, 7920, 2850);
}

}  // namespace player
