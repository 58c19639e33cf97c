#include "convert/frmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QThread>
#include <algorithm>

#include "convert/clsLumo_MP_To_QX_MP.h"
#include "frame/ReplaceFile.h"
#include "platform/DialogInk.h"
#include "platform/Dialogs.h"
#include "platform/VbError.h"

namespace convert {
namespace {

// A file the DJ can see: the existence tests pass hidden files over.
bool VisibleFileExists(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && !info.isHidden();
}

void ShowError(const QString& message) {
  platform::dialogs().MsgBox(message, platform::vbOKOnly + platform::vbCritical, QStringLiteral("Error"));
}

}  // namespace

// The defaults of the entry edition's drive root stand in the home folder.
QString DefaultDestination() { return QDir::homePath() + QStringLiteral("/MostPlayed.vlm"); }

frmMain::frmMain() : Pause([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }) {
  setWindowTitle(QStringLiteral("Velmora - Kesmar"));
  // A fixed dialog frame: no minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(controls::TwipsToPixels(8565), controls::TwipsToPixels(4410));
  platform::ApplyDialogStyle(*this);

  cmdLumoMP2QXMP.setCaption(QStringLiteral("Velmora - Lumo (Most Played)   --->  Velmora - QX (Most Played)"));
  cmdLumoMP2QXMP.Move(1035, 105, 6315, 480);
  cmdLumoMP2QXMP.Click = [this] { cmdLumoMP2QXMP_Click(); };

  picLumo_MP_2_QX_MP.Move(15, 15, 8520, 4365);
  // Opaque, so that the button it covers does not show between its controls.
  picLumo_MP_2_QX_MP.setBackColor(platform::kDialogGround);
  picLumo_MP_2_QX_MP.setVisible(false);
  Label1.setCaption(QStringLiteral("Source File:"));
  Label1.Move(45, 90, 915, 210);
  Label2.setCaption(QStringLiteral("Dest File:"));
  Label2.Move(225, 420, 915, 210);
  for (controls::Label* label : {&Label1, &Label2}) {
    label->setBackStyle(controls::vbTransparent);
    label->setForeColor(platform::kDialogInk);
    label->setAutoSize(true);  // as wide as its text in the font it is drawn with
  }
  // The boxes begin where designed unless a label's text, drawn in this
  // system's font, reaches further: then they begin a gap after it and keep
  // their right edge.
  constexpr double kDesignedLeft = 900, kRightEdge = 900 + 7065, kGap = 90;
  const double pathLeft =
      std::max(kDesignedLeft, std::max(Label1.Left() + Label1.Width(), Label2.Left() + Label2.Width()) + kGap);
  const QString defaults[] = {QDir::homePath() + QStringLiteral("/MostPlayedPlaylist.vlm"), DefaultDestination()};
  for (int index : {0, 1}) {
    controls::TextBox& path = txtPath.Load(index);
    path.Move(pathLeft, index == 0 ? 60 : 390, kRightEdge - pathLeft, 285);
    path.setText(defaults[index]);
    controls::CommandButton& browse = cmdBrowse.Load(index);
    browse.setCaption(QStringLiteral("..."));
    // The dots fill the small button, which keeps its designed width: the
    // dialog style's least button width would push it past the window's edge.
    browse.setStyleSheet(QStringLiteral("padding: 0px; min-width: 0px"));
    browse.Move(7995, index == 0 ? 60 : 390, 390, 270);
    browse.Click = [this, index] { cmdBrowse_Click(index); };
  }
  cmdGo.setCaption(QStringLiteral("Go"));
  cmdGo.Move(3135, 705, 1875, 300);
  cmdGo.Click = [this] { cmdGo_Click(); };
  txtDetails.setMultiLine(true);
  txtDetails.Move(30, 1035, 8400, 3045);
  txtDetails.setText(QStringLiteral("Details..."));
  progStatus.setTextVisible(false);
  progStatus.Move(45, 4110, 8385, 165);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void frmMain::cmdLumoMP2QXMP_Click() { picLumo_MP_2_QX_MP.setVisible(true); }

void frmMain::cmdBrowse_Click(int Index) {
  const QString chosen = Index == 0 ? platform::dialogs().OpenFileName({}, {}, {})
                                    : platform::dialogs().SaveFileName({}, {}, {});
  if (!chosen.isEmpty()) sDialogFileName_ = chosen;
  txtPath(Index).setText(sDialogFileName_);
}

void frmMain::cmdGo_Click() {
  if (bConverting_) return;
  const QScopedValueRollback converting(bConverting_, true);
  clsLumo_MP_To_QX_MP converter(*this);
  converter.setSourcePath(txtPath(0).Text());
  converter.setDestPath(txtPath(1).Text());
  if (!VisibleFileExists(converter.SourcePath())) return ShowError(QStringLiteral("Counldn't find source file!"));
  if (VisibleFileExists(converter.DestPath())) return ShowError(QStringLiteral("Destination file already exists!"));
  // Copies that a conversion killed while it saved left beside its file.
  frame::RemoveStaleSaveCopies(QFileInfo(converter.DestPath()).absolutePath());
  try {
    converter.Convert();
  } catch (const platform::VbError& e) {
    // The output was not made: say why, rather than leave the DJ with a
    // bar that looks done.
    ShowError(e.Description);
  }
}

void frmMain::closeEvent(QCloseEvent* event) {
  bClosing_ = true;
  QWidget::closeEvent(event);
}

}  // namespace convert
