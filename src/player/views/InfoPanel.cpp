#include "player/views/InfoPanel.h"

#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "songs/SongIDLookup.h"
#include "player/decks/SongTags.h"
#include "player/views/CloseAllPLWindows.h"
#include "player/views/RowPath.h"
#include "player/views/VisibleList.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

const QString kIdle = QStringLiteral("Select Song For Info");
const QString kInvalid = QStringLiteral("Filepath is Invalid!");
const QString kWma = QStringLiteral("File is WMA.");

controls::Label& Info(frmPlayer& frm) { return frm.lblPlaylistInfo()(2); }

bool IsNotice(const QString& caption) { return caption == kIdle || caption == kInvalid || caption == kWma; }

// A notice stands still at the top of the frame.
void ShowNotice(frmPlayer& frm, const QString& notice) {
  controls::Label& info = Info(frm);
  if (info.Caption() == notice) return;
  info.setCaption(notice);
  info.setAutoSize(true);
  info.setTop(0);
}

// The last part of the path without its four-character ending; a name of
// four characters or fewer stays whole, so the title is never empty.
QString FileNameTitle(const QString& path) {
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return name.size() > 4 ? name.left(name.size() - 4) : name;
}

QString Fitted(frmPlayer& frm, const QString& line) {
  return CheckMessLineLenPlaylistInfo(frm, line) ? CropMessLinePlaylistInfo(frm, line) : line;
}

struct Tags {
  QString title, artist, genre, comment;
};

Tags ReadTags(const QString& path) {
  const decks::SongTags tags = decks::ReadSongTags(path);
  return {tags.Title, tags.Artist, tags.Genre, tags.Comment};
}

}  // namespace

bool CheckMessLineLenPlaylistInfo(frmPlayer& frm, const QString& line) {
  controls::Label& info = Info(frm);
  info.setCaption(line);
  info.setTop(frm.picPlaylistMessage->Height());
  info.setAutoSize(true);
  return info.Width() >= frm.picPlaylistMessage->Width();
}

QString CropMessLinePlaylistInfo(frmPlayer& frm, const QString& line) {
  controls::Label& info = Info(frm);
  for (qsizetype i = 1; i <= line.size(); ++i) {
    QString prefix = line.left(i);
    info.setCaption(prefix);
    info.setAutoSize(true);
    if (info.Width() >= frm.picPlaylistMessage->Width()) {
      // A prefix of one or two characters has fewer than three to replace.
      for (qsizetype k = std::max<qsizetype>(0, i - 3); k < i; ++k) prefix[k] = QLatin1Char('.');
      return prefix;
    }
  }
  return {};
}

