// The player's main window: the home of every song list, the decks' and the
// mixer's controls, the ticker and the playlist area's buttons and panels.
// Its controls are members under their own names (a control array is one
// indexable member); its procedures are grouped by topic in the files of
// player/window/ and of the other player folders, each taking the window.
//
// The window implements what the list procedures need of it
// (lists::PlayerLists) and the event log's view of its event list
// (frame::EventLogView).
#pragma once
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "audio/modMixerControls.h"
#include "frame/EventLogView.h"
#include "frame/utilities/MWheel.h"
#include "lists/PlayerLists.h"
#include "lists/Playlists.h"
#include "platform/Timer.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/listview/ListView.h"
#include "platform/pictures/ImageList.h"
#include "player/window/DeckState.h"
#include "player/window/FxDeckState.h"
#include "player/window/ProgressBar.h"

namespace controls {
class WebBrowser;
}

namespace player {

namespace songinfo {
struct SongInfoPages;
}

// The song lists the window keeps in memory and writes back at power-down.
enum class KeptList { Library, MostPlayed, NewSongs, DJPlaylist, AutoDJ, Requests, Watch, Notes, Count };

class frmPlayer : public QWidget, public lists::PlayerLists, public frame::EventLogView {
 public:
  frmPlayer();
  ~frmPlayer() override;

  // --- life cycle (Load*.cpp, PowerDown.cpp) ---
  void Form_Load();
  void PowerDownVelmora();
  // --- layout and painting (Layout.cpp, ScrollBar.cpp) ---
  // The window is centred on the screen before it is first shown.
  void setVisible(bool visible) override;
  void Form_Resize();
  void Form_Paint();
  void ScrollOnPlaylist(int Button, float Y);
  void PaintScrollBar();
  // --- focus flags and the screen saver (FocusFlags.cpp) ---
  void Form_GotFocus();
  void Form_LostFocus();
  void chkShutdownPC_GotFocus() { bSearchFocus = true; }
  void chkShutdownPC_LostFocus() { bSearchFocus = false; }
  // --- the timers' ticks (lifecycle/Ticks*.cpp) ---
  void TimerScrollTitles_Timer();
  void TimerSpectrum_Timer();
  void TimerMP3s_Timer();
  void TimerOneSecond_Timer();
  // --- the displays (displays/) ---
  void picMeter_Click(int Index);
  void CalcSpec1(const float* sngSpectralData);
  void CalcSpec2(const float* sngSpectralData2);
  void ChangeBMPDigits(int iPlayer, const QString& sNumber);
  void UpdateClock();

  // The list procedures working on this window's lists.
  lists::Playlists& Playlists() { return playlists_; }

  // Whether a list's load failed this run: such a list is never written
  // over its file (the file may hold songs the list never received).
  bool LoadFailed(KeptList list) const { return loadFailed_[static_cast<int>(list)]; }
  void setLoadFailed(KeptList list, bool failed) { loadFailed_[static_cast<int>(list)] = failed; }
  // Whether every list file is in format 2.0 this run: the profile was
  // already, or the load's conversion wrote every file. Only then may the
  // version "2.0" be stored; otherwise the next start converts again.
  bool ListsInFormat2() const { return listsInFormat2_; }
  void setListsInFormat2(bool on) { listsInFormat2_ = on; }

