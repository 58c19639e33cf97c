// The tables every picture of the program is drawn from. Each row says what
// one numbered picture of an image list looks like: its size, a caption or a
// symbol, and whether it shows the pressed (active) look. The areas register
// the tables of the lists they use before the lists are shown:
//   pictures::AddRows("imgButtons", {Face(214, {66, 38}, Symbol::Headphones),
//                                    Face(215, {66, 38}, Symbol::Headphones, {}, true)});
// No picture comes from a file.
#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace pictures {

enum class Symbol {
  None,       // a plain face, with the caption if any
  Play, Pause, Cue, Stop,
  ArrowUp, ArrowDown, ArrowLeft, ArrowRight,
  Plus, Minus, Eject, Headphones, Power, Loop, Record,
  LedDigit,   // a seven-segment digit: Value 0-9, -1 blank
  LedColon,   // the colon between LED digits
  Lamp,       // a round indicator lamp, lit when Pressed
  Knob,       // a rotary knob: Value is the position, of Steps positions
  MeterBar,   // a level meter's lit bar: rows of lines, orange at the top, yellow below
  MeterMask,  // a level meter's AND mask: white inside its rounded frame, black outside
  MeterSkin,  // a level meter's frame, black inside (ORed over the masked bar)
  ScrollFrame,  // the list scroll bar's frame
  ScrollTrack,  // the list scroll bar's track: a blue groove on dark
  ScrollThumb,  // the list scroll bar's marker: a yellow line
  LedText,      // the caption in the LED colour on black (the clock's AM and PM)
  Tick,       // a check mark
  LockOpen, LockClosed,   // a padlock, open or shut
  Rewind, FastForward,    // two arrowheads pointing left, right
  Ticker,     // a message ticker's framed black panel: Value 0 with the
              // caption in large yellow letters, 1 bare, 2 with an arrowhead
              // at the left edge pointing left, 3 at the right pointing right
  Bracket,    // a connector joining a pop-up on its right to what opened it
  FaderTrack, // a slider's groove on dark: Value 0 a vertical pitch track
              // (centre mark at 56.6 of 116 rows), 1 the horizontal crossfader
              // track (centre mark at 55 of 111 columns)
  FaderKnob,  // a slider's cap; its grip line runs across its longer side
  Marker,     // a small triangle pointing down: Value 0 yellow, 1 blue
  LevelKnob,  // a volume knob with its level lit as an arc round its rim:
              // Value the position, of Steps positions
  VolumePanel,  // the volume chooser: four tabs down its left edge,
                // "Master", "P1", "P2", "HP"; Value the lit one (0-3)
  BeatLights, // a grey plate of two columns of four lamps: Value the lit
              // row, 1 (top) to 4 (bottom), both lamps of it yellow; 0 all dark
  Jog,        // a deck's jog wheel with its Cue and Play zones and Info corner:
              // Value bit 0 Cue pressed, bit 1 Play pressed, bit 2 the Info
              // corner on the left (deck 2), bit 3 an empty centre without
              // the keys; Steps the platter mark's turn (0-3)
  Menu,       // a pop-up menu: Caption holds its rows separated by "|", a
              // row starting with "*" is a title; Value is the row drawn
              // pressed (-1 none)
  FxPanel,    // an effect settings panel: Value 0 the peak with minus and
              // plus keys, 1 the brake choice, 2 the same with the manual
              // brake lit, 3 the armed automatic brake's notice
  QuestionBox,  // the question box's black card in its framed edge
  StandbyFace,  // the stand-by window: frame, top bar, deck names P1 and P2,
                // the return arrow and the framed message area
  AutoDJSettings,  // the Auto-DJ settings panel: its title, the titles of its
                   // rows beside the window's own boxes and its Ok key;
                   // Value 1 draws Ok pressed
  Logo,         // the product's name (the caption) on a dark band
  Stack,      // a column of buttons, one per "|"-separated part of the
              // caption, top to bottom; the one numbered Value (from 0) lit
};

struct PictureRow {
  int Number = 0;            // position in the list, from 1
  QSize Size;                // pixels
  Symbol Glyph = Symbol::None;
  QString Caption;           // text on the face, drawn below a symbol when both are given
  bool Pressed = false;      // the pressed or active look
  int Value = 0;             // LedDigit: the digit (-1 blank); Knob: the position
  int Steps = 0;             // Knob: how many positions the knob has
};

// The rows of each kind of picture.
PictureRow Face(int number, QSize size, Symbol glyph, const QString& caption = {},
                bool pressed = false);
PictureRow LedDigit(int number, QSize size, int digit);  // digit -1: blank
PictureRow Lamp(int number, QSize size, bool lit);
PictureRow Knob(int number, QSize size, int position, int steps);
PictureRow BeatLights(int number, QSize size, int litRow);

// Adds rows to the table `list` (creating it); a row replaces the row of the
// same number. Pictures already drawn from replaced rows are drawn again.
void AddRows(const QString& list, const std::vector<PictureRow>& rows);

// The row `number` of `list`, nullptr when there is none.
const PictureRow* FindRow(const QString& list, int number);

// How many pictures `list` holds: its highest number (the lists are
// numbered without gaps; a gap draws as an empty face of the list's size).
int RowCount(const QString& list);

// The names of the registered tables.
QStringList Tables();

// The picture `number` of `list` as drawn from its row (drawn once, then
// cached); a null pixmap when the list holds no such number.
QPixmap DrawnPicture(const QString& list, int number);

}  // namespace pictures
