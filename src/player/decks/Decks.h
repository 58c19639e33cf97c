// The decks' procedures of the main window: filling a deck's memory image,
// loading a song paused at its cue, stopping and emptying a deck, the
// selected song of a list, drops on the decks and the info corners.
// Procedures that can fail return whether they did their work (a caller
// stops on false and changes nothing more). A procedure lives in the file
// of its name unless its comment names another.
#pragma once
#include <QByteArray>
#include <QString>

namespace controls {
class ListView;
struct DragSource;
}  // namespace controls

namespace player {
class frmPlayer;
}

namespace player::decks {

// Reads the whole of `sFile` into the memory image of output `iPlayer` (1,
// 2, 3): the file's bytes and one 0 byte after them. False, reported, when
// the file cannot be read whole; the image is empty then. Other outputs:
// nothing, true. `read`, when not empty, is that image read already
// (ReadSongImage), taken instead of reading the file again.
bool GetFile2Bytes(frmPlayer& frm, const QString& sFile, int iPlayer, const QByteArray& read = {});
// GetFile2Bytes.cpp: the image of `sFile` as GetFile2Bytes reads it. A
// file that is no regular file, or cannot be read whole, throws.
QByteArray ReadSongImage(const QString& sFile);

// Opens `sFile` on deck `iPlayer` (1, 2) paused at `dblCueTime` ms (0: the
// deck's stored cue time), or, for 3, the song of the deck the headphones
// follow on the headphone engine, paused where that deck stands. True when
// the output holds the song paused at its cue. `image`, when not empty, is
// the deck's song read already (ReadSongImage): the file is not read again.
bool LoadCue(frmPlayer& frm, int iPlayer, const QString& sFile, double dblCueTime, const QByteArray& image = {});

// A song onto a deck from a list, a drop, a key or the Auto-DJ (the cue
// list and a loop open a deck's streams through LoadCue and LoadLoop,
// without these steps): checks the file and the deck, reads the song's
// identity, tags and default cue, loads it paused at its cue, arms the
// deck's effects, shows its title and BPM, and with `bRemove` takes
// the row out of the DJ Playlist, the Auto-DJ list or Requests when that
// list is shown. With `bHeadphone` the deck's song goes to the headphones.
// True when the song was loaded.
bool LoadSongByFilename(frmPlayer& frm, bool bPlayer1, const QString& sFile, bool bRemove,
                        bool bHeadphone = false);

// LoadSongByFilename.cpp: the list shown is one whose rows leave it when
// they are loaded: the DJ Playlist, the Auto-DJ list or Requests.
bool ShownListGivesUpRows(frmPlayer& frm);

// SelectedSong.cpp: the path in the "Filename" column of the selected row
// of the list shown; "" when no song list is shown, the Notes list is, or
// no row is selected.
QString GetSelectedFilename(frmPlayer& frm);
// Loads the selected row of `lvwList` into deck 1 (bPlayer1) or 2.
void LoadSong(frmPlayer& frm, bool bPlayer1, controls::ListView& lvwList, bool bRemove);

// PlayerDropped.cpp: a drop on a deck's control. Index: 0 or 142 deck 1, 1
// or 143 deck 2.
void PlayerDropped(frmPlayer& frm, int Index, const controls::DragSource& Source);
// Shows `button` of picPLMenu pressed for a moment: the spectrum timer puts
// its resting picture back 0.2 s later. A press that replaces one still
// pending puts the older button's resting picture back first.
void PressButton(frmPlayer& frm, int button, int pressedImage, int restImage);
// The spectrum timer's release of that button.
void ReleasePendingButton(frmPlayer& frm);

// Stops deck 1 or 2: nothing when it has no channel, or when it plays and
// `bForce` is false. The song stays loaded.
void StopPlayer1(frmPlayer& frm, bool bForce);
void StopPlayer2(frmPlayer& frm, bool bForce);
// Stops deck `iPlayer` (1, 2) even while it plays and empties it.
void UnloadPlayer(frmPlayer& frm, int iPlayer);

// StopPlayer.cpp: whether the deck is heard: its active channel (stream B
// while a loop sounds there, the headphones while they follow it) exists
// and is not paused.
bool IsPlayerPlaying(frmPlayer& frm, int deck);

// InfoLabels.cpp: a click on the deck's info corner queues the deck's song
// message.
void InfoClick(frmPlayer& frm, int deck);

// DeckFace.cpp: makes the decks' displays and hot spots and wires their
// events.
void BuildDeckFace(frmPlayer& frm);

}  // namespace player::decks
