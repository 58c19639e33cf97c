/*
 * Checks the path an event takes through modErrorHandling::LogEvent: before a view is installed
 * each event is buffered in sStartupEvents, newest first, as "text|time\r\n". Installing the view
 * replays that buffer into the list, again newest first, and sets bEventLogReady. After that each
 * event goes to the top of the list, and may also go to a log file or a ticker message, as the
 * view's check boxes choose. Installing nullptr returns to buffering.
 */
#include <QDir>
#include <vector>

#include "frame/ErrorReporter.h"
#include "frame/EventLogView.h"
#include "frame/Messages.h"
#include "frame/modVariables.h"
#include "platform/Folders.h"
#include "support/VelmoraTest.h"

namespace {

// The main window's event list and its three check boxes.
class FakeEventList final : public frame::EventLogView {
 public:
  // One list row; the defaulted equality lets EXPECT_EQ compare whole row vectors against an
  // expected list.
  struct Row {
    QString text, time;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  bool logToFile = false, createMessages = false, trackingDisabled = false;

  int RowCount() const override { return static_cast<int>(rows.size()); }
  void Clear() override { rows.clear(); }
  // Inserting at the front keeps rows[0] as the newest event, as the real list shows it.
  void InsertRowAtTop(const QString& text, const QString& time) override { rows.insert(rows.begin(), {text, time}); }
  void AppendRow(const QString& text, const QString& time) override { rows.push_back({text, time}); }
  bool LogToFile() const override { return logToFile; }
  bool CreateMessages() const override { return createMessages; }
  bool TrackingDisabled() const override { return trackingDisabled; }
};

class EventLogTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    // Every expected time is this 21:05:09 moved on by clock.Advance; for example, Advance(2)
    // gives 21:05:11.
    clock.SetNow(QDateTime(QDate(2026, 3, 7), QTime(21, 5, 9)));
    // The session stamp becomes the log file's name, 3-7-2026.log.
    modErrorHandling::sSessionStamp = "3-7-2026";
    // With the base path in the temp folder, the profile log lives under
    // TempFolder()/logs/events/vlm.
    modVariables::sBasePath = TempFolder();
  }
  QString profileLog() const { return TempFolder() + "logs/events/vlm/3-7-2026.log"; }
  FakeEventList list;
};

TEST_F(EventLogTest, StartupEventsAreBufferedAndShownNewestFirst) {
  modErrorHandling::LogEvent("Profile chosen");
  clock.Advance(2);
  modErrorHandling::LogEvent("Sound ready | deck 1");
  // The second event's own " | " survives: the expected rows below show its text kept whole, with
  // only the final field taken as the time.
  EXPECT_EQ(modVariables::sStartupEvents, "Sound ready | deck 1|21:05:11\r\nProfile chosen|21:05:09\r\n");

  list.logToFile = list.createMessages = true;
  // The profile folder exists and both boxes are on, yet the replay writes no file line and no
  // ticker message.
  QDir().mkpath(TempFolder() + "logs/events/vlm");
  frame::InstallEventLogView(&list);
  EXPECT_TRUE(modVariables::bEventLogReady);
  const std::vector<FakeEventList::Row> expected = {{"Sound ready | deck 1", "21:05:11"},
                                                    {"Profile chosen", "21:05:09"}};
  EXPECT_EQ(list.rows, expected);
  EXPECT_FALSE(QFile::exists(profileLog())) << "buffered events reach no file";
  EXPECT_TRUE(frame::PendingMessages().empty()) << "nor the ticker";
}

TEST_F(EventLogTest, AnEventGoesFirstInTheListAndByDefaultNowhereElse) {
  frame::InstallEventLogView(&list);
  modErrorHandling::LogEvent("one");
  // 61 seconds on from 21:05:09 gives 21:06:10.
  clock.Advance(61);
  modErrorHandling::LogEvent("two");
  const std::vector<FakeEventList::Row> expected = {{"two", "21:06:10"}, {"one", "21:05:09"}};
  EXPECT_EQ(list.rows, expected);
  EXPECT_FALSE(QFile::exists(profileLog()));
  // With logToFile off, neither the profile log nor the fallback file in the config folder is
  // created.
  EXPECT_FALSE(QFile::exists(platform::ConfigFolder() + "3-7-2026.log"));
  EXPECT_TRUE(frame::PendingMessages().empty());
}

