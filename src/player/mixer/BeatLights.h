// The beat lights: per deck a column of four lamps (picBeatLights 0 deck 1,
// 1 deck 2) that lights one row per beat, top row first, while the deck plays
// with a tapped beat. A light's state is the picture of imgTimerPics it
// shows: 18 off, 19 to 22 the lit row. Each deck's beat timer (TimerBeatP1,
// TimerBeatP2) ticks once per beat; only the BPM tap sets its interval.
#pragma once

namespace platform {
class Timer;
}

namespace player {
class frmPlayer;
}

namespace player::mixer {

constexpr int kBeatOff = 18;    // all lamps dark
constexpr int kBeatFirst = 19;  // the top row lit; 20, 21, 22 the rows below

platform::Timer& BeatTimer(frmPlayer& frm, int deck);
// The picture number deck 1's or 2's light shows.
int BeatFrame(frmPlayer& frm, int deck);
void ShowBeatFrame(frmPlayer& frm, int deck, int frame);

// One step of the deck's light: 18 -> 19 -> 20 -> 21 -> 22 -> 19; it never
// returns to 18 by itself.
void AdvanceP1BeatLights(frmPlayer& frm);
void AdvanceP2BeatLights(frmPlayer& frm);

// The tick of the deck's beat timer: a step while the deck plays (its own
// channel open, the channel heard not paused) with its beat set; otherwise
// a lit light goes off, the beat flag is cleared and the timer stops.
void TimerBeatP1_Timer(frmPlayer& frm);
void TimerBeatP2_Timer(frmPlayer& frm);

// Both timers stopped, the deck's light given the other deck's step, both
// started again: from now on the two lights count the same beat, each deck
// at its own interval.
void AlignBeatLights(frmPlayer& frm, int deck);
// A deck that stops playing: a lit light goes to rest, its tapped beat
// dropped and its timer stopped; a light already at rest keeps its beat and
// timer.
void RestBeatLight(frmPlayer& frm, int deck);

// The lights' timers and their do-nothing mouse handlers.
void WireBeatLights(frmPlayer& frm);

}  // namespace player::mixer
