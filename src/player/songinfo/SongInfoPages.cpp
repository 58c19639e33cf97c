/*
 * Connects the tag editor's panel and list interfaces to the main window's own controls, and
 * creates the window's song-info state the first time it is asked for.
 */
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {

controls::TextBox& TagEditorWindow::txtMP3Info(int index) { return frm_.txtMP3Info()(index); }

controls::ComboBox& TagEditorWindow::cboGenre() { return *frm_.cboGenre; }

std::vector<controls::ListView*> TagEditorWindow::TagUpdateLists() {
  // Thirteen lists, in this order. These are pointers to the window's own controls, so they stay
  // valid only while the window does.
  return {&frm_.lvwSearch(0),     &frm_.lvwSearch(1),      &frm_.lvwSearch(2),   &frm_.lvwSearch(3),
          &frm_.lvwSearch(4),     &frm_.lvwFull(),         &frm_.lvwMostPlayed(), &frm_.lvwDJPlaylist(),
          &frm_.lvwAutoDJList(),  &frm_.lvwRequests(),     &frm_.lvwWatchFLDR(), &frm_.lvwFavSecSongs(0),
          &frm_.lvwNewSongs(0)};
}

QString TagEditorWindow::sP1Filename() const { return frm_.DeckP1.sFilename; }
QString TagEditorWindow::sP2Filename() const { return frm_.DeckP2.sFilename; }

controls::Label& TagEditorWindow::lblPlayerTitle(int index) { return frm_.lblPlayerTitle(index); }

controls::PictureBox& TagEditorWindow::picTitleScroll(int index) {
  // Indices 0 and 1 go to deck 1's marquee boxes and any higher index to deck 2's, passed on
  // unchanged.
  return index <= 1 ? frm_.picP1TitleScroll(index) : frm_.picP2TitleScroll(index);
}

}  // namespace player::songinfo

namespace player {

songinfo::SongInfoPages& frmPlayer::SongInfo() {
  // Built on the first call and kept afterwards, so every page shares one state. The constructor
  // gives the tag editor the window adapter as both its panel and its lists.
  if (!songInfo_) songInfo_ = std::make_unique<songinfo::SongInfoPages>(*this);
  return *songInfo_;
}

}  // namespace player