TEST_F(EventLogTest, TheListClearsItselfPast1000Rows) {
  frame::InstallEventLogView(&list);
  // With 1001 rows the list is cleared before the insert, which leaves only the new row; with
  // exactly 1000 rows it is not cleared, so it grows to 1001.
  list.rows.assign(1001, {"old", "00:00:00"});
  modErrorHandling::LogEvent("new");
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].text, "new");
  list.rows.assign(1000, {"old", "00:00:00"});
  modErrorHandling::LogEvent("new");
  EXPECT_EQ(list.rows.size(), 1001u);
}

TEST_F(EventLogTest, DisabledTrackingChangesNothing) {
  frame::InstallEventLogView(&list);
  // The flags are set after the install: a disabled list overrides the file and ticker boxes, and
  // the event is not buffered either.
  list.trackingDisabled = list.logToFile = list.createMessages = true;
  modErrorHandling::LogEvent("ignored");
  EXPECT_TRUE(list.rows.empty());
  EXPECT_TRUE(modVariables::sStartupEvents.isEmpty());
  EXPECT_FALSE(QFile::exists(platform::ConfigFolder() + "3-7-2026.log"));
  EXPECT_TRUE(frame::PendingMessages().empty());
}

// With no profile folder the line falls back to the config folder. Once the folder exists, lines
// go to the profile log. CR, LF and tab each become a space, so "second\r\nline\tx" is written as
// "second  line x".
TEST_F(EventLogTest, FileLinesGoToTheProfileOrElseTheConfigFolder) {
  frame::InstallEventLogView(&list);
  list.logToFile = true;
  modErrorHandling::LogEvent("Saved new song info for: /music/a.mp3");
  EXPECT_EQ(ReadFile(platform::ConfigFolder() + "3-7-2026.log"),
            "3/7/2026 9:05:09 PM\t\tEvent:Saved new song info for: /music/a.mp3\r\n");

  QDir().mkpath(TempFolder() + "logs/events/vlm");
  modErrorHandling::LogEvent("first");
  modErrorHandling::LogEvent("second\r\nline\tx");
  EXPECT_EQ(ReadFile(profileLog()),
            "3/7/2026 9:05:09 PM\t\tEvent:first\r\n3/7/2026 9:05:09 PM\t\tEvent:second  line x\r\n");
}

TEST_F(EventLogTest, AnUnwritableFileIsSkippedQuietly) {
  frame::InstallEventLogView(&list);
  list.logToFile = true;
  // A folder where the log file should be makes the write fail; the event still reaches the list.
  QDir().mkpath(TempFolder() + "logs/events/vlm/3-7-2026.log");  // a folder in the file's place
  modErrorHandling::LogEvent("still listed");
  EXPECT_EQ(list.rows.size(), 1u);
}

TEST_F(EventLogTest, TickerMessagesBlinkAsCriticalSimpleMessages) {
  frame::InstallEventLogView(&list);
  list.createMessages = true;
  modErrorHandling::LogEvent("Deck 1 loaded");
  ASSERT_EQ(frame::PendingMessages().size(), 1u);
  const frame::MessageRow& m = frame::PendingMessages()[0];
  EXPECT_EQ(m.Message, "Deck 1 loaded");
  EXPECT_EQ(m.Type, "Simple");
  EXPECT_TRUE(m.Alignment);
  EXPECT_FALSE(m.Clickable);
  EXPECT_EQ(m.SubType, "Crit");
  EXPECT_EQ(m.Priority, 1);
  EXPECT_EQ(m.WaitTime, 5);
  EXPECT_TRUE(m.Blink);
}

TEST_F(EventLogTest, RemovingTheListBuffersAgain) {
  frame::InstallEventLogView(&list);
  // Removing the view clears bEventLogReady, so the next event is buffered and the old list is
  // left untouched.
  frame::InstallEventLogView(nullptr);
  EXPECT_FALSE(modVariables::bEventLogReady);
  modErrorHandling::LogEvent("after close");
  EXPECT_TRUE(list.rows.empty());
  EXPECT_EQ(modVariables::sStartupEvents, "after close|21:05:09\r\n");
}

}  // namespace
