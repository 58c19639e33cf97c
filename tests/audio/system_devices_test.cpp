// The system's device list: the silent output stands in only for a machine
// without a sound card, so one card is listed as exactly one device.
#include <gtest/gtest.h>

#include "audio/SoundDevices.h"

namespace audio_test {
namespace {

QStringList NoCard() { return {}; }
QStringList OneCard() { return {QStringLiteral("default")}; }
QStringList TwoCards() { return {QStringLiteral("default"), QStringLiteral("velmoranull")}; }

struct ListCase {
  QStringList (*cards)();
  QStringList listed;
};

TEST(SystemSoundDevices, ListTheSilentOutputOnlyWithoutACard) {
  const QString silent = audio::SystemSoundDevices::SilentOutputName();
  const ListCase cases[] = {
      {NoCard, {silent}},
      {OneCard, {QStringLiteral("default")}},
      {TwoCards, {QStringLiteral("default"), QStringLiteral("velmoranull")}},
  };
  for (const ListCase& c : cases) {
    audio::SystemSoundDevices devices(c.cards);
    EXPECT_EQ(devices.Names(), c.listed) << c.listed.join(", ").toStdString();
    EXPECT_EQ(devices.Names(), c.listed) << "asked again";
  }
}

}  // namespace
}  // namespace audio_test