void LoadPlaylistSongInfo(frmPlayer& frm, const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadPlaylistSongInfo")};
  t.step([&] { frm.CloseAllPLWindows(); });
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  const bool missing = !file.isFile() || file.fileName().startsWith(QLatin1Char('.'));
  if (missing || path.right(4).toLower() == u".wma") {
    t.step([&] { ShowNotice(frm, missing ? kInvalid : kWma); });
    t.step([&] { frm.PaintScrollBar(); });
    // The notice is this file's: with the path of the song shown before
    // kept here, the focus poll would load the row again on every tick
    // (closing every pop-up panel each time), and going back to that song
    // by key would leave the notice standing over it.
    frm.sInfoPanelFile = path;
    return;
  }
  t.step([&] { frm.PaintScrollBar(); });
  t.step([&] { frm.picPlaylistMessHolder->setTop(frm.picPlaylistMessage->Height()); });
  Tags tags;
  t.step([&] { tags = ReadTags(path); });
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("Load Playlist Song Info: ") + tags.comment); });
  if (tags.title.isEmpty()) tags.title = FileNameTitle(path);
  // The ID goes into a path: only a real song ID (digits) is looked up.
  const QString id = songs::StripSongIDTag(tags.comment);
  const bool hasId = songs::IsSongID(id);
  const QString ini = hasId ? songs::SongINIFile(id) : QString();
  const bool iniExists = hasId && QFileInfo(ini).isFile();
  QString text;
  t.step([&] {
    if (!tags.title.isEmpty()) text += Fitted(frm, tags.title) + QStringLiteral("\r\n");
    modErrorHandling::LogEvent(QStringLiteral("Title=") + tags.title);
  });
  t.step([&] {
    if (!tags.artist.isEmpty()) text += Fitted(frm, tags.artist) + QStringLiteral("\r\n");
    modErrorHandling::LogEvent(QStringLiteral("Artist=") + tags.artist);
  });
  t.step([&] {
    const QString genre = tags.genre.isEmpty() ? QStringLiteral("Other") : tags.genre;
    modErrorHandling::LogEvent(QStringLiteral("Genre=") + genre);
    text += Fitted(frm, genre) + QStringLiteral("\r\n");
  });
  t.step([&] {
    QString last = QStringLiteral("N/A");
    if (iniExists) {
      last = modINIMod::ReadINI(QStringLiteral("SONG INFO"), QStringLiteral("LASTPLAYDATE"), QStringLiteral("NULL"), ini);
      if (last == u"NULL") last = QStringLiteral("N/A");
    }
    text += Fitted(frm, QStringLiteral("Last play: ") + last) + QStringLiteral("\r\n");
  });
  if (hasId) {
    t.step([&] {
      QString plays = QStringLiteral("0");
      if (iniExists) {
        plays = modINIMod::ReadINI(QStringLiteral("SONG INFO"), QStringLiteral("NUMPLAYS"), QStringLiteral("NULL"), ini);
        if (plays == u"NULL") plays = QStringLiteral("0");
      }
      text += Fitted(frm, QStringLiteral("Played \" ") + plays + QStringLiteral(" \" Times"));
    });
  }
  t.step([&] { modErrorHandling::LogEvent(QStringLiteral("TotalMess=") + text); });
  t.step([&] {
    controls::Label& info = Info(frm);
    info.setCaption(text);
    info.setAutoSize(true);
    info.setTop(0);
    frm.picPlaylistMessHolder->setHeight(info.Height());
  });
  t.step([] { platform::DoEvents(); });
  frm.sInfoPanelFile = path;
}

void AutoUpdatePlaylistSongInfo(frmPlayer& frm) {
  try {
    controls::ListView* list = ShownSongList(frm, false);
    if (!list) return;
    const auto selected = list->SelectedItem();
    if (!selected) return;
    const QString path = RowPath(*list, RowNumber(*selected));
    if (path == frm.sInfoPanelFile) return;
    LoadPlaylistSongInfo(frm, path);
  } catch (const platform::VbError&) {
    // A row it cannot read leaves the panel as it is, without a word.
  }
}

void ShowIdleText(frmPlayer& frm) {
  controls::Label& info = Info(frm);
  info.setCaption(kIdle);
  info.setAutoSize(true);
  info.setTop(0);
  frm.picPlaylistMessHolder->setHeight(info.Height());
  frm.picPlaylistMessHolder->setTop(0);
}

void PlaylistInfoIdleReset(frmPlayer& frm) {
  controls::Label& info = Info(frm);
  info.setTop(0);
  frm.picPlaylistMessHolder->setHeight(info.Height());
  frm.picPlaylistMessHolder->setTop(0);
  info.setCaption(kIdle);
  info.setAutoSize(true);
  frm.sInfoPanelFile.clear();
}

void SetCountLine(frmPlayer& frm, int count) {
  const QString text = QStringLiteral("Count: ") + QString::number(count);
  if (frm.lblPlaylistInfo()(1).Caption() != text) frm.lblPlaylistInfo()(1).setCaption(text);
}

void ScrollPlaylistInfo(frmPlayer& frm) {
  controls::PictureBox& holder = *frm.picPlaylistMessHolder;
  const QString caption = Info(frm).Caption();
  if (!IsNotice(caption)) {
    holder.setTop(holder.Top() - 10);
    if (holder.Top() + holder.Height() <= 0) {
      holder.setTop(frm.picPlaylistMessage->Height());
      // Its load would close a panel the DJ works in (see SetPlaylistFocus).
      if (!AnyPLWindowOpen(frm)) AutoUpdatePlaylistSongInfo(frm);
    }
  } else if (holder.Top() != 0) {
    holder.setTop(0);
  }
  controls::ListView* list = GetVisibleList(frm);
  if (!list) return;
  if (!list->SelectedItem() && Info(frm).Caption() != kIdle) PlaylistInfoIdleReset(frm);
}

}  // namespace player::views