  // --- lists::PlayerLists ---
  controls::ListView& lvwFull() override { return lvwFull_; }
  controls::ListView& lvwDJPlaylist() override { return lvwDJPlaylist_; }
  controls::ListView& lvwAutoDJList() override { return lvwAutoDJList_; }
  controls::ListView& lvwRequests() override { return lvwRequests_; }
  controls::ListView& lvwWatchFLDR() override { return lvwWatchFLDR_; }
  controls::ListView& lvwWatchFLDRTemp() override { return lvwWatchFLDRTemp_; }
  controls::ListView& lvwSearch(int index) override { return lvwSearch_.at(index); }
  controls::ListView& lvwIPod() override { return lvwIPod_; }
  controls::ListView& lvwMostPlayed() override { return lvwMostPlayed_; }
  controls::ListView& lvwNewSongs(int index) override { return lvwNewSongs_.at(index); }
  controls::ListView& lvwFavSecSongs(int index) override { return lvwFavSecSongs_.at(index); }
  controls::ListView& lvwFavSections() override { return lvwFavSections_; }
  controls::ListView& lvwNotes() override { return lvwNotes_; }
  controls::ListView& lvwSavedPlaylists() override { return lvwSavedPlaylists_; }
  controls::ControlArray<controls::PictureBox>& picPLMenu() override { return picPLMenu_; }
  controls::ControlArray<controls::Label>& lblPlaylistInfo() override { return lblPlaylistInfo_; }
  controls::ControlArray<controls::TextBox>& txtMP3Info() override { return txtMP3Info_; }
  controls::ControlArray<controls::CheckBox>& chkLogOptions() override { return chkLogOptions_; }
  controls::CheckBox& chkOverwrite() override { return *chkOverwrite_; }
  controls::TextBox& txtNote() override { return *txtNote_; }
  controls::PictureBox& picMainMessage() override { return *picMainMessage_; }
  controls::PictureBox& picMessHolder() override { return *picMessHolder_; }
  void CloseAllPLWindows() override;
  void UpdatePlaylistNewRemoved(const QString& sFile) override;
  void SaveFavoriteSection_v2(controls::ListView& list, const QString& sSection) override;
  void TurnOffPlayerMessages() override;
  QString GetSelectedFilename() override;
  void picPLMenu_Click(int Index) override;
  void SetLoadStatus(const QString& text) override;
  controls::ListView* GetVisibleList() override;
  void SetQuestion(const QString& sQuestion, const QStringList& sSongLines) override;

  // --- frame::EventLogView, over lvwEventLog(2) and chkLogOptions ---
  int RowCount() const override;
  void Clear() override;
  void InsertRowAtTop(const QString& text, const QString& time) override;
  void AppendRow(const QString& text, const QString& time) override;
  bool LogToFile() const override;
  bool CreateMessages() const override;
  bool TrackingDisabled() const override;

  // --- the face (Controls.cpp) ---
  controls::PictureBox* picMain;
  controls::ControlArray<controls::PictureBox> picPLMenu_{this};
  controls::ControlArray<controls::PictureBox> picPlaylists{this};
  controls::PictureBox* picPlaylistTitle;
  controls::ControlArray<controls::PictureBox> picMainPLScroll{this};
  controls::ControlArray<controls::PictureBox> picJog{this};
  controls::ControlArray<controls::PictureBox> picPitch{this};
  controls::ControlArray<controls::PictureBox> picSLider{this};
  controls::PictureBox* picCrossfade;
  controls::PictureBox* picMainMiddle;
  controls::ControlArray<controls::PictureBox> picFXSettings{this};
  controls::ControlArray<controls::PictureBox> picFXMenu{this};
  // The hot spots of the FX menus, the Auto-DJ panels and the playlist
  // selector (0-38), and of the decks' effect panels (0-13).
  controls::ControlArray<controls::Label> lblFXLabel{this};
  controls::ControlArray<controls::Label> lblFXSettings{this};
  controls::ControlArray<controls::PictureBox> picMSButtons{this};
  controls::ControlArray<controls::PictureBox> picBeatLights{this};
  controls::ControlArray<controls::PictureBox> picMeter{this};
  controls::ControlArray<controls::PictureBox> picMask{this};
  controls::ControlArray<controls::PictureBox> picSkin{this};
  controls::ControlArray<ProgressBar> progPlayerVolumes{this};
  controls::PictureBox* picMainMessage_;
  controls::PictureBox* picMessHolder_;
  controls::Label* lblMessage;
  controls::Label* lblVer;
  controls::Label* lblLocationProfile;
  controls::ControlArray<controls::Label> lblPlaylistInfo_{this};
  controls::ControlArray<controls::Label> lblPitch{this};
  controls::ControlArray<controls::TextBox> txtMP3Info_{this};
  controls::ControlArray<controls::TextBox> txtSongInfo{this};
  controls::ControlArray<controls::ComboBox> cboSongInfo{this};
  controls::ComboBox* cboGenre;
  controls::ControlArray<controls::CheckBox> chkLogOptions_{this};
  controls::CheckBox* chkShutdownPC;
  controls::CheckBox* chkAutoLogStats;
  controls::CheckBox* chkOverwrite_;
  controls::TextBox* txtNote_;
  controls::PictureBox* picEventLog;  // the event-log panel holding lvwEventLog(2) and chkLogOptions
  controls::ListView& lvwEventLog(int index) { return index == 2 ? lvwEventLog_ : throwNoSuchList(index); }
  MWheel PlaylistWheel{this};
  // The playlist info panel below the lists: the frame picPlaylistMessage
  // clips the holder picPlaylistMessHolder, which carries lblPlaylistInfo(2)
  // and moves up as the text scrolls; sInfoPanelFile is the song it shows
  // ("" while idle). The count line is lblPlaylistInfo(1).
  controls::PictureBox* picPlaylistMessage = nullptr;
  controls::PictureBox* picPlaylistMessHolder = nullptr;
  QString sInfoPanelFile;

