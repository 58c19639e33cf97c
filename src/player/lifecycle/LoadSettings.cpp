// The player settings read at load: each checked, some written back, a few
// logged. Values that do not fit their field raise "Overflow" to the load's
// trap; on Ignore the field keeps what it held.
#include <QCoreApplication>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListVariables.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/lifecycle/Load.h"
#include "player/settings/LockSetting.h"
#include "player/window/PlayerVariables.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::load {
namespace {

const QString kPlayerOptions = QStringLiteral("PLAYER OPTIONS");
const QString kAutoDJ = QStringLiteral("AUTODJ");

// Every read and write in this file goes through these two to the profile's settings file, except
// the MIX-UP-MAX and SHUTDOWNPC reads, which go to the global settings file.
QString Profile(const QString& section, const QString& key, const QString& fallback) {
  return modINIMod::ReadINI(section, key, fallback, frame::ProfileSettingsFile());
}
void WriteProfile(const QString& section, const QString& key, const QString& value) {
  modINIMod::WriteINI(section, key, value, frame::ProfileSettingsFile());
}

// Stores 20 in the file, the fade-time box and the variable together, so all three agree. The
// fade-play fallback calls it too, so a bad fade play also resets a good fade time.
void ResetFadeTime(frmPlayer& frm) {
  WriteProfile(kAutoDJ, QStringLiteral("FADETIME"), QStringLiteral("20"));
  frm.txtSongInfo(1).setText(QStringLiteral("20"));
  modVariables::iFadeTime = 20;
}

// A stored fade or play time: a number whose rounded value the 16-bit
// setting holds. A larger one (edited by hand, or saved before the panel
// refused them) would otherwise raise an overflow at every start.
bool UsableTime(const QString& text) {
  // Callers pass "NULL" as the fallback, so a missing key fails here before any number is parsed.
  return text != u"NULL" && IsNumeric(text) && FitsInteger(RoundAway(NumericValue(text)));
}

// The list a DJLIST value names, and the name it is stored under.
std::pair<controls::ListView*, QString> SourceList(frmPlayer& frm, const QString& value) {
  // Matched exactly, case included, against these names; the New Songs entry is the list at index
  // 0.
  const std::pair<const char*, controls::ListView*> lists[] = {
      {"lvwAutoDJList", &frm.lvwAutoDJList()}, {"lvwDJPlaylist", &frm.lvwDJPlaylist()},
      {"lvwRequests", &frm.lvwRequests()},     {"lvwMostPlayed", &frm.lvwMostPlayed()},
      {"lvwNewSongs", &frm.lvwNewSongs(0)},    {"lvwFull", &frm.lvwFull()},
      {"lvwWatchFLDR", &frm.lvwWatchFLDR()}};
  for (auto [name, list] : lists)
    if (value == QLatin1String(name)) return {list, QString::fromLatin1(name)};
  // A missing or unknown value falls back to the Auto-DJ list, and the caller writes this name
  // back, so the file then holds a valid one.
  return {&frm.lvwAutoDJList(), QStringLiteral("lvwAutoDJList")};
}

}  // namespace

void ReadPlayerOptions(frmPlayer& frm, frame::Trap& t) {
  t.step([] { modVariables::lngLockPlayers = settings::LockSetting(Profile(kPlayerOptions, QStringLiteral("LOCK PLAYERS"), QStringLiteral("Never"))); });
  t.step([] { modVariables::lngUnlockPlayers = settings::LockSetting(Profile(kPlayerOptions, QStringLiteral("UNLOCK PLAYERS"), QStringLiteral("Never"))); });
  t.step([] {
    // Only "yes" in any case turns help on; "No", "True" or an empty value turns it off.
    modVariables::bRandomHelp = Profile(kPlayerOptions, QStringLiteral("RANDOM HELP"), QStringLiteral("Yes")).toUpper() == u"YES";
  });
  t.step([] {
    QString value = modINIMod::ReadINI(QStringLiteral("PLAYLIST SETTINGS"), QStringLiteral("MIX-UP-MAX"),
                                       QStringLiteral("1000"), frame::GlobalSettingsFile());
    // A non-numeric value, such as "abc" or an empty one, is taken as 1000.
    if (!IsNumeric(value)) value = QStringLiteral("1000");
    modVariables::lngMixUpMax = ToLong(RoundAway(NumericValue(value)));
  });
  // A separate step after the read: if the read trapped and was ignored, the previous value of
  // lngMixUpMax is logged.
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Mix up list max: ") + QString::number(modVariables::lngMixUpMax)); });
  // Shared by the next three steps. If its read fails it stays empty, so the box is unchecked and
  // the log shows an empty option.
  QString shutdown;
  t.step([&] {
    shutdown = modINIMod::ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SHUTDOWNPC"), QStringLiteral("False"),
                                  frame::GlobalSettingsFile());
  });
  t.step([&] { frm.chkShutdownPC->setValue(shutdown.toUpper() == u"TRUE" ? controls::vbChecked : controls::vbUnchecked); });
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Shut down PC option: ") + shutdown); });
}

