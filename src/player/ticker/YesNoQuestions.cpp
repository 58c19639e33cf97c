#include "player/ticker/YesNoQuestions.h"

#include <QFontMetrics>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/shutdown/modReboot.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "lists/DeleteAction.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "player/decks/Decks.h"
#include "player/library/SongDeletion.h"
#include "player/organiser/MoveSongs.h"
#include "player/ticker/ShutDownWait.h"
#include "player/views/Membership.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

QString Action(frmPlayer& frm) { return frm.lblPlaylistInfo()(12).Caption(); }

void WriteShutdownChoice(frame::Trap& t, bool on) {
  t.step([&] {
    modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("SHUTDOWNPC"),
                        on ? QStringLiteral("True") : QStringLiteral("False"), frame::GlobalSettingsFile());
  });
}

// The buttons of the box are off while an answer works, and come back
// however the answer ends (a reset, an error, the end of the program).
class AnswerInProgress {
 public:
  explicit AnswerInProgress(frmPlayer& frm) : frm_(frm) {
    frm_.bAnsweringQuestion = true;
    Enable(false);
  }
  ~AnswerInProgress() {
    frm_.bAnsweringQuestion = false;
    Enable(true);
  }

 private:
  void Enable(bool on) {
    for (int i : {102, 103, 104}) frm_.picPLMenu()(i).setEnabled(on);
  }
  frmPlayer& frm_;
};

// Powered down, the program never goes back to the procedure whose pump
// took the Yes (a tick, a search): it would go on over closed engines and
// lists already written. It ends here, or waits here for its end.
void AnswerShutdown(frmPlayer& frm, frame::Trap& t) {
  const bool wanted = frm.chkShutdownPC->Value() == controls::vbChecked;
  t.step([&] { frm.PowerDownVelmora(); });
  // Written before the shell's shut-down too: the session's errors would
  // otherwise be lost with the computer.
  t.step([] { modErrorHandling::WriteErrorLog(); });
  if (modVariables::bBootShell) {
    // As the desktop's shell the player is the session: it ends with the
    // computer, whatever the box says.
    t.step([&] { ShellShutDown(frm); });
    t.step([&] { frm.picPLMenu()(10).hide(); });
    t.step([&] { ResetMessageYesNo(frm); });
    WaitForTheEnd(frm);
  }
  if (!wanted) {
    WriteShutdownChoice(t, false);
    platform::dialogs().EndProgram(0);
  }
  frame::frmLoading& loading = frame::frmLoading::Instance();
  t.step([&] {
    loading.lblLoadStatus->setCaption(QStringLiteral("Shutting Down your PC in 5 seconds..."));
    platform::DoEvents();
  });
  WriteShutdownChoice(t, true);
  t.step([&] {
    loading.cmdCancelShutdown->setEnabled(true);
    loading.cmdCancelShutdown->show();
    platform::DoEvents();
  });
  t.step([] {
    modVariables::bShutdownPending = true;
    modVariables::sngShutdownTime = platform::clock().Monotonic();
  });
  t.step([&] { frm.picPLMenu()(10).hide(); });
  t.step([&] { ResetMessageYesNo(frm); });
  WaitForTheEnd(frm);
}

void AnswerMoveFiles(frmPlayer& frm, frame::Trap& t) {
  t.step([&] {
    frm.picPLMenu()(101).hide();
    platform::DoEvents();
  });
  t.step([&] { organiser::StartMovingFiles(frm); });
}

// The list the question was asked in, by its control name and index.
controls::ListView* ListNamed(frmPlayer& frm, const QString& name, int index) {
  std::vector<controls::ListView*> candidates{&frm.lvwFull(), &frm.lvwWatchFLDR()};
  for (int i = 0; i <= 4; ++i) candidates.push_back(&frm.lvwSearch(i));
  for (controls::ListView* list : candidates)
    if (list->Name() == name && list->Index() == index) return list;
  return nullptr;
}

bool IsSongPath(const QString& path) {
  const QString ending = path.right(4).toLower();
  return ending == u".mp3" || ending == u".ogg" || ending == u".wma";
}

