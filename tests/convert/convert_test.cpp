// The converter tool: its window, reached through its buttons, turning the
// entry edition's Most Played list into the main edition's file.
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "convert/clsLumo_MP_To_QX_MP.h"
#include "convert/frmMain.h"
#include "lists/PlaylistFile.h"
#include "platform/DialogInk.h"
#include "platform/controls/VbColor.h"
#include "support/VelmoraTest.h"

namespace convert {
namespace {

class ConvertTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    frm = std::make_unique<frmMain>();
    frm->show();
    Click(frm->cmdLumoMP2QXMP);
  }
  void TearDown() override {
    frm.reset();
    VelmoraTest::TearDown();
  }

  static void Click(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton); }
  // Types the two paths into their boxes.
  void TypePaths(const QString& source, const QString& dest) {
    for (int index : {0, 1}) {
      controls::TextBox& box = frm->txtPath(index);
      box.selectAll();
      QTest::keyClick(&box, Qt::Key_Delete);
      QTest::keyClicks(&box, index == 0 ? source : dest);
    }
  }
  // Types the two paths and presses Go.
  void Go(const QString& source, const QString& dest) {
    TypePaths(source, dest);
    Click(frm->cmdGo);
  }
  QStringList DetailLines() const { return frm->txtDetails.Text().split('\n'); }

  std::unique_ptr<frmMain> frm;
};

TEST_F(ConvertTest, TheMappingAddsWhatTheMainEditionKeeps) {
  EXPECT_EQ(QxMostPlayedRecord({"A", "B", "4:01", "7", "D:\\x.mp3"}),
            "\"0.0\",\"A\",\"B\",\"4:01\",\"N/A\",\"7\",\"N/A\",\"D:\\x.mp3\"\r\n");
  // Quotes go back to CHR(34), in a path too; a line break can never
  // split the record.
  EXPECT_EQ(QxMostPlayedRecord({"Say \"Hi\"", "The \"Q\"", "3:25", "12", "/m/\"a\".mp3"}),
            "\"0.0\",\"Say CHR(34)HiCHR(34)\",\"The CHR(34)QCHR(34)\",\"3:25\",\"N/A\",\"12\",\"N/A\",\"/m/CHR(34)aCHR(34).mp3\"\r\n");
  EXPECT_EQ(QxMostPlayedRecord({"Two\r\nlines", "B", "1:00", "1", "/m/b.mp3"}).count("\r\n"), 1);
}

TEST_F(ConvertTest, AThousandSongsGiveTheFileWrittenByHandFromTheMapping) {
  const QString source = CopyFixture("convert/lumo_mostplayed_1000.vlm", TempFolder() + "lumo.vlm");
  const QString dest = TempFolder() + "MostPlayed.vlm";
  Go(source, dest);
  EXPECT_EQ(ReadFile(dest), ReadFile(Fixture("convert/qx_mostplayed_1000.vlm")));
  EXPECT_EQ(frm->lvwLumoMostPlayed.ListItems.Count(), 1000);
  EXPECT_EQ(frm->progStatus.value(), frm->progStatus.maximum());
  EXPECT_EQ(DetailLines().size(), 1001);
  EXPECT_EQ(DetailLines().last(), "Details...");
}

TEST_F(ConvertTest, EachSongGetsADetailsLineNewestOnTop) {
  const QString source = WriteFile("lumo.vlm",
                                   "\"Song\",\"Band\",\"3:25\",\"12\",\"/m/1.mp3\"\r\n"
                                   "\"Say CHR(34)Hi\",\"B\",\"4:01\",\"7\",\"/m/2.mp3\"\r\n"
                                   "\"C\",\"D\",\"1:00\",\"1\",\"/m/3.mp3\"\r\n");
  Go(source, TempFolder() + "out.vlm");
  EXPECT_EQ(DetailLines(), (QStringList{"Converting: /m/3.mp3", "Converting: /m/2.mp3", "Converting: /m/1.mp3", "Details..."}));
  // The song list holds the quote itself.
  EXPECT_EQ(frm->lvwLumoMostPlayed.ListItems(2).SubItems(1), "Say \"Hi");
  EXPECT_EQ(frm->lvwLumoMostPlayed.ListItems(3).Text(), "3");
  EXPECT_EQ(ReadFile(TempFolder() + "out.vlm").count("\r\n"), 3);
}

