#include "player/songinfo/SongComments.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "frame/INI.h"
#include "frame/Trap.h"
#include "player/panels/ButtonStates.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SpaceTrim.h"

namespace player::songinfo {
namespace {

const QString kSongInfo = QStringLiteral("SONG INFO");
const QString kBreak = QStringLiteral("<BR>");
constexpr int kComments = 0, kCritical = 51, kPage = 47, kConnector = 21;

// The ID of an MP3 or Ogg song from its comment; "" for any other file.
QString CommentSongID(const QString& path) {
  if (!songs::IsTaggedSong(path)) return {};
  return songs::StripSongIDTag(songs::ReadSongComment(path));
}

}  // namespace

QString StoredComment(const QString& text) {
  static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
  return songs::TrimSpaces(QString(text).replace(breaks, kBreak));
}

void LoadSongInfoComments(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSongInfoComments")};
  SongInfoPages& pages = frm.SongInfo();
  pages.sCommentsFile.clear();
  pages.sCommentsID.clear();
  QString path, id;
  if (!t.step([&] { path = frm.GetSelectedFilename(); }) || path.isEmpty() || !songs::IsTaggedSong(path)) return;
  t.step([&] { id = CommentSongID(path); });
  if (!songs::IsSongID(id)) {
    frm.picPLMenu()(kPage).hide();
    frm.picPLMenu()(kConnector).hide();
    frm.bSearchFocus = false;
    return;
  }
  pages.sCommentsFile = path;
  pages.sCommentsID = id;
  const QString ini = songs::SongINIFile(id);
  t.step([&] {
    QString comment = modINIMod::ReadINI(kSongInfo, QStringLiteral("COMMENTS"), QStringLiteral("NULL"), ini);
    if (comment == u"NULL") comment = QStringLiteral("N/A");
    frm.txtSongInfo(kComments).setText(comment.replace(kBreak, QStringLiteral("\r\n")));
  });
  t.step([&] {
    const bool critical =
        modINIMod::ReadINI(kSongInfo, QStringLiteral("COMMENTCRIT"), QStringLiteral("False"), ini) == u"True";
    panels::ShowButtonValue(frm, kCritical, critical ? panels::kValueB : panels::kValueA);
  });
  frm.bSearchFocus = true;
}

// The comment goes to the song the page was opened on, not to the row that
// is selected when Save is pressed: the DJ may have picked another row in
// the list meanwhile, and that song's comment would be overwritten with
// this one's.
void SaveSongInfoComments(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SaveSongInfoComments")};
  const SongInfoPages& pages = frm.SongInfo();
  if (!songs::IsSongID(pages.sCommentsID) || !QFileInfo(pages.sCommentsFile).isFile()) return;
  const QString ini = songs::SongINIFile(pages.sCommentsID);
  const QString critical =
      panels::ButtonValue(frm, kCritical) == panels::kValueB ? QStringLiteral("True") : QStringLiteral("False");
  controls::TextBox& box = frm.txtSongInfo(kComments);
  t.step([&] {
    if (songs::TrimSpaces(box.Text()).isEmpty()) box.setText(QStringLiteral("N/A"));
  });
  t.step([&] { modINIMod::WriteINI(kSongInfo, QStringLiteral("COMMENTS"), StoredComment(box.Text()), ini); });
  t.step([&] { modINIMod::WriteINI(kSongInfo, QStringLiteral("COMMENTCRIT"), critical, ini); });
}

}  // namespace player::songinfo