  // --- the decks' displays and hot spots (player/decks/DeckFace.cpp) ---
  // Per deck (element 0 deck 1, 1 deck 2): the title box, the time box, the
  // progress frame and bar, the BPM box. The title boxes scroll two copies
  // of the title (picP1TitleScroll 0-1, picP2TitleScroll 2-3, each holding
  // lblPlayerTitle of the same number); picDigit 0-11 and 12-23 are the
  // decks' "Elapsed" and "Remaining" LED groups, picBPMDigit 0-3 and 4-7
  // their BPM digits. The transparent label pieces over each jog wheel catch
  // its Play, Cue and Info zones.
  controls::ControlArray<controls::PictureBox> picPlayerStatus{this}, picPlayerTimes{this}, picSongProg{this},
      picSongProgress{this}, picBPM{this}, picDigit{this}, picBPMDigit{this}, picP1TitleScroll{this},
      picP2TitleScroll{this};
  controls::ControlArray<controls::Label> lblPlayerTitle{this}, lblTimerTitles{this}, Label1{this}, Label2{this},
      lblPlayer1Info{this}, lblPlayer1Play{this}, lblPlayer1Stop{this}, lblPlayer2Info{this}, lblPlayer2Play{this},
      lblPlayer2Stop{this};
  decks::DeckState DeckP1, DeckP2;
  // The mixer's state of each deck (brakes, held-wheel search), and the jog
  // wheels': one held at a time, and its reference angle in whole degrees.
  mixer::FxDeckState FxP1, FxP2;
  int iJogDown = 0;
  int iJogAngle = 0;

  // The displays the ticks move besides the decks' own (displays/DisplayFace.cpp):
  // the editors' digits, the level meters' sources, the clock, and the
  // key-status label.
  controls::ControlArray<controls::PictureBox> picCueStartDigit{this};
  controls::ControlArray<controls::Label> lblSongInfo{this};
  controls::ControlArray<controls::PictureBox> picBar{this};
  controls::PictureBox* picClock = nullptr;
  controls::ControlArray<controls::PictureBox> picClockDigits{this};
  controls::Label* lblKeyStatus = nullptr;
  controls::CommandButton* Command1 = nullptr;

  // The image lists (their tables: Pictures.cpp).
  pictures::ImageList imgButtons{QStringLiteral("imgButtons")};
  pictures::ImageList imgTimerPics{QStringLiteral("imgTimerPics")};
  pictures::ImageList imgJog{QStringLiteral("imgJog")};
  pictures::ImageList imgPlaylists{QStringLiteral("imgPlaylists")};
  pictures::ImageList imgVolume{QStringLiteral("imgVolume")};

  // The timers (Timers.cpp): created with their intervals; their ticks do
  // nothing while bStartup is set (Ticks*.cpp).
  platform::Timer TimerSpectrum{this};
  platform::Timer TimerScrollTitles{this};
  platform::Timer TimerMessages{this};
  platform::Timer TimerMP3s{this};
  platform::Timer TimerOneSecond{this};
  // The beat lights' timers, one per deck: interval 0 (no ticks) until the
  // DJ taps the deck's beat (mixer/BeatLights.h).
  platform::Timer TimerBeatP1{this};
  platform::Timer TimerBeatP2{this};

