/*
 * Wraps the tag editor's load and save in a busy guard and a waiting text, and refuses an Ogg song
 * that a deck holds. The busy flag lives in the window's SongInfoPages, and window events run
 * while the work is under way. A second press in that time finds the flag set and returns false
 * instead of starting a nested load or save.
 */
#include "player/songinfo/TagEditorLoad.h"

#include "frame/Messages.h"
#include "platform/Events.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {
namespace {

constexpr int kFields = 141, kStatus = 28, kTitle = 0;

// Runs `work` with the fields hidden behind `waiting`; false when another
// load or save is at work already.
template <class Work>
bool WithWaitingText(frmPlayer& frm, const QString& waiting, Work work) {
  bool& busy = frm.SongInfo().bTagEditorBusy;
  if (busy) return false;
  busy = true;
  frm.lblFXLabel(kStatus).setCaption(waiting);
  frm.picPLMenu()(kFields).hide();
  // Lets the waiting text and the hidden fields paint before the file is touched.
  platform::DoEvents();
  work();
  frm.picPLMenu()(kFields).show();
  platform::DoEvents();
  busy = false;
  return true;
}

}  // namespace

bool RefusedWhileOnADeck(frmPlayer& frm, const QString& sFilename) {
  // Compares the last four characters case-insensitively, so "song.OGG" counts; songs of any other
  // type are never refused.
  if (sFilename.right(4).toLower() != u".ogg") return false;
  if (sFilename != frm.DeckP1.sFilename && sFilename != frm.DeckP2.sFilename) return false;
  frame::AddNewMessage(QStringLiteral("Cannot edit information while loaded to any player!"), QStringLiteral("Simple"),
                       true, false, QStringLiteral("Crit"), 1, 5, true);
  return true;
}

void LoadNewMP3Info(frmPlayer& frm, const QString& sFilename) { frm.SongInfo().TagEditor.LoadNewMP3Info(sFilename); }

void SaveNewMP3Info(frmPlayer& frm, const QString& sFilename) { frm.SongInfo().TagEditor.SaveNewMP3Info(sFilename); }

bool FillTagEditor(frmPlayer& frm, const QString& sFilename) {
  if (!WithWaitingText(frm, QStringLiteral("Loading File Information..."), [&] { LoadNewMP3Info(frm, sFilename); }))
    return false;
  controls::TextBox& title = frm.txtMP3Info()(kTitle);
  // The Title field gets the focus only if it is enabled after the load.
  if (title.isEnabled()) title.setFocus();
  return true;
}

bool SaveTagEditor(frmPlayer& frm, const QString& sFilename) {
  return WithWaitingText(frm, QStringLiteral("Saving File Information..."), [&] { SaveNewMP3Info(frm, sFilename); });
}

}  // namespace player::songinfo
