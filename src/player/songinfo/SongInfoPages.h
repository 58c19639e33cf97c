// What the song-info pages keep between their events beside the window's
// named variables (sTempCueFile, sTempCueID, dblTempCueStart, sTempLoopID):
// the headphone stream the cue page opened, the loop editor's song and
// loops, the song the comments page was opened for, and the tag editor
// with the window's side of it.
#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "songs/SongLists.h"
#include "songs/TagEditor.h"
#include "songs/TagEditorPanel.h"

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// The main window's controls and lists as the tag editor uses them.
class TagEditorWindow : public songs::TagEditorPanel, public songs::SongLists {
 public:
  explicit TagEditorWindow(frmPlayer& frm) : frm_(frm) {}

  controls::TextBox& txtMP3Info(int index) override;
  controls::ComboBox& cboGenre() override;
  std::vector<controls::ListView*> TagUpdateLists() override;
  QString sP1Filename() const override;
  QString sP2Filename() const override;
  controls::Label& lblPlayerTitle(int index) override;
  controls::PictureBox& picTitleScroll(int index) override;

 private:
  frmPlayer& frm_;
};

// The loop page's song, the loop it edits and the one being taken. Times
// are ms from the song's start.
struct LoopEditorState {
  // The song the page was opened for ("" before), its length in ms as the
  // headphones gave it then, and the headphone stream opened for it.
  QString sTempLoopFile;
  double dblSongLength = 0;
  qint32 lngLoopStream = 0;
  // The selected loop: -1 and 0 while the row holds none or a new start is
  // being taken.
  double dblTempLoopStart = -1, dblTempLoopStop = 0;
  // The start and stop taken by ear, not yet stored.
  double dblSongInfoLoopNewStart = 0, dblSongInfoLoopNewStop = 0;
  // Skip audition: on or off, the mark (the time Set Start and Set Stop
  // take) and the window repeated next to it.
  bool bSkippingLoop = false;
  double dblLoopSkipMark = 0;
  double dblLoopSkipWindow = 1500;
  // The seconds the loop strip's right and left edges stand for.
  int iTempProgMax = 0, iTempProgMin = 0;
};

struct SongInfoPages {
  explicit SongInfoPages(frmPlayer& frm) : window(frm), TagEditor(window, window) {}

  // The headphone stream the cue page opened for its song; 0 before.
  qint32 lngCueStream = 0;
  LoopEditorState Loop;
  // The song the comments page was filled for, and its ID; its save writes
  // there whatever row is selected by then. Empty while no song is loaded.
  QString sCommentsFile;
  QString sCommentsID;
  // The tag editor reads or writes its song (window events run meanwhile).
  bool bTagEditorBusy = false;

  TagEditorWindow window;
  songs::TagEditor TagEditor;
};

}  // namespace player::songinfo