// The file deleted is the one recorded with the question, never the row
// that stands at its number now: a sort or a reload in between would
// otherwise delete another song. A song that has left its list meanwhile is
// not deleted.
void AnswerDelete(frmPlayer& frm, frame::Trap& t, const QString& action) {
  const std::optional<::lists::PendingDeletion> pending = ::lists::ReadDeleteAction(action);
  bool deletable = false;
  QString path;
  t.step([&] {
    if (!pending || !IsSongPath(pending->path)) return;
    controls::ListView* list = ListNamed(frm, pending->listName, pending->listIndex);
    deletable = list && views::FindInPlaylist(*list, pending->path);
    path = pending->path;
  });
  if (deletable) {
    t.step([&] {
      if (path == frm.DeckP1.sFilename) decks::UnloadPlayer(frm, 1);
    });
    t.step([&] {
      if (path == frm.DeckP2.sFilename) decks::UnloadPlayer(frm, 2);
    });
    t.step([&] { library::DeleteFile(frm, path); });
    t.step([&] { frm.sWatchFldrTotal.remove(path); });
    t.step([&] { frm.sMostPlayedTotal.remove(path); });
  } else if (pending) {
    t.step([&] {
      modErrorHandling::LogEvent(QStringLiteral("Not deleted, the song is no longer in its list: ") + pending->path);
    });
  }
  t.step([&] { ResetMessageYesNo(frm); });
}

}  // namespace

void SetQuestion(frmPlayer& frm, const QString& question, const QStringList& songLines, bool powerDown) {
  controls::Label& text = frm.lblPlaylistInfo()(11);
  const QFontMetrics metrics(text.font());
  QString caption = question;
  for (const QString& line : songLines)
    caption += QStringLiteral("\r\n") + metrics.elidedText(line, Qt::ElideRight, text.width());
  text.setCaption(caption);
  frm.chkShutdownPC->setVisible(powerDown);
}

void ShowQuestionBox(frmPlayer& frm, double left, double top, const QString& action, const QString& countdown,
                     Answers answers) {
  controls::PictureBox& box = frm.picPLMenu()(101);
  box.Move(left, top, 4110, 1860);
  const bool yesNo = answers == Answers::YesNo;
  frm.picPLMenu()(102).setVisible(yesNo);
  frm.picPLMenu()(103).setVisible(yesNo);
  frm.picPLMenu()(104).setVisible(!yesNo);
  frm.lblPlaylistInfo()(12).setCaption(action);
  frm.lblPlaylistInfo()(13).setCaption(countdown);
  box.raise();
  box.show();
}

void MessageResponseYes(frmPlayer& frm) {
  if (frm.bAnsweringQuestion) return;
  AnswerInProgress busy(frm);
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("MessageResponseYes")};
  const QString action = Action(frm);
  if (action == u"shutdown")
    AnswerShutdown(frm, t);
  else if (action == u"movefiles")
    AnswerMoveFiles(frm, t);
  else if (action.startsWith(u"RF:"))
    AnswerDelete(frm, t, action);
  else
    t.step([&] { MessageResponseNo(frm); });
}

void MessageResponseNo(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("MessageResponseNo")};
  t.step([&] {
    if (Action(frm) == u"shutdown") frm.picPLMenu()(10).hide();
  });
  t.step([&] { ResetMessageYesNo(frm); });
}

void ResetMessageYesNo(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ResetMessageYesNo")};
  t.step([&] {
    if (Action(frm) != u"shutdown") return;
    frm.picPLMenu()(10).hide();
    frm.chkShutdownPC->hide();
  });
  t.step([&] { frm.lblPlaylistInfo()(11).setCaption(QStringLiteral("question")); });
  t.step([&] { frm.lblPlaylistInfo()(12).setCaption(QStringLiteral("none")); });
  t.step([&] { frm.lblPlaylistInfo()(13).setCaption(QStringLiteral("No in 5")); });
  t.step([&] { frm.picPLMenu()(101).hide(); });
}

void ShellShutDown(frmPlayer&) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ShellShutDown")};
  t.step([] {
    if (!modReboot::ShutDownWindows())
      modErrorHandling::LogEvent(QStringLiteral("The computer refused to shut down"));
  });
}

void PowerDownAndEnd(frmPlayer& frm) {
  frm.PowerDownVelmora();
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PowerDownVelmora")};
  t.step([] { modErrorHandling::WriteErrorLog(); });
  // Asked from inside whatever was pumping (a tick, the organiser): that
  // procedure must not go on over the closed engines and the lists just
  // written, so the program ends here.
  platform::dialogs().EndProgram(0);
}

}  // namespace player::ticker
