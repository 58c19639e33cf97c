// What the Auto-DJ's switch, its 400 ms tick, the fast tick's hand-over and
// the next-song step share besides the options: the hand-started fade, the
// ticker notice every Auto-DJ message goes out as, the kinds of list the
// Auto-DJ can be bound to, and the switch-off.
#pragma once
#include <QString>

#include "player/autodj/AutoDJOptions.h"
#include "player/autodj/CrossfadeFlags.h"
#include "player/window/PlayerVariables.h"

namespace controls {
class ListView;
}
namespace platform {
class Timer;
}

namespace modVariables {

// The running cross-fade was started by hand (the FX menu's "Crossfade to
// Player N"), and the outgoing song's remaining whole seconds at which that
// fade starts the incoming deck.
extern bool bAutoDJFadeStart;
extern int iAutoDJFadeStep;
// The deck an Auto-Fade fades out (1, 2; frmPlayer::bAutoFade says one
// runs) and its volume when the fade began, which it gets back at the end.
extern int iAutoFadePlayer;
extern int iAutoFadeOrigVol;
// The Auto-DJ button's blink runs towards its last frame.
extern bool bAutoDJPicUp;

}  // namespace modVariables

namespace player::autodj {

// The remaining whole seconds of deck 1's or 2's song: length and position
// are each rounded to whole seconds (halves away from zero) first.
long RemainingSeconds(frmPlayer& frm, int deck);

// A blinking critical ticker message, as every Auto-DJ message is shown.
void AutoDJNotice(const QString& text);

// The bound list as the Auto-DJ sees it: the name it shows the DJ and
// whether the Auto-DJ takes its rows away (and refills it).
struct SourceKind {
  QString display;
  bool consumable;
};
// Classifies lvwAutoDJSource by its control name; a list outside the known
// ones (a favourites section, the iPod) is first replaced by the Auto-DJ list.
SourceKind BindKnownSource(frmPlayer& frm);

// The Library's row `libraryRow` appended to `source`, numbered after its
// last row, red (and the list redrawn) when the song was played this session.
void AppendLibraryRow(frmPlayer& frm, controls::ListView& source, int libraryRow, const QString& file);

// The window's 400 ms Auto-DJ timer (TimerAutoDJ.cpp), made with the
// window's other timers: its tick (TimerAutoDJ_Timer) does nothing while
// the window loads.
void CreateTimerAutoDJ(frmPlayer& frm);
// That timer, once made.
platform::Timer& TimerAutoDJ(frmPlayer& frm);
// The tick: a running Auto-Fade first (also with Auto-DJ off), then, while
// Auto-DJ is on, the button's blink, the headphone warnings, the start of a
// cross-fade near the playing song's end, and one crossfader step with the
// start of the incoming deck.
void TimerAutoDJ_Timer(frmPlayer& frm);

// Auto-DJ off (DisableAutoDJ.cpp): the fades it runs end, its panels
// close, the buttons show it off. The decks, the crossfader and the bound
// list stay as they are.
void DisableAutoDJ(frmPlayer& frm);

}  // namespace player::autodj
