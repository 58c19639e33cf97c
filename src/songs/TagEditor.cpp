#include "songs/TagEditor.h"

#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TextBox.h"
#include "songs/OggCommentTool.h"
#include "songs/PlaylistTagUpdate.h"
#include "songs/SongIDLookup.h"
#include "songs/TagEditorPanel.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs {
namespace {

enum Box { kTitle = 0, kArtist = 1, kYear = 2, kAlbum = 3, kComment = 4, kTrack = 6, kPath = 7 };
constexpr int kEditableBoxes[] = {kTitle, kArtist, kYear, kAlbum, kTrack};

// The tags of either reader, as the panel shows them.
struct Tags {
  QString title, artist, album, comment, year, track, genre;
};

// The file's own name less its extension, for a song without a title.
QString titleFromFileName(const QString& path) {
  QString folder, name;
  SplitFilePath(path, folder, name);
  return name.left(name.size() - 4);
}

// Found by a file search that skips hidden and system files.
bool fileFound(const QString& path) {
  const QFileInfo info(path);
  return !path.isEmpty() && info.isFile() && !info.isHidden();
}

}  // namespace

void TagEditor::LoadNewMP3Info(const QString& sFilename) {
  loaded_ = false;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadNewMP3Info")};
  t.step([&] { load(sFilename); });
}

void TagEditor::load(const QString& sFilename) {
  if (!fileFound(sFilename)) {
    frame::AddNewBasicMessage(QStringLiteral("Filepath was incorrect for editing tag!"));
    return;
  }
  for (int box : kEditableBoxes) panel_.txtMP3Info(box).setEnabled(true);
  panel_.cboGenre().setEnabled(true);

  if (!IsTaggedSong(sFilename)) {
    for (int box : {kTitle, kArtist, kYear, kAlbum, kComment}) panel_.txtMP3Info(box).setText(QStringLiteral("N/A"));
    panel_.txtMP3Info(kComment).setText(QStringLiteral("Convert this file to MP3 or OGG!"));
    for (int box : kEditableBoxes) panel_.txtMP3Info(box).setEnabled(false);
    panel_.cboGenre().setEnabled(false);
    return;
  }
  controls::TextBox& pathBox = panel_.txtMP3Info(kPath);
  pathBox.setText(sFilename);
  pathBox.setLocked(false);
  pathBox.setEnabled(true);
  fillFields(sFilename);
}

void TagEditor::fillFields(const QString& path) {
  Tags tags;
  if (SongExtension(path) == QStringLiteral(".mp3")) {
    clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    tags = {mp3.Title(), mp3.Artist(), mp3.Album(), mp3.Comment(), mp3.Year(), mp3.Track(), mp3.Genre()};
    commentsRead_ = true;
  } else {
    cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    ogg.ReadOGGInfo();
    tags = {ogg.Title(), ogg.Artist(), ogg.Album(), ogg.Comment(), ogg.FileDate(), ogg.TrackNumber(), ogg.Genre()};
    commentsRead_ = ogg.CommentsComplete();
  }
  sMP3InfoFilename_ = path;
  panel_.txtMP3Info(kArtist).setText(tags.artist);
  panel_.txtMP3Info(kTitle).setText(tags.title);
  if (panel_.txtMP3Info(kTitle).Text().isEmpty()) panel_.txtMP3Info(kTitle).setText(titleFromFileName(path));
  panel_.txtMP3Info(kAlbum).setText(tags.album);
  panel_.txtMP3Info(kComment).setText(tags.comment);
  panel_.txtMP3Info(kYear).setText(tags.year);
  panel_.txtMP3Info(kTrack).setText(tags.track);
  loadedTrack_ = tags.track;
  selectGenre(tags.genre);
  loaded_ = true;
}

