// The tag editor: fills the panel from an MP3 (ID3v1) or Ogg (Vorbis
// comments) file and writes the DJ's changes back into it; the comment, which
// carries the song ID tag, is shown but passes through unchanged.
#pragma once
#include <QString>

namespace songs {

class SongLists;
class TagEditorPanel;

class TagEditor {
 public:
  TagEditor(TagEditorPanel& panel, SongLists& lists) : panel_(panel), lists_(lists) {}

  // Fills the panel from `sFilename`. A missing file is refused with a
  // message and a file that is neither MP3 nor Ogg with the panel's refused
  // state; after either, Save writes nothing.
  void LoadNewMP3Info(const QString& sFilename);

  // Writes the panel into the song last loaded (sMP3InfoFilename) with the
  // writer for its own type, never into another song: `sFilename`, the row
  // selected now, only starts the save. On success the save is logged and the
  // lists and deck titles are updated; a failed write says so and changes
  // nothing else.
  void SaveNewMP3Info(const QString& sFilename);

  // The MP3 or Ogg file last loaded; kept until the program ends.
  const QString& sMP3InfoFilename() const { return sMP3InfoFilename_; }

 private:
  void load(const QString& sFilename);
  void save();
  void fillFields(const QString& path);
  void selectGenre(const QString& genre);
  bool saveMp3(const QString& target);
  bool saveOgg(const QString& target);

  TagEditorPanel& panel_;
  SongLists& lists_;
  QString sMP3InfoFilename_;
  bool loaded_ = false;       // the panel holds sMP3InfoFilename_'s tags
  bool commentsRead_ = false;  // the panel holds every field the file has
  QString loadedTrack_;        // the Track box as the load filled it
};

}  // namespace songs
