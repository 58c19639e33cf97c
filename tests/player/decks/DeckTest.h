// The real main window with its three sound engines on the manual output:
// real decoding of the committed songs, time moving only when a test
// renders. Songs are copied into the test's folder first, since a load
// writes the song's ID into its tag.
#pragma once
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "frame/startup/StartupVariables.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "platform/Timer.h"
#include "platform/controls/Drag.h"
#include "platform/listview/ListViewWidget.h"
#include "platform/sound/DecodedSong.h"
#include "platform/sound/Fsound.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"
#include "songs/SongIdentity.h"

// Texts print as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace player_test {

// List pages: the page that shows each list.
enum Page { kSearch = 0, kLibrary, kMostPlayed, kDJPlaylist, kAutoDJ, kRequests, kWatch, kNotes, kFavorites, kNewSongs, kIPod };

class DeckTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    modVariables::sSongINIPath = Profile(QStringLiteral("config/songs/"));
    QDir().mkpath(modVariables::sSongINIPath);
    ASSERT_TRUE(EnginesOnManualOutput());
    modVariables::iP1Volume = modVariables::iP2Volume = modVariables::iHPVolume = 255;
    // The sound-device window's faders: the load's crossfader applies them.
    modVariables::iP1Fader = modVariables::iP2Fader = 255;
    frm = &Load();
    // The Auto-DJ's own tick would start a cross-fade near a song's end in
    // tests that switch Auto-DJ on; its tests run that tick themselves.
    frm->findChild<platform::Timer*>(QStringLiteral("TimerAutoDJ"))->setEnabled(false);
    // Every queued message, deck messages included (the ticker shows only its own).
    frame::SetMessageSink([this](const frame::MessageRow& row) { messages.push_back(row); });
    QDir().mkpath(TempFolder());
  }
  void TearDown() override {
    frame::SetMessageSink(nullptr);
    for (sound::SoundEngine* engine : Engines()) engine->Close();
    PlayerTest::TearDown();
  }

  static std::vector<sound::SoundEngine*> Engines() {
    return {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()};
  }

  // Each output on a sound device of its own: the headphones cue a deck only so.
  static void OwnDevices() {
    modVariables::iP1Device = 1;
    modVariables::iP2Device = 2;
    modVariables::iHPDevice = 3;
  }

  // A copy of fixture sound/<name> in the test's folder, named `as`.
  QString Song(const QString& name, const QString& as = {}) {
    const QString path = TempFolder() + (as.isEmpty() ? name : as);
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(Fixture("sound/" + name), path)) << name.toStdString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }

  // Gives `path` its song ID and sets keys of its per-song INI.
  static void SongKeys(const QString& path, const std::vector<std::array<QString, 3>>& keys) {
    const QString id = songs::GetSongFileID(path);
    ASSERT_FALSE(id.isEmpty());
    for (const auto& [section, key, value] : keys) modINIMod::WriteINI(section, key, value, songs::SongINIFile(id));
  }

  // Appends a song row (numbered, the path under "Filename") and returns its number.
  static int AddRow(controls::ListView& list, const QString& path, const QString& title = QStringLiteral("Song")) {
    const int n = list.ListItems.Count() + 1;
    controls::ListItem item = list.ListItems.Add(QString::number(n));
    item.setSubItems(2, title);
    item.setSubItems(list.ColumnHeaders.Count() - 1, path);
    return n;
  }
  static void Select(controls::ListView& list, int row) { list.setSelectedItem(list.ListItems(row)); }

  // Drags `list` (its selected row) onto `target` through the platform's
  // in-process drag; whether the target took it.
  static bool Drop(controls::ListView& list, QWidget& target) {
    controls::DragSource source;
    source.Control = list.View();
    controls::DragPayload payload(source);
    return controls::SimulateDrop(&target, payload, QPoint(2, 2));
  }

  // Real mouse events, as the window system delivers them.
  static void Mouse(QWidget& widget, QEvent::Type type, Qt::MouseButtons held) {
    const QPointF at(1, 1);
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
  static void Click(QWidget& widget) {
    Mouse(widget, QEvent::MouseButtonPress, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, Qt::NoButton);
  }
  static void DoubleClick(QWidget& widget) {
    Click(widget);
    Mouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, Qt::NoButton);
  }

  std::vector<QString> MessageTexts(const QString& type = QStringLiteral("Simple")) const {
    std::vector<QString> texts;
    for (const auto& m : messages)
      if (m.Type == type) texts.push_back(m.Message);
    return texts;
  }

  // The picture number a control of picPLMenu shows.
  int ButtonPicture(int index) const { return frm->picPLMenu()(index).Picture().Number(); }
  // The five digits of a LED group as text, "mmsst".
  QString Digits(int first) const {
    QString text;
    for (int box : {0, 1, 3, 4, 5}) text += QString::number(frm->picDigit(first + box).Picture().Number() - 1);
    return text;
  }
  QString BPMDigits(int deck) const {
    QString text;
    for (int i = 0; i < 4; ++i) text += QString::number(frm->picBPMDigit((deck - 1) * 4 + i).Picture().Number() - 1);
    return text;
  }

  static sound::SoundEngine& Engine(int output) { return *Engines()[output - 1]; }

  // Waits until a song image (as the decks open it: all but its spare byte)
  // is decoded to its end, so that rendering never waits for the decoder.
  static void WaitDecoded(const QByteArray& image) {
    int error = 0;
    auto song = sound::DecodedSong::Of(image, 0, image.size() - 1, &error);
    while (song && !song->Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The next `ms` of an output's sound (stereo, interleaved).
  static std::vector<float> RenderMs(int output, double ms) {
    return Engine(output).Render(int(std::lround(ms * 44.1)));
  }
  static float Peak(const std::vector<float>& pcm) {
    float peak = 0;
    for (float v : pcm) peak = std::max(peak, std::fabs(v));
    return peak;
  }
  // The stream's position in ms, as the engine reports it.
  static int Time(int output, qint32 stream) { return Engine(output).Stream_GetTime(stream); }
  static bool Paused(int output, qint32 channel) { return Engine(output).GetPaused(channel); }

  // A key event on a list, as the window system delivers it (an X11
  // auto-repeat comes as a release and a press, both marked as repeats).
  static void Key(controls::ListView& list, QEvent::Type type, Qt::Key key, bool autoRepeat = false,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(list.View(), &event);
  }
  // A key held down through `repeats` auto-repeats, then let go.
  static void HoldKey(controls::ListView& list, Qt::Key key, int repeats) {
    Key(list, QEvent::KeyPress, key);
    for (int i = 0; i < repeats; ++i) {
      Key(list, QEvent::KeyRelease, key, true);
      Key(list, QEvent::KeyPress, key, true);
    }
    Key(list, QEvent::KeyRelease, key);
  }

  player::frmPlayer* frm = nullptr;
  std::vector<frame::MessageRow> messages;
};

}  // namespace player_test
