// The engine set: error texts, the spectrum copy and the re-initialisations
// that put each output's engine on its stored device.
#include <vector>

#include "AudioTest.h"
#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "platform/Folders.h"
#include "platform/VbError.h"

namespace audio_test {
namespace {

using modVariables::lngP1Channel;
using modVariables::lngP1Stream;

// Codes outside the table, such as 20 and -1, give "Unknown error". The texts for codes 1 and 2
// name each engine's own Init and Close functions. The shared codes read the same in engine 1 and
// engine 2.
TEST(FModErrorText, CodesOfEachEngine) {
  EXPECT_EQ(modFMod::FModErrorText(0), "No errors");
  EXPECT_EQ(modFMod::FModErrorText(12), "Not enough memory ");
  EXPECT_EQ(modFMod::FModErrorText(19), "An error occured trying to open the specified CD device");
  EXPECT_EQ(modFMod::FModErrorText(20), "Unknown error");
  EXPECT_EQ(modFMod::FModErrorText(-1), "Unknown error");
  EXPECT_EQ(modFMod::FModErrorText(1), "Cannot call this command after FSOUND_Init.  Call FSOUND_Close first.");
  EXPECT_EQ(modFMod2::FModErrorText(1), "Cannot call this command after FSOUND2_Init.  Call FSOUND2_Close first.");
  EXPECT_EQ(modFMod3::FModErrorText(2), "This command failed because FSOUND3_Init was not called");
  for (int code : {0, 3, 9, 14, 19, 20}) EXPECT_EQ(modFMod2::FModErrorText(code), modFMod::FModErrorText(code));
}

class EnginesTest : public AudioTest {
 protected:
  void WriteDevice(const QString& key, const QString& value) {
    modINIMod::WriteINI(QStringLiteral("SoundDevices"), key, value, frame::SoundConfigFile());
  }
  void WriteAllDevices(const QString& value) {
    for (const char* key : {"PADEVICENUM", "PBDEVICENUM", "HPDEVICENUM"}) WriteDevice(key, value);
  }
};

// At most 512 values are copied. A size of 301 fills all 301 elements; a size of 1000 fills the
// first 512 and leaves the other 488 at -1.
TEST_F(EnginesTest, SpectrumCopiesAsManyValuesAsFitUpTo512) {
  WriteAllDevices(QStringLiteral("1"));
  modFunctions::CloseAndInitFMOD1();  // FFT unit on
  for (size_t size : {size_t(1), size_t(301), size_t(1000)}) {
    std::vector<float> values(size, -1.0f);
    modFMod::GetSpectrum(values);
    const size_t copied = std::min<size_t>(size, 512);
    for (size_t i = 0; i < size; ++i) {
      if (i < copied)
        EXPECT_GE(values[i], 0.0f) << "size " << size << " element " << i;
      else
        EXPECT_EQ(values[i], -1.0f) << "size " << size << " element " << i;
    }
  }
}

// A closed engine leaves the array untouched, but an empty array raises VbError even then.
TEST_F(EnginesTest, SpectrumOfAClosedEngineLeavesTheArrayAndAnEmptyArrayFails) {
  std::vector<float> values(301, -1.0f);
  modFMod2::GetSpectrum(values);
  EXPECT_EQ(values, std::vector<float>(301, -1.0f));
  std::vector<float> none;
  EXPECT_THROW(modFMod2::GetSpectrum(none), platform::VbError);
}

// Each output reads its own key, and chosen lists the drivers in call order: PA 2, PB 1, HP 3. The
// stored device numbers follow the same values.
TEST_F(EnginesTest, ReinitialisationPutsEachOutputOnItsStoredDriver) {
  WriteDevice(QStringLiteral("PADEVICENUM"), QStringLiteral("2"));
  WriteDevice(QStringLiteral("PBDEVICENUM"), QStringLiteral("1"));
  WriteDevice(QStringLiteral("HPDEVICENUM"), QStringLiteral("3"));
  modFunctions::CloseAndInitFMOD1();
  modFunctions::CloseAndInitFMOD2();
  modFunctions::CloseAndInitHP();
  EXPECT_EQ(devices.chosen, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(modVariables::iP1Device, 2);
  EXPECT_EQ(modVariables::iP2Device, 1);
  EXPECT_EQ(modVariables::iHPDevice, 3);
  EXPECT_NE(modFMod3::Engine().DSP_GetSpectrum(), nullptr) << "running, FFT unit on";
  EXPECT_TRUE(modVariables::sErrorText.isEmpty());
}

// The fixture's JUSTLOG profile logs error 13 with its place instead of asking, and the output
// then falls back to driver 0.
TEST_F(EnginesTest, MissingDeviceNumberIsReportedThenRunsOnTheDefaultDriver) {
  WriteDevice(QStringLiteral("PADEVICENUM"), QStringLiteral("1"));
  modFunctions::CloseAndInitFMOD2();  // no PBDEVICENUM: "NULL"
  EXPECT_TRUE(modVariables::sErrorText.contains("ERROR NUM:13")) << modVariables::sErrorText.toStdString();
  EXPECT_TRUE(modVariables::sErrorText.contains("Form modFunctions in CloseAndInitFMOD2 function."));
  EXPECT_EQ(devices.chosen, std::vector<int>{0});
  EXPECT_EQ(modVariables::iP2Device, 0);
  EXPECT_NE(modFMod2::Engine().DSP_GetSpectrum(), nullptr) << "runs after Ignore";
}

TEST_F(EnginesTest, DeviceNumbersThatAreNoSixteenBitNumberAreReported) {
  // "40000" is above 32767, the largest signed 16-bit value, and "abc" and "" are not numbers.
  // sErrorText is cleared each round so that each value must produce its own report.
  for (const char* text : {"abc", "40000", ""}) {
    modVariables::sErrorText.clear();
    WriteDevice(QStringLiteral("HPDEVICENUM"), QString::fromLatin1(text));
    modFunctions::CloseAndInitHP();
    EXPECT_TRUE(modVariables::sErrorText.contains("CloseAndInitHP")) << text;
  }
}

// Reinitialising closes the output's open stream and sets its stream and channel handles to 0. A
// length of 0 for the old handle shows the stream no longer exists.
TEST_F(EnginesTest, ReinitialisationClosesTheOutputsStreamAndClearsItsHandles) {
  WriteAllDevices(QStringLiteral("1"));
  modFunctions::CloseAndInitFMOD1();
  sound::SoundEngine& engine = modFMod::Engine();
  lngP1Stream = engine.Stream_Open(platform::ProgramFolder() + "testdevice.wav",
                                  sound::FSOUND_NORMAL | sound::FSOUND_PROGRAMSOUND, 0, 0);
  ASSERT_NE(lngP1Stream, 0);
  lngP1Channel = engine.Stream_Play(sound::FSOUND_FREE, lngP1Stream);
  const qint32 stream = lngP1Stream;
  modFunctions::CloseAndInitFMOD1();
  EXPECT_EQ(lngP1Stream, 0);
  EXPECT_EQ(lngP1Channel, 0);
  EXPECT_EQ(engine.Stream_GetLengthMs(stream), 0) << "the old stream is gone";

  // With no stream open for player 2, reinitialising leaves its channel value as it is.
  modVariables::lngP2Channel = 7;  // no stream: the channel is left alone
  modFunctions::CloseAndInitFMOD2();
  EXPECT_EQ(modVariables::lngP2Channel, 7);
}

// Driver 2 fails for every output. Each output shows one OK-only box: both players share the same
// text, and the headphone output names "headphone".
TEST_F(EnginesTest, InitialisationFailuresNameTheOutput) {
  WriteAllDevices(QStringLiteral("2"));
  devices.failing = {2};
  const QString reason = QStringLiteral("\r\nError initializing output device.");
  dialogs.ExpectMsgBox("An error occured initializing device" + reason);
  dialogs.ExpectMsgBox("An error occured initializing device" + reason);
  dialogs.ExpectMsgBox("An error occured initializing headphone device" + reason);
  modFunctions::CloseAndInitFMOD1();
  modFunctions::CloseAndInitFMOD2();
  modFunctions::CloseAndInitHP();
  ASSERT_EQ(dialogs.Boxes().size(), 3u);
  EXPECT_EQ(dialogs.Boxes()[0].text, "An error occured initializing device" + reason);
  EXPECT_EQ(dialogs.Boxes()[1].text, dialogs.Boxes()[0].text);
  EXPECT_EQ(dialogs.Boxes()[0].style, platform::vbOKOnly);
  // The stored headphone device number stays 2 even though its engine could not start.
  EXPECT_EQ(modVariables::iHPDevice, 2);
  EXPECT_EQ(modFMod3::Engine().DSP_GetSpectrum(), nullptr) << "stays closed";
}

}  // namespace
}  // namespace audio_test
