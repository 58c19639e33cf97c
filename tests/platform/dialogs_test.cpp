/*
 * Checks the dialogs service in two ways: scripted answers through the fixture's dialogs object,
 * and the real Qt boxes reached through setDialogs(nullptr). Each real-box test runs a 10 ms timer
 * that inspects the active modal dialog from inside its event loop, then rejects or answers it.
 * The scripted service is restored before any assertion. The checks cover dark styling, a contrast
 * of 4.5:1 for every text, styling inherited by boxes a dialog opens itself, and the refusal of
 * input that arrives before the box has been in view.
 */
#include <gtest/gtest-spi.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QDialog>
#include <QImage>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "support/Contrast.h"
#include "support/VelmoraTest.h"

namespace {

using namespace platform;
using testing_support::Background;
using testing_support::Contrast;

class DialogsTest : public testing_support::VelmoraTest {};

TEST_F(DialogsTest, ScriptedAnswersComeInOrderWithTheirStyle) {
  dialogs.ExpectMsgBox("Donated?", vbNo);
  dialogs.ExpectInputBox("Name", "Friday set");
  dialogs.ExpectFolder("/music/");
  // The scripted text "Donated?" is enough to match the longer question asked here.
  EXPECT_EQ(platform::dialogs().MsgBox("Donated? really", vbYesNo + vbQuestion, "Thanks"), vbNo);
  EXPECT_EQ(platform::dialogs().InputBox("Name of list"), "Friday set");
  EXPECT_EQ(platform::dialogs().BrowseForFolder("Pick", "/"), "/music/");
  // Of the three questions, only the message box is recorded in Boxes, with its style and title.
  ASSERT_EQ(dialogs.Boxes().size(), 1u);
  EXPECT_EQ(dialogs.Boxes()[0].style, vbYesNo + vbQuestion);
  EXPECT_EQ(dialogs.Boxes()[0].title, "Thanks");
}

TEST_F(DialogsTest, AnUnexpectedQuestionFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(platform::dialogs().MsgBox("Surprise"), "Unexpected question: Surprise");
}

TEST_F(DialogsTest, EndingTheProgramNeverReturns) {
  // EndProgram throws ProgramEnded instead of returning, and it is recorded last in Asked().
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
    // A null service switches to the real Qt boxes, so open() blocks in the box's own event loop,
    // where the timer fires.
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
      // Rejecting the box ends its event loop, so open() returns.
      box->reject();
    });
    look.start();
    open();
    look.stop();
    // Restored before the assertions, so that a failing ASSERT still leaves the scripted service
    // in place for the fixture.
    platform::setDialogs(&dialogs);
    ASSERT_FALSE(face.isNull()) << kind;
    // Pixel (2, 2) samples the box's ground, and row 3 at the middle of the first button samples
    // the button face.
    EXPECT_LT(QColor(face.pixel(2, 2)).lightness(), 70) << kind;
    EXPECT_GT(text.lightness(), 180) << kind;
    ASSERT_FALSE(button.isNull()) << kind;
    EXPECT_LT(QColor(button.pixel(button.width() / 2, 3)).lightness(), 90) << kind;
  }
}

// Every text of every box the program opens, on the box as it is drawn:
// the text's colour against what lies behind it, 4.5:1 or better.
TEST_F(DialogsTest, EveryTextOfTheProgramsOwnBoxesIsReadable) {
  const QString folder = TempFolder();
  // The two list files give the file picker rows to show, so the texts of its views are checked
  // too.
  WriteFile(folder + "Friday set.vlm", "");
  WriteFile(folder + "Saturday.vlm", "");
  const std::pair<const char*, std::function<void()>> boxes[] = {
      {"message box", [] { platform::dialogs().MsgBox("Use this sound card every time?", vbYesNo + vbInformation); }},
      {"error box", [] {
         platform::dialogs().MsgBox("The list could not be saved.", vbAbortRetryIgnore + vbCritical + vbMsgBoxHelpButton);
       }},
      {"input box", [] { platform::dialogs().InputBox("Name of the new list", "Velmora", "Friday"); }},
      {"file picker", [&] { platform::dialogs().OpenFileName("Load a list", folder, "Lists (*.vlm)"); }},
      {"folder picker", [&] { platform::dialogs().BrowseForFolder("Watch folder", folder); }},
  };
  for (const auto& [kind, open] : boxes) {
    platform::setDialogs(nullptr);
    std::vector<std::string> unreadable;
    int texts = 0;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      const QImage drawn = box->grab().toImage();
      for (QWidget* w : box->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(box) || w->width() < 4 || w->height() < 4) continue;
        QString text;
        // Each widget kind supplies its text and the palette role that text is drawn in; a line
        // edit keeps the Text role.
        QPalette::ColorRole role = QPalette::Text;
        QWidget* area = w;
        if (auto* label = qobject_cast<QLabel*>(w)) {
          text = label->text();
          role = QPalette::WindowText;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
          text = button->text();
          role = QPalette::ButtonText;
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
          text = combo->currentText();
          role = combo->isEditable() ? QPalette::Text : QPalette::ButtonText;
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
          text = line->text();
        } else if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
          text = header->model()->headerData(0, header->orientation()).toString();
          role = QPalette::ButtonText;
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
          if (view->model()->rowCount(view->rootIndex()) > 0)
            text = view->model()->index(0, 0, view->rootIndex()).data().toString();
          // An item view's rows are drawn on its viewport, so the ground is sampled there rather
          // than over the view's frame.
          area = view->viewport();
        }
        if (text.isEmpty()) continue;
        ++texts;
        // The widget's area in the box's coordinates, clipped to the grabbed image before its
        // background is sampled.
        const QRect rect(area->mapTo(box, QPoint(0, 0)), area->size());
        const QColor ink = w->palette().color(QPalette::Active, role);
        const QColor ground = Background(drawn, rect.intersected(drawn.rect()));
        const double contrast = Contrast(ink, ground);
        // Each text below 4.5:1 is listed with its widget class, text, colours and ratio, so a
        // failure names every unreadable text.
        if (contrast < 4.5)
          unreadable.push_back(QString("%1 \"%2\": %3 on %4, %5:1")
                                   .arg(w->metaObject()->className(), text, ink.name(), ground.name())
                                   .arg(contrast, 0, 'f', 1)
                                   .toStdString());
      }
      box->reject();
    });
    look.start();
    open();
    look.stop();
    platform::setDialogs(&dialogs);
    // More than one text must have been checked, or the test would pass on a box it never looked
    // at.
    EXPECT_GT(texts, 1) << kind;
    EXPECT_EQ(unreadable, std::vector<std::string>{}) << kind;
  }
}

