// The event-log panel's three switches as the window's load leaves them.
#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "player/support/PlayerFixture.h"

namespace player_test {
namespace {

using LogOptionsTest = PlayerTest;

// Shown on the event-log panel with their captions and none of them
// ticked: an event then goes to the event list alone, neither to the event
// log file nor to the ticker.
TEST_F(LogOptionsTest, TheEventLogSwitchesStartUnticked) {
  player::frmPlayer& frm = Load();
  const char* captions[] = {"Log to file?", "Create message when events happen?", "Disable event tracking?"};
  for (int i = 0; i <= 2; ++i) {
    SCOPED_TRACE(i);
    controls::CheckBox& box = frm.chkLogOptions()(i);
    EXPECT_EQ(box.Caption(), QString::fromLatin1(captions[i]));
    EXPECT_EQ(box.Value(), controls::vbUnchecked);
    EXPECT_TRUE(box.isVisibleTo(&frm.picPLMenu()(149)));
  }
  QStringList ticker;
  frame::SetMessageSink([&](const frame::MessageRow& row) { ticker << row.Message; });
  modErrorHandling::LogEvent(QStringLiteral("After the load"));
  frame::SetMessageSink(nullptr);
  EXPECT_EQ(frm.lvwEventLog(2).ListItems(1).Text(), "After the load");
  EXPECT_FALSE(QString::fromUtf8(ReadFile(modErrorHandling::EventLogFile())).contains("After the load"));
  EXPECT_TRUE(ticker.isEmpty());
}

}  // namespace
}  // namespace player_test
