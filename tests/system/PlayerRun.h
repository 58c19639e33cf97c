// The player as a DJ runs it: the built velmora-qx on the test's desktop,
// over a profile of its own in temporary folders (XDG_CONFIG_HOME,
// XDG_DATA_HOME and HOME point there), with songs made by sox, lame and
// oggenc, and the settings a DJ has after the first start: the one sound
// output used every time, so the player goes straight to its main window.
#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace system_test {

class XDesktop;

class PlayerRun {
 public:
  explicit PlayerRun(XDesktop& desktop);
  // A player still running is killed: a failed test leaves nothing behind.
  ~PlayerRun();
  PlayerRun(const PlayerRun&) = delete;
  PlayerRun& operator=(const PlayerRun&) = delete;

  // `seconds` of a tone, made by sox and encoded by lame (".mp3") or oggenc
  // (".ogg"), in the test's music folder. Its path.
  QString MakeSong(const QString& name, double seconds, int hertz);
  // The Library as the player keeps it: one row per song, titled by its name.
  void WriteLibrary(const QStringList& songs) { WriteList("fullplaylist.vlm", songs); }
  // Another list file of the profile's playlists folder, rows as the Library's.
  void WriteList(const QString& file, const QStringList& songs);
  // A file of the player's config folder, beside the global settings.
  void WriteConfigFile(const QString& file, const QByteArray& bytes);
  // A file of the profile folder ("../profiles.vlm" for the profile root's).
  void WriteProfileFile(const QString& path, const QByteArray& bytes);
  // A folder of the test's own, made if missing, ending in "/".
  QString TestFolder(const QString& name) const;
  // Where a file of the player's config folder is.
  QString ConfigPath(const QString& file) const;

  void Start();
  // Starts DJing on the sound-device window and waits until the window has
  // gone, the lists' load then running; false (a failure) when it stays.
  bool StartDJing();
  // Waits for the main window to show and to have the keyboard; its id.
  QString MainWindow();

  // The texts of the event-log file, oldest first.
  QStringList Events() const;
  // How many events begin with `start`.
  qsizetype Logged(const QString& start) const;
  // Waits until `count` events begin with `start`.
  bool WaitForEvents(const QString& start, qsizetype count, double seconds) const;

  bool WaitForExit(double seconds);
  // Ends the player at once with SIGKILL, as kill -9 or a power cut does:
  // nothing of it runs after. A later Start begins anew.
  void Kill();
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  int ExitCode() const { return process_.exitCode(); }
  // What the player printed, for a failure's message.
  QString Output();

  // A file of the profile, as it is now.
  QByteArray ProfileFile(const QString& path) const;
  // Where a file of the profile is.
  QString ProfilePath(const QString& path) const { return Profile() + path; }
  // The rows of a list file of the profile, each split at its TABs.
  std::vector<QStringList> ListRows(const QString& path) const;

 private:
  QString Profile() const;

  XDesktop& desktop_;
  QTemporaryDir root_;
  QProcess process_;
  QString window_;
  bool startedDJing_ = false;
};

}  // namespace system_test
