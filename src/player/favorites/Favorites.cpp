#include "player/favorites/Favorites.h"

#include <QDir>
#include <QFileInfo>

#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/ListText.h"
#include "player/stats/StatListFiles.h"
#include "player/window/frmPlayer.h"

namespace player::favorites {
namespace {

QString NotesFile() { return modVariables::sBasePath + QStringLiteral("config/options/notes.lst"); }

QString Quoted(QString text) {
  return QChar('"') + lists::LineSafe(text.replace(QChar('"'), QStringLiteral("CHR(34)"))) + QChar('"');
}

}  // namespace

void LoadFavoriteSections(frmPlayer& frm) {
  controls::ListView& sections = frm.lvwFavSections();
  sections.ListItems.Clear();
  for (const char* name : {"General", "Dance", "Slow", "Classic Winners", "Dance Floor Savers", "Rock", "Classic Rock",
                           "Pop", "Country", "Hip-Hop", "Rap", "Latin"})
    sections.ListItems.Add(QString::number(sections.ListItems.Count() + 1)).setSubItems(1, QString::fromLatin1(name));
  // The first section is the one the favourites page shows first.
  sections.setSelectedItem(sections.ListItems(1));
}

lists::LoadResult LoadSongsFromFavSection(frmPlayer& frm, const QString& section, controls::ListView& list) {
  list.ListItems.Clear();
  return frm.Playlists().LoadPlaylist(QStringLiteral("favorites/") + section + QStringLiteral(".lst"), list);
}

lists::LoadResult LoadNoteList(frmPlayer& frm) {
  if (!QFileInfo(NotesFile()).isFile()) return lists::LoadResult::NoFile;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadNoteList")};
  std::vector<QStringList> notes;
  if (!t.step([&] {
        notes = stats::ReadStatRows(frame::DecodeText(lists::ReadWholeFile(NotesFile())), 2, QStringLiteral("NULL"));
      }))
    return lists::LoadResult::Failed;
  controls::ListView& list = frm.lvwNotes();
  list.ListItems.Clear();
  for (QStringList& note : notes) {
    for (QString& text : note) text.replace(QLatin1String("CHR(34)"), QLatin1String("\""));
    controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    row.setSubItems(1, note[0]);
    row.setSubItems(2, note[1]);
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
      text += Quoted(note.SubItems(1)) + QChar(',') + Quoted(note.SubItems(2)) + QStringLiteral("\r\n");
    }
    QDir().mkpath(QFileInfo(NotesFile()).absolutePath());
    frame::ReplaceFile(NotesFile(), text.toUtf8());
    saved = true;
  });
  return saved;
}

}  // namespace player::favorites
