#include "player/profiles/frmBackupProfiles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

#include "frame/ReplaceFile.h"
#include "frame/utilities/modProgressBar.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "player/profiles/ProfilePictures.h"

frmBackupProfiles::frmBackupProfiles(QWidget* parent)
    : QWidget(parent), Picture1(this), lblFile(this), picProgress(this), cmdCancel(this) {
  profiles::RegisterProfilePictures();
  setWindowTitle(QStringLiteral("Back Profile Locations"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  resize(11220 / 15, 7065 / 15);
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  Picture1.Move(2460, 315, 6300, 2685);
  Picture1.setPicture(pictures::Picture(profiles::kBackupBannerTable, 1));
  lblFile.Move(1710, 3405, 7800, 225);
  lblFile.setFont(QStringLiteral("Tahoma"), 8.25, false);
  lblFile.setForeColor(controls::vbWhite);
  lblFile.setBackStyle(controls::vbTransparent);
  lblFile.setCaption(QStringLiteral("Finding files to backup..."));
  picProgress.Move(1710, 3735, 7800, 240);
  picProgress.setBackColor(controls::vbWhite);
  cmdCancel.Move(4710, 4350, 1800, 390);
  cmdCancel.setCaption(QStringLiteral("Cancel"));
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  TimerGo.setInterval(500);
  TimerGo.setEnabled(false);
  TimerGo.setHandler([this] { TimerGo_Timer(); });
}

void frmBackupProfiles::Form_Load() {
  found_.clear();
  failed_.clear();
  madeFolder_.clear();
  bCancel = false;
  loaded_ = true;
  TimerGo.setEnabled(true);
}

void frmBackupProfiles::ShowModal() {
  Form_Load();
  modal_.Run(*this);
}

void frmBackupProfiles::unload() {
  TimerGo.setEnabled(false);
  loaded_ = false;
  hide();
  modal_.End();
}

// The desktop's close is the Cancel: the window closes itself once the file
// in hand is copied whole. Closed at once, it would vanish while the copy
// went on, with the profile window blocked behind it.
void frmBackupProfiles::closeEvent(QCloseEvent* event) {
  if (!loaded_) {
    QWidget::closeEvent(event);
    return;
  }
  cmdCancel_Click();
  event->ignore();
}

void frmBackupProfiles::TimerGo_Timer() {
  TimerGo.setEnabled(false);
  lblFile.setCaption(QStringLiteral("Finding files. Please wait..."));
  platform::DoEvents();
  if (sProfilePath.endsWith('/') && sProfilePath.size() > 1) sProfilePath.chop(1);
  FindFiles(sProfilePath);
  if (!bCancel) BackupFiles();
  // Files that could not be copied are told once, at the end: a backup
  // that silently lacks files would be trusted in vain.
  if (!failed_.isEmpty())
    platform::dialogs().MsgBox(QString::number(failed_.size()) + QStringLiteral(" file(s) could not be backed up:\n") +
                                   failed_.mid(0, 10).join('\n'),
                               platform::vbCritical, QStringLiteral("Backup"));
  unload();
}

// Depth first, each folder's subfolders before its own files, both in name
// order. Hidden files and links are left out: a link could lead the walk
// out of the profile root or round in a circle.
void frmBackupProfiles::FindFiles(const QString& sPath) {
  if (bCancel) return;
  const QDir dir(sPath);
  const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
  for (const QFileInfo& folder : folders) {
    FindFiles(folder.filePath());
    if (bCancel) return;
  }
  const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
  for (const QFileInfo& file : files) {
    found_ << file.filePath();
    lblFile.setCaption(QStringLiteral("Found ") + QString::number(found_.size()) + QStringLiteral(" total - Scanning: ") +
                       sPath);
    platform::DoEventsEachFrame();
    if (bCancel) return;
  }
}

QString frmBackupProfiles::DestinationOf(const QString& source) const {
  // The root's own text is stripped once, from the front only: a folder
  // deeper down that repeats the root's name keeps its name.
  const QString root = sProfilePath.endsWith('/') ? sProfilePath.chopped(1) : sProfilePath;
  if (!source.startsWith(root + '/')) return {};
  const QString relative = source.mid(root.size());
  if (relative.contains(QStringLiteral("/../")) || relative.endsWith(QStringLiteral("/.."))) return {};
  return sSavePath + relative;
}

void frmBackupProfiles::BackupFiles() {
  const qint32 n = static_cast<qint32>(found_.size());
  for (qint32 i = 1; i <= n; ++i) {
    if (bCancel) return;
    modProgressBar::DrawProgressBar(picProgress, 1, n, i, false, controls::vbWhite, 0xFF0000, 0xFFFF80, 2, false);
    const QString source = found_[i - 1];
    const QString dest = DestinationOf(source);
    if (dest.isEmpty()) {
      failed_ << source;
      continue;
    }
    PerformCopyFileTask(source, dest);
  }
}

void frmBackupProfiles::PerformCopyFileTask(const QString& sSource, const QString& sDest) {
  if (bCancel) return;
  if (!QFileInfo(sSource).isFile()) return;  // gone since the walk
  // The walk gives a folder's files one after another: its backup folder is
  // made once for them, not asked after for every file.
  const QString folder = QFileInfo(sDest).absolutePath();
  if (folder != madeFolder_) {
    if (!QDir().mkpath(folder)) {
      failed_ << sSource;
      return;
    }
    madeFolder_ = folder;
    // Copies that a backup killed while it copied left in this folder.
    frame::RemoveStaleSaveCopiesLogged(folder);
  }
  shownPercentage_.clear();
  myFile = std::make_unique<clsFileCopy>();
  myFile->setSource(sSource);
  myFile->setDestination(sDest);
  myFile->setTransferSpeed(5);
  myFile->OnCopyFile = [this](QString percentage, QString, QString, QString) { myFile_OnCopyFile(percentage); };
  myFile->StartCopy();
  if (myFile->HasError()) failed_ << sSource;
  myFile.reset();
}

void frmBackupProfiles::myFile_OnCopyFile(const QString& sPercentage) {
  // The text changes once a percent, not once a chunk: the label fits
  // itself to each new caption, and even making the text costs more than
  // the chunk's copy.
  if (sPercentage != shownPercentage_) {
    shownPercentage_ = sPercentage;
    const QString text = QStringLiteral("Backing up file... Progress ") + sPercentage + QStringLiteral(" to ") +
                         QFileInfo(myFile->Destination()).fileName();
    if (text != lblFile.Caption()) lblFile.setCaption(text);
  }
  platform::DoEventsEachFrame();
}
