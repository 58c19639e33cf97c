#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/Dialogs.h"
#include "support/VelmoraTest.h"

namespace {

using namespace platform;

class DialogsTest : public testing_support::VelmoraTest {};

TEST_F(DialogsTest, ScriptedAnswersComeInOrderWithTheirStyle) {
  dialogs.ExpectMsgBox("Donated?", vbNo);
  dialogs.ExpectInputBox("Name", "Friday set");
  dialogs.ExpectFolder("/music/");
  EXPECT_EQ(platform::dialogs().MsgBox("Donated? really", vbYesNo + vbQuestion, "Thanks"), vbNo);
  EXPECT_EQ(platform::dialogs().InputBox("Name of list"), "Friday set");
  EXPECT_EQ(platform::dialogs().BrowseForFolder("Pick", "/"), "/music/");
  ASSERT_EQ(dialogs.Boxes().size(), 1u);
  EXPECT_EQ(dialogs.Boxes()[0].style, vbYesNo + vbQuestion);
  EXPECT_EQ(dialogs.Boxes()[0].title, "Thanks");
}

TEST_F(DialogsTest, AnUnexpectedQuestionFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(platform::dialogs().MsgBox("Surprise"), "Unexpected question: Surprise");
}

TEST_F(DialogsTest, EndingTheProgramNeverReturns) {
  EXPECT_THROW(platform::dialogs().EndProgram(3), ProgramEnded);
  EXPECT_EQ(dialogs.Asked().back(), "EndProgram");
}

// The Qt service's own boxes, as the DJ sees them: dark, with light text
// and dark buttons. Each box is looked at while it is open, then closed.
TEST_F(DialogsTest, TheProgramsOwnBoxesAreDark) {
  const std::pair<const char*, std::function<void()>> boxes[] = {
      {"message box", [] { platform::dialogs().MsgBox("Save the list?", vbYesNo + vbQuestion, "Velmora"); }},
      {"input box", [] { platform::dialogs().InputBox("Name of the new list", "Velmora", "Friday"); }},
  };
  for (const auto& [kind, open] : boxes) {
    platform::setDialogs(nullptr);
    QImage face, button;
    QColor text;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      face = box->grab().toImage();
      text = box->palette().color(QPalette::WindowText);
      if (auto* b = box->findChild<QPushButton*>()) button = b->grab().toImage();
      box->reject();
    });
    look.start();
    open();
    look.stop();
    platform::setDialogs(&dialogs);
    ASSERT_FALSE(face.isNull()) << kind;
    EXPECT_LT(QColor(face.pixel(2, 2)).lightness(), 70) << kind;
    EXPECT_GT(text.lightness(), 180) << kind;
    ASSERT_FALSE(button.isNull()) << kind;
    EXPECT_LT(QColor(button.pixel(button.width() / 2, 3)).lightness(), 90) << kind;
  }
}

}  // namespace
