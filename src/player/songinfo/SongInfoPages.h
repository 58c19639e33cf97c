// What the song-info pages keep between their events beside the window's
// named variables (sTempCueFile, sTempCueID, dblTempCueStart): the
// headphone stream the cue page opened, the song the comments page was
// opened for, and the tag editor with the window's side of it.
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

struct SongInfoPages {
  explicit SongInfoPages(frmPlayer& frm) : window(frm), TagEditor(window, window) {}

  // The headphone stream the cue page opened for its song; 0 before.
  qint32 lngCueStream = 0;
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
