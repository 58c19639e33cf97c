// The song-info pages put their song on the headphones themselves: the cue
// page and the loop page each open it there, paused at its start, in place
// of whatever the headphones held.
#pragma once
#include <QString>

namespace frame {
class Trap;
}

namespace player {
class frmPlayer;
}

namespace player::songinfo {

// Closes the headphones' stream, reads `sFilename` whole into their image
// and opens it on a paused channel. True when the headphones hold it; else
// they hold nothing. Nothing is said here: a page opens on a song the
// headphones cannot play without a word, and it is the loop pre-listen's
// Start that tells the DJ.
bool OpenSongOnHeadphones(frmPlayer& frm, const QString& sFilename, frame::Trap& t);

// The page's song playing on the headphones from where their stream stands:
// the paused channel resumed, or, once the song ran to its end and its
// channel is gone, played on a new one, at the headphones' volume.
void PlayOnHeadphones(frame::Trap& t);

}  // namespace player::songinfo
