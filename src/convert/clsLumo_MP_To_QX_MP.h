// The conversion of the entry edition's Most Played list into the main
// edition's Most Played file in its old quoted form.
//
// The source holds five quoted values a song, separated by commas, each
// record ending in CR LF: Title, Artist, Time, Plays, Filename; a double
// quote in the title or artist is stored as the text CHR(34). The output
// holds eight: "0.0" for the BPM, Title, Artist, Time, "N/A" for the genre,
// Plays, "N/A" for the last play, Filename, in the order of the source; a
// double quote in any of them is written as CHR(34), which the player reads
// back in the title, the artist and the path.
#pragma once
#include <QString>

namespace convert {

class frmMain;

// One song as the window's song list holds it (quotes as quotes).
struct LumoSong {
  QString Title, Artist, Time, Plays, Filename;
};

// The output record of one song, CR LF included.
QString QxMostPlayedRecord(const LumoSong& song);

class clsLumo_MP_To_QX_MP {
 public:
  explicit clsLumo_MP_To_QX_MP(frmMain& frm) : frm_(frm) {}

  const QString& SourcePath() const { return sourcePath_; }
  void setSourcePath(const QString& sPath) { sourcePath_ = sPath; }
  const QString& DestPath() const { return destPath_; }
  void setDestPath(const QString& sPath) { destPath_ = sPath; }

  // Reads the source into the window's song list, then writes the output
  // from it. Throws platform::VbError when a file cannot be read or written;
  // the output is then not made.
  void Convert();
  void SaveMPList();

 private:
  void LoadMPList();

  frmMain& frm_;
  QString sourcePath_, destPath_;
};

}  // namespace convert