// A second Go converts its own source only, and one song (or none) leaves a
// bar that shows the work done.
TEST_F(ConvertTest, ASecondGoWritesOnlyItsOwnSongs) {
  const QString first = WriteFile("first.vlm", "\"A\",\"B\",\"1:00\",\"1\",\"/m/a.mp3\"\r\n\"C\",\"D\",\"2:00\",\"2\",\"/m/c.mp3\"\r\n");
  const QString second = WriteFile("second.vlm", "\"E\",\"F\",\"3:00\",\"3\",\"/m/e.mp3\"\r\n");
  Go(first, TempFolder() + "one.vlm");
  Go(second, TempFolder() + "two.vlm");
  EXPECT_EQ(ReadFile(TempFolder() + "two.vlm"), "\"0.0\",\"E\",\"F\",\"3:00\",\"N/A\",\"3\",\"N/A\",\"/m/e.mp3\"\r\n");
  EXPECT_EQ(frm->progStatus.minimum(), 0);
  EXPECT_EQ(frm->progStatus.value(), frm->progStatus.maximum());
  EXPECT_GT(frm->progStatus.maximum(), frm->progStatus.minimum());

  Go(WriteFile("empty.vlm", ""), TempFolder() + "three.vlm");
  EXPECT_EQ(ReadFile(TempFolder() + "three.vlm"), "");
  EXPECT_GT(frm->progStatus.maximum(), frm->progStatus.minimum());
}

// The writing lets events run: a press of Go meanwhile (the DJ's double
// click) converts nothing more.
TEST_F(ConvertTest, GoPressedAgainDuringTheWorkIsIgnored) {
  const QString source = WriteFile("lumo.vlm", "\"A\",\"B\",\"1:00\",\"1\",\"/m/a.mp3\"\r\n\"C\",\"D\",\"2:00\",\"2\",\"/m/c.mp3\"\r\n");
  TypePaths(source, TempFolder() + "out.vlm");
  bool converting = false, pressedWhileConverting = false;
  QTimer::singleShot(0, frm.get(), [&] {
    pressedWhileConverting = converting;
    Click(frm->cmdGo);
  });
  converting = true;
  Click(frm->cmdGo);
  converting = false;
  EXPECT_TRUE(pressedWhileConverting);
  EXPECT_EQ(DetailLines(), (QStringList{"Converting: /m/c.mp3", "Converting: /m/a.mp3", "Details..."}));
  EXPECT_EQ(ReadFile(TempFolder() + "out.vlm").count("\r\n"), 2);
  EXPECT_TRUE(dialogs.Boxes().empty());
}

// A path written without quotes in the source may hold a quote: the record
// keeps the whole path (the quote as CHR(34), which the player reads back as
// a quote), and every record its eight values.
TEST_F(ConvertTest, AQuoteInAPathReachesThePlayerWhole) {
  const QString source = WriteFile("lumo.vlm",
                                   "\"A\",\"B\",\"1:00\",\"1\",/m/Live \"1\" 2.mp3\r\n"
                                   "\"C\",\"D\",\"2:00\",\"2\",\"/m/c.mp3\"\r\n");
  Go(source, TempFolder() + "out.vlm");
  const lists::OldRecords read = lists::ReadOldRecords(QString::fromUtf8(ReadFile(TempFolder() + "out.vlm")), 8);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_FALSE(read.recordCutShort);
  EXPECT_EQ(read.records[0][7], "/m/Live CHR(34)1CHR(34) 2.mp3");
  EXPECT_EQ(read.records[1], (QStringList{"0.0", "C", "D", "2:00", "N/A", "2", "N/A", "/m/c.mp3"}));
}