void ShowVersionAndProfile(frmPlayer& frm, frame::Trap& t) {
  const QStringList version = QCoreApplication::applicationVersion().split(QChar('.'));
  const QString majorMinor = version.value(0, QStringLiteral("0")) + QChar('.') + version.value(1, QStringLiteral("0"));
  t.step([&] { frm.lblVer->setCaption(QChar('v') + majorMinor); });
  t.step([&] { frm.lblLocationProfile->setCaption(QStringLiteral("@ ") + modVariables::sProfileName); });
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Applicaiton version: ") + majorMinor); });
}

// A fall speed above 3 is not offered and becomes 2.
void ReadSpectrumFall(frmPlayer& frm, frame::Trap& t) {
  t.step([&] {
    const QString value = Profile(kPlayerOptions, QStringLiteral("SPECTRUMFALL"), QStringLiteral("2"));
    // Set to 2 before the numeric check, so "abc" leaves 2; "5" becomes 2, "3" stays 3 and "0"
    // stays 0.
    frm.iMeterMode = 2;
    if (!IsNumeric(value)) return;
    const int mode = ToInteger(RoundEven(NumericValue(value)));
    // A step below 1 is kept as read, so that power-down writes it back as
    // it was; the meters fall by 2 while it is so (MeterFallStep).
    frm.iMeterMode = mode > 3 ? 2 : mode;
  });
}

void ReadAutoDJSettings(frmPlayer& frm, frame::Trap& t) {
  t.step([&] {
    const QString fade = Profile(kAutoDJ, QStringLiteral("FADETIME"), QStringLiteral("NULL"));
    if (UsableTime(fade)) {
      modVariables::iFadeTime = ToInteger(RoundAway(NumericValue(fade)));
      // The box shows the text as stored, not the rounded number held in iFadeTime.
      frm.txtSongInfo(1).setText(fade);
    } else {
      ResetFadeTime(frm);
    }
  });
  t.step([&] {
    const QString play = Profile(kAutoDJ, QStringLiteral("FADEPLAY"), QStringLiteral("NULL"));
    // Fade play must be below the fade time the previous step settled. With fade 20, play 25
    // fails; with fade 8, play 5 passes but play 10 fails.
    if (UsableTime(play) && RoundAway(NumericValue(play)) < modVariables::iFadeTime) {
      modVariables::iFadePlay = ToInteger(RoundAway(NumericValue(play)));
      frm.txtSongInfo(2).setText(play);
      return;
    }
    // Both are reset together to 20 and 10, so play stays below fade even when the stored fade
    // time was valid.
    ResetFadeTime(frm);
    WriteProfile(kAutoDJ, QStringLiteral("FADEPLAY"), QStringLiteral("10"));
    frm.txtSongInfo(2).setText(QStringLiteral("10"));
    modVariables::iFadePlay = 10;
  });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Auto DJ Fade: ") + QString::number(modVariables::iFadeTime)); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Auto DJ Fade Play: ") + QString::number(modVariables::iFadePlay)); });
  t.step([&] {
    const auto [list, name] = SourceList(frm, Profile(kAutoDJ, QStringLiteral("DJLIST"), QStringLiteral("NULL")));
    modVariables::lvwAutoDJSource = list;
    WriteProfile(kAutoDJ, QStringLiteral("DJLIST"), name);
  });
  t.step([&] {
    const QString stats = Profile(kAutoDJ, QStringLiteral("LOGSTATS"), QStringLiteral("NULL")).toUpper();
    // The value is read upper-cased. A missing key is written as TRUE and turns logging on, and
    // "true" stays as stored. Anything else, such as "yes", is rewritten as False and turns
    // logging off.
    if (stats == u"NULL") WriteProfile(kAutoDJ, QStringLiteral("LOGSTATS"), QStringLiteral("TRUE"));
    const bool on = stats == u"NULL" || stats == u"TRUE";
    if (!on) WriteProfile(kAutoDJ, QStringLiteral("LOGSTATS"), QStringLiteral("False"));
    modVariables::bAutoDJLogStats = on;
    frm.chkAutoLogStats->setValue(on ? controls::vbChecked : controls::vbUnchecked);
  });
  // Logs the variable, not the read text, so a trapped read logs the value it held before.
  t.step([] {
    modErrorHandling::LogEvent(QStringLiteral("Auto DJ Log Stats: ") +
                               (modVariables::bAutoDJLogStats ? QStringLiteral("True") : QStringLiteral("False")));
  });
}

}  // namespace player::load