  // --- state set by the load ---
  double sngLoadStartTime = 0;
  double sngLogErrorsRemindTime = 0;
  int iMeterMode = 2;
  int iBPMTapLenNum = 0;
  // The ring of the last five tapped beat intervals in ms, shared by both
  // decks, and how many of its slots hold one (mixer/BpmTap.h).
  float sngBPMTapLen[5] = {0, 0, 0, 0, 0};
  int iBPMTapHighest = 0;
  bool bNoMessage = false;
  bool bScrollMessage = false;
  double sngJogStepTime = 0;
  double sngSearchFocusTime = 0;
  bool bSearchFocusPending = false;
  int iViewPLIndex = 1;
  int iWatchCounterMax = 0;
  int iP1FlangerPeak = 0, iP1EchoPeak = 0, iP2FlangerPeak = 0, iP2EchoPeak = 0;
  double iP1PitchY = 0, iP2PitchY = 0, iCrossfadeX = 0;
  bool bLogStatsClickBusy = false;

  // The loop editor sets its stop time (its digits show the stop, not the start).
  bool bSettingTempLoopStop = false;
  // Keys held in the lists.
  bool bF1Pressed = false, bF5Pressed = false;
  bool bF9Pressed = false, bF10Pressed = false, bF11Pressed = false, bF12Pressed = false;
  bool bF2Pressed = false, bF6Pressed = false;
  // The one-second tick's own state.
  bool bSessionDatesUpdated = false;
  int iWatchCounter = 0;
  // Power-down has begun: the window's timers are stopped and the engines
  // closed or closing; the program ends after it.
  bool bPoweredDown = false;

  // --- the mixer's continuous controls (player/mixer/) ---
  // The volume panel's knob (0) and its dark cap (1) holding the level
  // label lblPlaylistInfo(6).
  controls::ControlArray<controls::PictureBox> picVolume{this};
  // The crossfade percent the volume law last stored: -100 (deck 1 lowered
  // to silence) to 100 (deck 2 silent), 0 at the centre.
  float iCrossFadePercent = 0;
  // A volume knob drag: 1 while on; the pointer's Y at its last step.
  qint16 bVolumeDrag = 0;
  qint32 lngVolumeDragY = 0;
  // The mixer the last master load opened, and the wave-out volume control
  // the last load that found one found there (empty before): a load that
  // finds none sends the master value with it again.
  qint32 lngMixerHandle = 0;
  modMixerControls::MIXERCONTROL mxcWaveOutVolume;
  // An Auto-Fade runs: the volumes are not to be touched by hand.
  bool bAutoFade = false;
  // Each deck's pitch nudge (element 0 deck 1): whether a press bent the
  // deck's rate, and the rate to put back on the release.
  std::array<bool, 2> bPitchNudged{};
  std::array<double, 2> dblPitchBeforeNudge{};
  // The percentage each deck's pitch label shows (element 0 deck 1): the
  // number its text was written from, so no one reads it back from the text.
  std::array<double, 2> dblPitchShown{};

  // --- the message ticker (player/ticker/) ---
  // picUnchanged(1) shows the ticker's look and holds its window
  // picMessHolder, which clips the moving panel picMainMessage holding
  // lblMessage. The queue lvwMessages and the help pool lvwRandomMessages
  // are hidden lists of message rows.
  controls::ControlArray<controls::PictureBox> picUnchanged{this};
  controls::ListView lvwMessages, lvwRandomMessages;
  bool bPauseMessage = false;
  // Counters widened from 16 bits: an idle count that runs for days must
  // not overflow.
  int iScrollTimes = 0, iScrollTimesMax = 0, iNoMessageCount = 0, iNoMessageMax = 60;
  bool bMessageClick = false;
  bool bMessageBlink = false;
  // How many rows at the head of lvwMessages belong to a display: the one
  // on show or a deck's marker, and a queued display that a newer message
  // interrupted. Only these leave the queue at the ticker reset; a row still
  // waiting for its turn stays.
  int iMessageRowsShown = 0;
  // A Yes answer of the question box is at work (it lets window events run):
  // a second Yes must not start it again.
  bool bAnsweringQuestion = false;

  // --- the keyboard's command mode (player/keys/) ---
  // One-second ticks left until the mode ends, and the command typed so far
  // (capital letters and digits; empty outside the mode).
  int iCommandTimer = 0;
  QString sCommandString;