// The genre box's item equal to the genre (any letter case), else "Other".
void TagEditor::selectGenre(const QString& genre) {
  controls::ComboBox& box = panel_.cboGenre();
  auto find = [&](const QString& text) {
    for (int i = 0; i < box.ListCount(); ++i)
      if (box.List(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  box.setListIndex(find(QString(genre).remove(QChar(0))));
  if (box.Text().isEmpty()) box.setListIndex(find(QStringLiteral("Other")));
}

void TagEditor::SaveNewMP3Info(const QString& sFilename) {
  if (!IsTaggedSong(sFilename) || !loaded_) return;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SaveNewMP3Info")};
  t.step([&] { save(); });
}

void TagEditor::save() {
  const QString target = sMP3InfoFilename_;
  const bool saved = SongExtension(target) == QStringLiteral(".mp3") ? saveMp3(target) : saveOgg(target);
  if (!saved) return;
  modErrorHandling::LogEvent(QStringLiteral("Saved new song info for: ") + target);
  UpdatePlaylistMP3Info(lists_, panel_.txtMP3Info(kArtist).Text(), panel_.txtMP3Info(kTitle).Text(),
                        panel_.txtMP3Info(kAlbum).Text(), panel_.txtMP3Info(kComment).Text(),
                        panel_.txtMP3Info(kYear).Text(), panel_.cboGenre().Text(), target);
  if (panel_.txtMP3Info(kTitle).isVisible()) panel_.txtMP3Info(kTitle).setFocus();
  platform::DoEvents();
}

// Each field is written on its own, as the tag class does; a Year or Track
// that is not a number is left as it was and is no failure. The comment, which
// the DJ cannot change, is not set, so the tag class writes its bytes back as
// they were; nor is an unchanged track, which in a tag without a track byte
// is the comment's last character.
bool TagEditor::saveMp3(const QString& target) {
  clsMP3 mp3;
  mp3.SetFilePath(target);
  mp3.ReadMP3Info();
  bool written = mp3.SetArtist(panel_.txtMP3Info(kArtist).Text());
  written = mp3.SetTitle(panel_.txtMP3Info(kTitle).Text()) && written;
  written = mp3.SetAlbum(panel_.txtMP3Info(kAlbum).Text()) && written;
  mp3.SetYear(panel_.txtMP3Info(kYear).Text());
  if (panel_.txtMP3Info(kTrack).Text() != loadedTrack_) mp3.SetTrack(panel_.txtMP3Info(kTrack).Text());
  written = mp3.SetGenre(panel_.cboGenre().Text()) && written;
  if (!written) frame::AddNewBasicMessage(QStringLiteral("Song information could not be saved to: ") + target);
  return written;
}

// The seven fields replace those of the file, other comments stay. A file
// whose comments could not be read is not written at all: the panel then
// holds no values of it, and writing them would blank its fields and its
// song ID tag.
bool TagEditor::saveOgg(const QString& target) {
  if (!commentsRead_) {
    frame::AddNewBasicMessage(QStringLiteral("Song information could not be read, so nothing was saved to: ") + target);
    return false;
  }
  if (OggCommentTool().isEmpty()) {
    frame::AddNewBasicMessage(QStringLiteral("A component used to save song information is missing!\r\nPlease re-install Velmora!"));
    return false;
  }
  const QList<VorbisField> fields{{QStringLiteral("ARTIST"), panel_.txtMP3Info(kArtist).Text()},
                            {QStringLiteral("TITLE"), panel_.txtMP3Info(kTitle).Text()},
                            {QStringLiteral("ALBUM"), panel_.txtMP3Info(kAlbum).Text()},
                            {QStringLiteral("TRACKNUMBER"), panel_.txtMP3Info(kTrack).Text()},
                            {QStringLiteral("DATE"), panel_.txtMP3Info(kYear).Text()},
                            {QStringLiteral("GENRE"), panel_.cboGenre().Text()},
                            {QStringLiteral("COMMENT"), panel_.txtMP3Info(kComment).Text()}};
  if (RunOggCommentTool(target, fields)) return true;
  frame::AddNewBasicMessage(QStringLiteral("Song information could not be saved to: ") + target);
  return false;
}

}  // namespace songs