// A box that one of the program's dialogs opens by itself (the picker's
// "folder not found" warning) takes the dialog's light text: it must take
// its dark ground as well, or that text is unreadable.
TEST_F(DialogsTest, ABoxADialogOpensItselfIsDarkAndReadable) {
  QDialog picker;
  // The parent takes the dialog style, and the message box opened as its child is checked for the
  // dark ground that goes with the light text it inherits.
  platform::ApplyDialogStyle(picker);
  QMessageBox warning(QMessageBox::Warning, "Select Folder", "The folder was not found.", QMessageBox::Ok, &picker);
  const QImage drawn = warning.grab().toImage();
  const QColor ground(drawn.pixel(2, 2));
  EXPECT_LT(ground.lightness(), 70);
  // Qt's object name for the message box's text label.
  const QLabel* text = warning.findChild<QLabel*>("qt_msgbox_label");
  ASSERT_NE(text, nullptr);
  EXPECT_GE(Contrast(text->palette().color(QPalette::Active, QPalette::WindowText), ground), 4.5);
}

// A question answers only to input meant for it: a key held down from the
// window before it (its repeats) and keys or clicks that arrive as it comes
// up leave it open; once the DJ has had it in view, its keys and buttons
// answer as always.
TEST_F(DialogsTest, AQuestionTakesNoInputMeantForTheWindowBeforeIt) {
  const auto key = [](QWidget& box, QEvent::Type type, bool repeat, quint64 time = 0) {
    // Sends a Return press or release with the given repeat flag and timestamp to the box's focus
    // widget, or to the box itself when nothing has focus.
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &event);
  };
  const auto returnKey = [&](QWidget& box, bool repeat) { key(box, QEvent::KeyPress, repeat); };
  const auto button = [](QWidget& box, const QString& text) {
    for (auto* b : box.findChildren<QPushButton*>())
      if (b->text().remove('&') == text) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  struct Case {
    const char* what;
    std::function<void(QWidget&)> atOnce;  // as the box comes up
    std::function<void(QWidget&)> later;   // once it has been in view a while
    int answer;
  };
  const Case cases[] = {
      {"a held key's repeats", [&](QWidget& box) { returnKey(box, true); },
       [&](QWidget& box) {
         returnKey(box, true);
         QTest::mouseClick(button(box, "Retry"), Qt::LeftButton);
       },
       vbRetry},
      {"a held key's repeat left unmarked", [](QWidget&) {},
       [&](QWidget& box) {
         // A release and a press with one timestamp and no repeat flag, the unmarked repeat this
         // case is named for, must not answer the box.
         key(box, QEvent::KeyRelease, false, 5000);
         key(box, QEvent::KeyPress, false, 5000);
         QTest::mouseClick(button(box, "Ignore"), Qt::LeftButton);
       },
       vbIgnore},
      {"a key typed ahead", [&](QWidget& box) { returnKey(box, false); },
       [&](QWidget& box) { QTest::mouseClick(button(box, "Ignore"), Qt::LeftButton); }, vbIgnore},
      {"a click as it comes up", [&](QWidget& box) { QTest::mouseClick(button(box, "Ignore"), Qt::LeftButton); },
       [&](QWidget& box) { QTest::mouseClick(button(box, "Retry"), Qt::LeftButton); }, vbRetry},
      {"the DJ's own Enter", [](QWidget&) {}, [&](QWidget& box) { returnKey(box, false); }, vbAbort},
  };
  for (const Case& c : cases) {
    platform::setDialogs(nullptr);
    QElapsedTimer open;
    bool early = false, late = false;
    QTimer act;
    act.setInterval(10);
    QObject::connect(&act, &QTimer::timeout, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !box->isVisible()) return;
      // The first tick with the box visible starts the clock and sends the early input; the first
      // tick after 600 ms sends the later input, and only once.
      if (!early) {
        early = true;
        open.start();
        c.atOnce(*box);
      } else if (!late && open.elapsed() > 600) {
        late = true;
        c.later(*box);
      }
    });
    act.start();
    const int answer = platform::dialogs().MsgBox("The list could not be read.", vbAbortRetryIgnore + vbCritical);
    act.stop();
    platform::setDialogs(&dialogs);
    // late shows that the box stayed open through the early input until the later input arrived.
    EXPECT_TRUE(late) << c.what << ": answered before the DJ could see it";
    EXPECT_EQ(answer, c.answer) << c.what;
  }
}

}  // namespace
