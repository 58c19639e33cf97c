#include "player/favorites/NotesFile.h"

#include <QDir>
#include <QFileInfo>

#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/ListText.h"
#include "lists/PlaylistFile.h"
#include "player/window/frmPlayer.h"

namespace player::favorites {
namespace {

QString NotesFile() { return modVariables::sBasePath + QStringLiteral("config/options/notes.lst"); }

QString Quoted(QString text) {
  return QChar('"') + text.replace(QChar('"'), QStringLiteral("CHR(34)")) + QChar('"');
}

}  // namespace

lists::LoadResult LoadNoteList(frmPlayer& frm) {
  if (lists::NothingAt(NotesFile())) return lists::LoadResult::NoFile;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadNoteList")};
  lists::OldRecords notes;
  // An unread file is a failed load even when its error was ignored: the
  // notes must not be saved over a file they never held.
  bool read = false;
  t.step([&] {
    notes = lists::ReadOldRecords(frame::DecodeText(lists::ReadWholeFile(NotesFile())), 2);
    read = true;
  });
  if (!read) return lists::LoadResult::Failed;
  controls::ListView& list = frm.lvwNotes();
  for (QStringList& note : notes.records) {
    for (QString& text : note) text.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    row.setSubItems(1, note[0]);
    row.setSubItems(2, note[1]);
  }
  // The list names no note until the DJ picks one. The box stays empty
  // after the load, and what is typed into it goes to the note the list
  // names: the first row, which took the list's focus, would be written
  // over without ever having been shown. With none named, the typing
  // starts a note of its own.
  list.setSelectedItem(std::nullopt);
  if (notes.recordCutShort) {
    t.step([] { throw platform::VbError(platform::vbErrInputPastEnd, QStringLiteral("Input past end of file")); });
    return lists::LoadResult::Failed;
  }
  return lists::LoadResult::Loaded;
}

bool SaveNoteList(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SaveNoteList")};
  bool saved = false;
  t.step([&] {
    QString text;
    controls::ListView& list = frm.lvwNotes();
    for (int r = 1; r <= list.ListItems.Count(); ++r) {
      const controls::ListItem note = list.ListItems(r);
      // Only the display text is one line; the full text is kept as typed.
      text += Quoted(lists::LineSafe(note.SubItems(1))) + QChar(',') + Quoted(note.SubItems(2)) +
              QStringLiteral("\r\n");
    }
    QDir().mkpath(QFileInfo(NotesFile()).absolutePath());
    frame::ReplaceFile(NotesFile(), text.toUtf8());
    saved = true;
  });
  return saved;
}

}  // namespace player::favorites
