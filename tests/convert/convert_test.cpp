// The converter tool: its window, reached through its buttons, turning the
// entry edition's Most Played list into the main edition's file.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <vector>

#include "convert/clsLumo_MP_To_QX_MP.h"
#include "convert/frmMain.h"
#include "frame/ReplaceFile.h"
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

// A source list of `songs` songs.
QByteArray LumoList(int songs) {
  QByteArray list;
  for (int i = 0; i < songs; ++i) list += QStringLiteral("\"Song %1\",\"Band\",\"3:25\",\"%1\",\"/m/%1.mp3\"\r\n").arg(i).toUtf8();
  return list;
}

// Each song's line used to rebuild the whole details text: 1000 songs took
// 5.5 s, 5000 43 s, and 20,000 never ended. A line is put on top of the
// others now, which stay as they are. Each song is paced by a pause of 2 ms
// (counted here, not slept, so that the test measures the rest).
TEST_F(ConvertTest, TwentyThousandSongsTakeSecondsWithTheNewestLineOnTop) {
  std::vector<int> pauses;
  frm->Pause = [&](int ms) { pauses.push_back(ms); };
  const QString source = WriteFile("lumo.vlm", LumoList(20000));
  const QString dest = TempFolder() + "MostPlayed.vlm";
  QTextDocument* details = frm->txtDetails.findChild<QPlainTextEdit*>()->document();
  int removed = 0;
  QObject::connect(details, &QTextDocument::contentsChange, [&](int, int charsRemoved, int) { removed += charsRemoved; });
  QElapsedTimer took;
  took.start();
  Go(source, dest);
  // Far above what it takes under the sanitizers on a busy machine.
  EXPECT_LT(took.elapsed(), 30000);
  EXPECT_EQ(pauses, std::vector<int>(20000, 2));
  EXPECT_EQ(removed, 0) << "the details text was rebuilt";
  EXPECT_EQ(ReadFile(dest).count("\r\n"), 20000);
  const QStringList lines = DetailLines();
  ASSERT_EQ(lines.size(), 20001);
  EXPECT_EQ(lines.first(), "Converting: /m/19999.mp3");
  EXPECT_EQ(lines[1], "Converting: /m/19998.mp3");
  EXPECT_EQ(lines.last(), "Details...");
}

// Closing the window while it writes (a logout or `kill` closes it too)
// used to leave the half-written temporary copy beside the destination for
// good. The conversion stops: no file, no copy.
TEST_F(ConvertTest, ClosingTheWindowDuringTheWorkLeavesNoFileAndNoCopy) {
  const QString source = WriteFile("lumo.vlm", LumoList(200));
  const QString dest = TempFolder() + "out/MostPlayed.vlm";
  QDir().mkpath(TempFolder() + "out");
  TypePaths(source, dest);
  QTimer::singleShot(0, frm.get(), [&] { frm->close(); });
  Click(frm->cmdGo);
  EXPECT_EQ(QDir(TempFolder() + "out").entryList(QDir::Files | QDir::Hidden), QStringList{});
  EXPECT_TRUE(dialogs.Boxes().empty());
}

// A copy that a conversion killed outright (SIGKILL) left is removed by the
// next Go in that folder; a copy being written now by another save stays.
TEST_F(ConvertTest, GoRemovesTheCopyAKilledConversionLeft) {
  namespace fs = std::filesystem;
  const QString stale = WriteFile("out/.MostPlayed.vlm.velmora-save-Ab12Cd", "cut");
  fs::last_write_time(fs::path(stale.toStdString()), fs::file_time_type::clock::now() - std::chrono::minutes(10));
  const QString fresh = WriteFile("out/.Other.vlm.velmora-save-Fr35h1", "being written");
  Go(WriteFile("lumo.vlm", LumoList(1)), TempFolder() + "out/MostPlayed.vlm");
  EXPECT_FALSE(QFile::exists(stale));
  EXPECT_TRUE(QFile::exists(fresh));
  EXPECT_EQ(ReadFile(TempFolder() + "out/MostPlayed.vlm").count("\r\n"), 1);
}

// The real save picker, a file chosen in it (a question answered Yes),
// then the real message box. Choosing an existing file used to make the picker ask
// "already exists, replace?", and after Yes Go refused "Destination file
// already exists!". The picker asks nothing; Go says why it will not write.
TEST_F(ConvertTest, TheSavePickerTakesAnExistingFileWithoutAskingAndGoRefusesIt) {
  const QString existing = WriteFile("MostPlayed.vlm", "keep me");
  TypePaths(WriteFile("lumo.vlm", LumoList(1)), TempFolder() + "new.vlm");
  platform::setDialogs(nullptr);
  QStringList boxes;
  QPointer<QMessageBox> lastBox;
  bool chosen = false;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // A box takes no answer in its first moments: it is answered again
      // on every tick until it goes.
      if (box != lastBox) boxes << box->text();
      lastBox = box;
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      yes ? QTest::mouseClick(yes, Qt::LeftButton) : QTest::keyClick(box, Qt::Key_Return);
    } else if (auto* picker = qobject_cast<QFileDialog*>(modal); picker && !chosen) {
      chosen = true;
      picker->selectFile(existing);
      // Accepted (as Save accepts it) once this tick is over: a question
      // the picker then asks waits in a loop of its own, where this timer
      // must go on ticking.
      QMetaObject::invokeMethod(picker, "accept", Qt::QueuedConnection);
    }
  });
  answer.start();
  Click(frm->cmdBrowse(1));
  const QStringList asked = boxes;
  const QString path = frm->txtPath(1).Text();
  Click(frm->cmdGo);
  answer.stop();
  platform::setDialogs(&dialogs);
  EXPECT_EQ(asked, QStringList{}) << "the picker asked";
  EXPECT_EQ(path, existing);
  EXPECT_EQ(boxes, QStringList{"Destination file already exists!"});
  EXPECT_EQ(ReadFile(existing), "keep me");
}

