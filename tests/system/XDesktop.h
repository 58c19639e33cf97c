// A desktop of its own for a system test: an X server in memory (Xvfb) with
// a window manager (openbox), and the DJ's hands on it: real key presses
// and mouse clicks sent through the X server (xdotool, XTEST), and what the
// window manager says of the windows (xprop).
#pragma once
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

namespace system_test {

class XDesktop {
 public:
  XDesktop() = default;
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  // Starts the X server on a free display, then the window manager. False
  // with the reason when the X server cannot start; a window manager that
  // does not come up is a failure of the test, not a reason to skip it.
  bool StartServer(QString& why);
  void StartWindowManager();
  // The X server goes away under its programs, as `kill` ends it. There is
  // no display from then on: Display() is "".
  void StopServer();
  // ":n", for the programs shown on this desktop.
  QString Display() const { return display_; }
  int Width() const { return 1280; }
  int Height() const { return 1024; }

  // Key presses as xdotool names them ("ctrl+Right", "KP_1", "slash"), each
  // pressed and released in turn.
  void Keys(const QStringList& keys);
  // A key pressed and released while a modifier is held, the modifier let
  // go after the key as a hand does (xdotool's "ctrl+l" lets go of Ctrl
  // first, and a key that acts on its release would then see no Ctrl).
  void Chord(const QString& modifier, const QString& key);
  // The same with `count` presses of the key `seconds` apart, as one run of
  // xdotool: the X server gets them in time whatever the load,
  // where a tool started for each press may start late.
  void Taps(const QString& modifier, const QString& key, int count, double seconds);
  // A key held down, its repeats coming as the X server makes them, until
  // it is let go.
  void Hold(const QString& key);
  void LetGo(const QString& key);
  // A left click at a point of the screen.
  void Click(int x, int y);

  // The visible top-level window of that exact title, or "" when none shows.
  QString Window(const QString& title);
  // The pop-up window (a drop-down list, a menu) a program shows now, or ""
  // when none shows: a visible window of the program's class that the
  // window manager does not manage.
  QString PopUp(const QString& program);
  // Where a window's top left corner is on the screen.
  QPoint Position(const QString& window) { return Geometry(window).topLeft(); }
  // Where a window is on the screen, as the X server has it.
  QRect Geometry(const QString& window);
  // The window that has the keyboard.
  QString ActiveWindow();
  // The managed windows from the bottom of the stack to its top.
  QStringList Stacking();
  // The whole screen as a picture (ImageMagick's import), for a failure.
  void Screenshot(const QString& path);

 private:
  // Runs a tool on this desktop and returns what it printed; a tool that
  // fails or hangs fails the test.
  QString Run(const QString& program, const QStringList& arguments);

  std::unique_ptr<QProcess> server_, windowManager_;
  QString display_;
};

}  // namespace system_test
