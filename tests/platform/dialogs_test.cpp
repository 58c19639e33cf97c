#include <gtest/gtest-spi.h>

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

}  // namespace
