// The one-time conversion of list files from the old quoted form to format
// 2.0. A file is written back only when it loaded whole, and a copy of each
// old file is kept in playlists/preconversion/ first. A file that already
// holds format 2.0 (a conversion cut short before the version was stored,
// or a settings file that lost it) is recognised and left as it is, and so
// is, with an error, a file in neither form.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/TextDecoding.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/ListConversion.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/Playlists.h"
#include "platform/Events.h"

namespace lists {
namespace {

QString PlaylistsFolder() { return modVariables::sBasePath + QStringLiteral("playlists/"); }

// Copies playlists/<sFilename> to playlists/preconversion/<sFilename>; a copy
// kept by an earlier try stays, since it holds the file as it first was.
void KeepOldCopy(const QString& sFilename) {
  const QString copy = PlaylistsFolder() + QStringLiteral("preconversion/") + sFilename;
  if (QFileInfo::exists(copy)) return;
  if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(PlaylistsFolder() + sFilename, copy))
    throw platform::VbError(platform::vbErrPathFileAccess, QStringLiteral("Cannot keep a copy of ") + sFilename);
}

}  // namespace

ReadingAs::ReadingAs(const QString& version) : saved_(modVariables::sPlaylistVersion) {
  modVariables::sPlaylistVersion = version;
}

ReadingAs::~ReadingAs() { modVariables::sPlaylistVersion = saved_; }

Conversion ConvertFile(const QString& sFilename, const std::function<LoadResult()>& readOld,
                       const std::function<bool()>& write, const QString& procedure) {
  const QString path = PlaylistsFolder() + sFilename;
  if (NothingAt(path)) return Conversion::NoFile;
  frame::Trap t{QStringLiteral("frmPlayer"), procedure};
  ListForm form = ListForm::Neither;
  bool kept = false;
  if (!t.step([&] { form = JudgeListForm(frame::DecodeText(ReadWholeFile(path))); })) return Conversion::LoadFailed;
  if (form == ListForm::Format2) {
    modErrorHandling::LogEvent(QStringLiteral("Already in format 2.0, not converted: ") + path);
    return Conversion::Format2;
  }
  if (form == ListForm::Neither) {
    t.step([&] {
      throw platform::VbError(platform::vbErrPathFileAccess,
                              QStringLiteral("Neither format 2.0 nor the old form, not read and left as it is: ") + path);
    });
    return Conversion::Neither;
  }
  t.step([&] {
    KeepOldCopy(sFilename);
    kept = true;
  });
  if (!kept) return Conversion::LoadFailed;
  {
    const ReadingAs oldForm(QStringLiteral("NULL"));
    if (readOld() != LoadResult::Loaded) return Conversion::LoadFailed;
  }
  return write() ? Conversion::Converted : Conversion::NotSaved;
}

Conversion Playlists::ConvertListFile(const QString& sFilename, controls::ListView& lvwList) {
  return ConvertFile(
      sFilename, [&] { return LoadPlaylist(sFilename, lvwList); },
      [&] { return SavePlaylist_v2(sFilename, lvwList); }, QStringLiteral("ConvertPreviousSavedPlaylists"));
}

bool Playlists::ConvertPreviousSavedPlaylists() {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("ConvertPreviousSavedPlaylists")};
  bool everyFile = true;
  const std::pair<QString, QString> kinds[] = {{QStringLiteral("saved/"), QStringLiteral(".spl")},
                                               {QStringLiteral("favorites/"), QStringLiteral(".lst")}};
  for (const auto& kind : kinds) {
    // Named references, not a structured binding: clang before 16 cannot capture one in a lambda.
    const QString& folder = kind.first;
    const QString& extension = kind.second;
    QStringList names;
    bool listed = false;
    t.step([&] {
      FileBox_.setPath(PlaylistsFolder() + folder);
      for (int i = 0; i < FileBox_.ListCount(); ++i) names.push_back(FileBox_.List(i));
      listed = true;
    });
    if (t.left()) return false;
    everyFile = everyFile && listed;
    for (const QString& name : WithExtension(names, extension)) {
      frm_.SetLoadStatus(QStringLiteral("Converting: ") + name);
      platform::DoEventsEachFrame();
      const Conversion done = ConvertListFile(folder + name, frm_.lvwRequests());
      if (done == Conversion::LoadFailed || done == Conversion::NotSaved || done == Conversion::Neither)
        everyFile = false;
    }
  }
  return everyFile;
}

}  // namespace lists
