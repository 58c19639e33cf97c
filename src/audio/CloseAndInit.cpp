// Putting each output's engine on its stored device for playing songs.
#include <QRegularExpression>
#include <cmath>

#include "audio/Engines.h"
#include "audio/SoundDevices.h"
#include "audio/SoundOutputs.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"

namespace {

// A stored number as a 16-bit whole number: decimal text, rounded half to
// even; anything else (the "NULL" default) fails.
qint16 toInteger16(const QString& text) {
  // Accepts an optional sign and digits with at most one point, a leading point allowed (" -7",
  // "3.", ".5"), with spaces around; exponents, hex and words such as "NULL" fail the match.
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
  if (!number.match(text).hasMatch())
    throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  // With the default rounding mode this rounds half to even: "2.5" gives 2, "3.5" gives 4.
  const double value = std::nearbyint(text.trimmed().toDouble());
  // The range is checked on the double before the cast, so "40000" throws Overflow instead of
  // wrapping.
  if (value < -32768 || value > 32767) throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow"));
  return static_cast<qint16>(value);
}

// Runs every step under one Trap named after the calling procedure. The stream is closed before
// the engine, and the driver is chosen while the engine is closed and before Init reads it.
void closeAndInit(const audio::SoundOutput& output, const QString& procedure, const QString& failureHead) {
  frame::Trap t{QStringLiteral("modFunctions"), procedure};
  sound::SoundEngine& engine = output.engine();
  t.step([&] { audio::CloseOutputStream(output); });
  t.step([&] { engine.Close(); });
  t.step([&] {
    output.device = toInteger16(modINIMod::ReadINI(QStringLiteral("SoundDevices"), output.deviceKey,
                                                   QStringLiteral("NULL"), frame::SoundConfigFile()));
  });
  t.step([&] { audio::soundDevices().SelectDriver(engine, output.device); });
  t.step([&] { engine.SetBufferSize(100); });
  bool running = false;
  t.step([&] { running = engine.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX); });
  t.step([&] {
    // Only a failed Init shows the message: the heading, a line break, then the output's own
    // engine error text.
    if (!running) platform::dialogs().MsgBox(failureHead + "\r\n" + output.errorText(engine.GetError()));
  });
  t.step([&] { engine.DSP_SetActive(engine.DSP_GetFFTUnit(), true); });
}

}  // namespace

namespace modFunctions {

void CloseAndInitFMOD1() {
  closeAndInit(audio::Deck1(), QStringLiteral("CloseAndInitFMOD1"), QStringLiteral("An error occured initializing device"));
}

void CloseAndInitFMOD2() {
  closeAndInit(audio::Deck2(), QStringLiteral("CloseAndInitFMOD2"), QStringLiteral("An error occured initializing device"));
}

void CloseAndInitHP() {
  closeAndInit(audio::Headphones(), QStringLiteral("CloseAndInitHP"),
               QStringLiteral("An error occured initializing headphone device"));
}

}  // namespace modFunctions