  // --- the playlist panel (player/panels/) ---
  // Delayed closes of the More menu and of the list selector, armed at a
  // monotonic time in seconds.
  bool bCloseTrackPlays = false, bCloseSelectPlaylist = false;
  double sngCloseTrackPlays = 0, sngCloseSelectPlaylist = 0;
  controls::PictureBox* picWatchList;  // the move-songs panel of the file organiser
  bool bMovingFiles = false;      // the file organiser is moving song files
  bool bPlayingTempCue = false;   // the cue editor pre-listens a cue on the headphones
  bool bPlayingTempLoop = false;  // the loop editor pre-listens a loop on the headphones

  // --- the library and the watch folders (player/library/) ---
  // The wait on the library manager's answer, once a second from the
  // window's creation on (library/LibraryRefresh.h).
  platform::Timer TimerShellWait{this};
  bool bRefreshingSongs = false;
  // Monotonic seconds of the last refresh request (none yet this run) and
  // of the last "DONE!" or "ERROR".
  std::optional<double> Timer_RefreshStart;
  double Timer_RefreshStop = 0;
  // A watch-folder check is at work.
  bool bCheckingWatchFolders = false;

  // --- the song-info panel (player/songinfo/) ---
  // The song on the cue page, its ID, and the edited cue in ms.
  QString sTempCueFile, sTempCueID;
  double dblTempCueStart = 0;
  // The ID of the song on the loop page.
  QString sTempLoopID;
  // The overview's text (0), and the song's plays on the plays page.
  controls::ControlArray<controls::Label> lblSongInfoLabel{this};
  controls::ListView lvwPlayHistory;
  // What the pages keep between events, and the tag editor.
  songinfo::SongInfoPages& SongInfo();

  // --- the search (player/search/) ---
  // The five search slots along the foot of the search page: box
  // txtSearchBox(i) lies over label lblSearches(i), under result list
  // lvwSearch(i). webSearch shows the help pages in the help viewer
  // picPLMenu(158).
  controls::ControlArray<controls::Label> lblSearches{this};
  controls::ControlArray<controls::TextBox> txtSearchBox{this};
  controls::WebBrowser* webSearch = nullptr;

  // --- the play statistics (player/stats/) ---
  // The counted plays of this run: the song whose play is being recorded,
  // the song recorded before it and the one before that ("" until then).
  QString sSongPlaying, sSongStored, sSongPlayedLast;
  // The play-history panel's day view (columns Num and Name).
  controls::ListView& lvwSongInfo(int index) { return index == 0 ? lvwSongInfo_ : throwNoSuchList(index); }

 protected:
  void resizeEvent(QResizeEvent*) override { Form_Resize(); }
  void focusInEvent(QFocusEvent*) override { Form_GotFocus(); }
  void focusOutEvent(QFocusEvent*) override { Form_LostFocus(); }
  // The window manager's close asks for the power-down (the Power Down
  // button's question comes with the panels).
  void closeEvent(QCloseEvent* event) override;
  // Shown, the window paints its drawn parts.
  void showEvent(QShowEvent*) override;

 private:
  void BuildControls();   // Controls.cpp
  void BuildLists();      // Lists.cpp
  void ConnectHandlers(); // Handlers.cpp
  void CentreOnScreen();  // Layout.cpp
  void CreateTimers();    // Timers.cpp
  [[noreturn]] controls::ListView& throwNoSuchList(int index);

  controls::ListView lvwFull_, lvwDJPlaylist_, lvwAutoDJList_, lvwRequests_, lvwWatchFLDR_, lvwWatchFLDRTemp_;
  std::array<controls::ListView, 5> lvwSearch_;
  controls::ListView lvwIPod_, lvwMostPlayed_;
  std::array<controls::ListView, 2> lvwNewSongs_;
  std::array<controls::ListView, 2> lvwFavSecSongs_;
  controls::ListView lvwFavSections_, lvwNotes_, lvwSavedPlaylists_, lvwEventLog_, lvwSongInfo_;
  lists::Playlists playlists_{*this};
  std::array<bool, static_cast<int>(KeptList::Count)> loadFailed_{};
  bool listsInFormat2_ = true;
  bool placed_ = false;
  std::unique_ptr<songinfo::SongInfoPages> songInfo_;
};

}  // namespace player
