// The profile backup window: copies every file under the profile root into
// a backup folder, keeping the layout of folders and files, and shows its
// progress. The location-profile window sets the two paths and shows it
// modally; it closes itself when the work is done or cancelled.
//
// The work runs from a one-shot timer in two passes: the walk lists every
// file (hidden files and links left out), then each file is copied with
// clsFileCopy. A file is written under a temporary name and renamed into
// place, so an earlier backup's file is replaced only by a complete copy;
// the temporary files a killed backup left go from each folder the next
// backup writes into.
#pragma once
#include <QStringList>
#include <QWidget>
#include <memory>

#include "platform/ModalLoop.h"
#include "platform/Timer.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "player/profiles/clsFileCopy.h"

class frmBackupProfiles : public QWidget {
 public:
  explicit frmBackupProfiles(QWidget* parent = nullptr);

  QString sProfilePath;  // the folder backed up: the profile root
  QString sSavePath;     // the backup folder

  // Loads and shows the window modally; returns when it has closed.
  void ShowModal();

  controls::PictureBox Picture1;
  controls::Label lblFile;
  controls::PictureBox picProgress;
  controls::CommandButton cmdCancel;
  platform::Timer TimerGo;

  void Form_Load();
  void TimerGo_Timer();
  void cmdCancel_Click() { bCancel = true; }
  void FindFiles(const QString& sPath);
  void BackupFiles();
  void PerformCopyFileTask(const QString& sSource, const QString& sDest);
  void myFile_OnCopyFile(const QString& sPercentage);

  // The files found by the walk, in walk order.
  const QStringList& FoundFiles() const { return found_; }
  // The files that could not be copied in the last backup.
  const QStringList& FailedFiles() const { return failed_; }
  // Where the file `source` under the profile root lands in the backup
  // folder; "" for a path that is not under the root.
  QString DestinationOf(const QString& source) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void unload();

  bool bCancel = false;
  QStringList found_, failed_;
  std::unique_ptr<clsFileCopy> myFile;
  QString shownPercentage_;  // the percentage the status line shows for myFile
  QString madeFolder_;       // the backup folder made for the file before
  platform::ModalLoop modal_;
  bool loaded_ = false;
};