TEST_F(ConvertTest, AMissingSourceOrAnExistingDestinationIsRefused) {
  const QString source = WriteFile("lumo.vlm", "\"A\",\"B\",\"1:00\",\"1\",\"/m/a.mp3\"\r\n");
  const QString existing = WriteFile("MostPlayed.vlm", "keep me");
  const struct {
    QString source, dest, message;
  } cases[] = {
      {TempFolder() + "gone.vlm", TempFolder() + "new.vlm", "Counldn't find source file!"},
      {"", TempFolder() + "new.vlm", "Counldn't find source file!"},
      {WriteFile(".hidden.vlm", "\"A\",\"B\",\"1:00\",\"1\",\"/m/a.mp3\"\r\n"), TempFolder() + "new.vlm",
       "Counldn't find source file!"},
      {source, existing, "Destination file already exists!"},
  };
  for (const auto& c : cases) {
    dialogs.ExpectMsgBox(c.message);
    Go(c.source, c.dest);
    EXPECT_EQ(dialogs.Boxes().back().title, "Error");
    EXPECT_EQ(dialogs.Boxes().back().style, platform::vbOKOnly + platform::vbCritical);
  }
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_FALSE(QFile::exists(TempFolder() + "new.vlm"));
  EXPECT_EQ(ReadFile(existing), "keep me");
  EXPECT_EQ(DetailLines(), QStringList{"Details..."});
}

TEST_F(ConvertTest, ACutRecordIsLeftOutAndSaid) {
  const QString source = WriteFile("lumo.vlm", "\"A\",\"B\",\"1:00\",\"1\",\"/m/a.mp3\"\r\n\"C\",\"D\"");
  Go(source, TempFolder() + "out.vlm");
  EXPECT_EQ(ReadFile(TempFolder() + "out.vlm").count("\r\n"), 1);
  EXPECT_TRUE(frm->txtDetails.Text().contains("ends inside a record"));
}

TEST_F(ConvertTest, AnOutputThatCannotBeMadeIsReported) {
  const QString source = WriteFile("lumo.vlm", "\"A\",\"B\",\"1:00\",\"1\",\"/m/a.mp3\"\r\n");
  dialogs.ExpectMsgBox("");
  Go(source, TempFolder() + "no/such/folder/out.vlm");
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_EQ(dialogs.Boxes().back().title, "Error");
}

// The defaults name the home folder, and a cancelled file dialog gives the
// box the dialog's last file name.
TEST_F(ConvertTest, ThePathBoxesStartInTheHomeFolderAndFollowTheDialogs) {
  frmMain fresh;
  EXPECT_EQ(fresh.txtPath(0).Text(), QDir::homePath() + "/MostPlayedPlaylist.vlm");
  EXPECT_EQ(fresh.txtPath(1).Text(), QDir::homePath() + "/MostPlayed.vlm");
  EXPECT_TRUE(fresh.picLumo_MP_2_QX_MP.isHidden());

  dialogs.ExpectOpenFile("/m/source.vlm");
  Click(frm->cmdBrowse(0));
  EXPECT_EQ(frm->txtPath(0).Text(), "/m/source.vlm");
  dialogs.ExpectSaveFile("");
  Click(frm->cmdBrowse(1));
  EXPECT_EQ(frm->txtPath(1).Text(), "/m/source.vlm");
  EXPECT_TRUE(dialogs.AllUsed());
}

// Once uncovered, the panel hides the start button: none of it shows in the
// gap between the two path boxes, which the button lies behind.
TEST_F(ConvertTest, ThePanelCoversTheStartButton) {
  const QImage window = frm->grab().toImage();
  const controls::TextBox& source = frm->txtPath(0);
  const QPoint gap = source.mapTo(frm.get(), QPoint(source.width() / 2, source.height() + 1));
  ASSERT_TRUE(frm->cmdLumoMP2QXMP.geometry().contains(gap));
  ASSERT_LT(gap.y(), frm->txtPath(1).mapTo(frm.get(), QPoint(0, 0)).y());
  EXPECT_EQ(window.pixelColor(gap), controls::ToQColor(platform::kDialogGround));
}

// A display number no X server serves on this machine.
QString DeadDisplay() {
  for (int n = 900;; ++n)
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
      return QStringLiteral(":%1").arg(n);
}

// No display set, or one that does not answer: the same message and status,
// never Qt's abort.
TEST(ConvertProgram, WithoutADisplayItSaysSoAndEnds) {
  for (const QString& display : {QString(), DeadDisplay()}) {
    SCOPED_TRACE(display.toStdString());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    if (!display.isEmpty()) env.insert("DISPLAY", display);
    program.setProcessEnvironment(env);
    program.start(VELMORA_BUILD_DIR "/convert", {});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().startsWith("convert: no display to show its window on"));
  }
}

}  // namespace
}  // namespace convert