// The entry edition's lists were written in the Windows code page: a title
// with "é" or "ß" in those bytes reaches the main edition's file as those
// letters (in UTF-8, as the player reads it).
TEST_F(ConvertTest, AWindows1252SourceListKeepsItsLetters) {
  const QString source = WriteFile("lumo.vlm", QByteArray("\"Caf\xe9\",\"Stra\xdf" "e\",\"3:25\",\"2\",\"/m/\xc9t\xe9.mp3\"\r\n"));
  Go(source, TempFolder() + "out.vlm");
  EXPECT_EQ(QString::fromUtf8(ReadFile(TempFolder() + "out.vlm")),
            QStringLiteral("\"0.0\",\"Caf\u00e9\",\"Stra\u00dfe\",\"3:25\",\"N/A\",\"2\",\"N/A\",\"/m/\u00c9t\u00e9.mp3\"\r\n"));
  EXPECT_EQ(DetailLines().first(), QStringLiteral("Converting: /m/\u00c9t\u00e9.mp3"));
}

// Each "..." button stands inside the 571-pixel window at its designed
// size: the dialog style's least button width (64 pixels) used to push
// both past the window's right edge.
TEST_F(ConvertTest, TheBrowseButtonsStandInsideTheWindow) {
  for (int index : {0, 1}) {
    const controls::CommandButton& browse = frm->cmdBrowse(index);
    const QRect inWindow(browse.mapTo(frm.get(), QPoint(0, 0)), browse.size());
    EXPECT_TRUE(frm->rect().contains(inWindow)) << index;
    EXPECT_EQ(browse.width(), controls::TwipsToPixels(390)) << index;
  }
}

// "Source File:" and "Dest File:", measured in the font they are drawn
// with, end before their boxes, and each box still ends before its
// browse button: the design's places let the labels run into the boxes.
TEST_F(ConvertTest, EachLabelEndsBeforeItsPathBox) {
  const std::pair<const controls::Label*, int> labels[] = {{&frm->Label1, 0}, {&frm->Label2, 1}};
  for (const auto& [label, index] : labels) {
    const int textEnd =
        label->mapTo(frm.get(), QPoint(0, 0)).x() + QFontMetrics(label->font()).horizontalAdvance(label->Caption());
    const controls::TextBox& box = frm->txtPath(index);
    const QRect boxInWindow(box.mapTo(frm.get(), QPoint(0, 0)), box.size());
    EXPECT_LT(textEnd, boxInWindow.left()) << label->Caption().toStdString();
    EXPECT_LT(boxInWindow.right(), frm->cmdBrowse(index).mapTo(frm.get(), QPoint(0, 0)).x()) << index;
  }
}

// Whether process `pid` catches `signal`, asked of the system until it
// does or half a minute has passed.
bool CatchesSignal(qint64 pid, int signal) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 30000) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n'))
      if (line.startsWith("SigCgt:") && (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1) return true;
    QThread::msleep(10);
  }
  return false;
}

// `kill` (SIGTERM) closes the real program's window as the DJ would: it
// ends of its own accord, not killed by the signal.
TEST(ConvertProgram, AnEndSignalClosesItsWindow) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(VELMORA_BUILD_DIR "/convert", {});
  ASSERT_TRUE(program.waitForStarted(30000));
  // Until it catches SIGTERM, the signal would meet the default handling.
  ASSERT_TRUE(CatchesSignal(program.processId(), SIGTERM)) << program.readAll().toStdString();
  ::kill(pid_t(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

// A conversion killed outright (SIGKILL) left its copy beside the default
// file until a Go into that folder a minute on. The next start removes it,
// and only it: a copy being written now and the DJ's own files stay.
TEST(ConvertProgram, AtItsStartTheCopyAKilledConversionLeftBesideTheDefaultFileGoes) {
  namespace fs = std::filesystem;
  QTemporaryDir home;
  const QString stale = home.path() + "/.MostPlayed.vlm.velmora-save-Ab12Cd";
  const QStringList kept = {home.path() + "/.MostPlayed.vlm.velmora-save-Fr35h1", home.path() + "/.MostPlayed.vlm.Ab12Cd",
                            home.path() + "/MostPlayed.vlm.velmora-save-Ab12Cd"};
  for (const QString& path : kept + QStringList{stale}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  for (const QString& old : {stale, kept[1], kept[2]})
    fs::last_write_time(fs::path(old.toStdString()), fs::file_time_type::clock::now() - std::chrono::minutes(10));
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOME", home.path());
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::MergedChannels);
  program.start(VELMORA_BUILD_DIR "/convert", {});
  ASSERT_TRUE(program.waitForStarted(30000));
  // It catches end signals once its window is made, after the sweep.
  ASSERT_TRUE(CatchesSignal(program.processId(), SIGTERM)) << program.readAll().toStdString();
  EXPECT_FALSE(QFile::exists(stale));
  for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  ::kill(pid_t(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(30000));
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
