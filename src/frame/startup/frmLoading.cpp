#include "frame/startup/frmLoading.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPalette>
#include <QPointer>

#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "platform/controls/VbFont.h"
#include "platform/Events.h"
#include "platform/pictures/PictureTable.h"

namespace frame {
namespace {

QPointer<frmLoading> instance;

// The window's two pictures: the start-up and the power-down splash, plain
// graphite panels; their headings are drawn over them (ShowPicture), above
// the status, version, progress and profile lines, which the pictures leave
// free.
void RegisterPictures() {
  pictures::AddRows(QStringLiteral("frmLoading.imgPics"),
                    {{1, {432, 131}, pictures::Symbol::None, QString()},
                     {2, {432, 131}, pictures::Symbol::None, QString()}});
}

// Light text on the dark splash.
constexpr long kInk = controls::RGB(0xe8, 0xea, 0xed);
constexpr long kDim = controls::RGB(0x9a, 0xa0, 0xa8);
constexpr long kAccent = controls::RGB(0x2e, 0xc4, 0xff);
constexpr long kPowerDown = controls::RGB(0xe5, 0x48, 0x3c);

// The design sizes are pixels; the controls take twips.
void Place(QWidget& control, int left, int top, int width, int height) {
  auto twips = [](int pixels) { return controls::PixelsToTwips(pixels); };
  if (auto* box = dynamic_cast<controls::PictureBox*>(&control))
    box->Move(twips(left), twips(top), twips(width), twips(height));
  else if (auto* label = dynamic_cast<controls::Label*>(&control))
    label->Move(twips(left), twips(top), twips(width), twips(height));
  else if (auto* button = dynamic_cast<controls::CommandButton*>(&control))
    button->Move(twips(left), twips(top), twips(width), twips(height));
}

void Style(controls::Label& label, const QString& caption, int alignment) {
  label.setCaption(caption);
  label.setFont(QStringLiteral("Trebuchet MS"), 9, true);
  label.setBackStyle(controls::vbTransparent);
  label.setForeColor(kInk);
  label.setAlignment(alignment);
}

}  // namespace

frmLoading& frmLoading::Instance() {
  if (!instance) {
    instance = new frmLoading;
    instance->Form_Load();
  }
  return *instance;
}

bool frmLoading::Loaded() { return !instance.isNull(); }

void frmLoading::Unload() {
  if (!instance) return;
  instance->hide();
  delete instance.data();
}

frmLoading::frmLoading()
    : QWidget(nullptr, Qt::FramelessWindowHint),
      Picture1(new controls::PictureBox(this)),
      lblLoadStatus(new controls::Label(Picture1)),
      lblVersion(new controls::Label(Picture1)),
      lblProfile(new controls::Label(Picture1)),
      cmdCancelShutdown(new controls::CommandButton(Picture1)),
      picLoadProg_(Picture1) {
  RegisterPictures();
  setWindowTitle(QStringLiteral("Loading User Interface..."));
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  resize(431, 130);

  // The picture's corners are rounded: what shows there is the window's
  // black, not a light design colour, which would frame the dark picture
  // in light corners.
  Picture1->setBackColor(controls::vbBlack);
  Place(*Picture1, 0, 0, 432, 131);
  Style(*lblLoadStatus, QStringLiteral("Initializing..."), controls::vbLeftJustify);
  Place(*lblLoadStatus, 20, 78, 349, 15);
  Style(*lblVersion, QStringLiteral("v2.0"), controls::vbRightJustify);
  // Grey, not black: black text would not show on the dark picture.
  lblVersion->setForeColor(kDim);
  Place(*lblVersion, 327, 78, 90, 13);
  Style(*lblProfile, QStringLiteral("Profile Name"), controls::vbCenter);
  // Smaller than the design's 9 points: in our stand-in for Trebuchet MS the
  // start-up scan's caption ("Startup scans are only done when new profiles
  // are created.") is wider than the 388 pixels the line has.
  lblProfile->setFont(QStringLiteral("Trebuchet MS"), 8.25, true);
  Place(*lblProfile, 19, 105, 388, 17);
  controls::PictureBox& bar = picLoadProg_.Load(0);
  bar.setBackColor(0xFFFF80);
  Place(bar, 19, 94, 398, 12);
  cmdCancelShutdown->setCaption(QStringLiteral("Cancel Shutdown of PC"));
  platform::ApplyDialogStyle(*cmdCancelShutdown);  // a dark button on the dark splash
  // A font of its own: it would otherwise take the heading's, which the
  // picture is given to draw it. Sized to its caption with the style's
  // padding (a fixed 140 x 18 cut it to "el Shutdown"), centred where the
  // design has it, and standing on the status line rather than over it.
  cmdCancelShutdown->setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 9, true));
  cmdCancelShutdown->ensurePolished();
  const QSize fits = cmdCancelShutdown->sizeHint().expandedTo(QSize(140, 18));
  Place(*cmdCancelShutdown, 213 - fits.width() / 2, 77 - fits.height(), fits.width(), fits.height());
  cmdCancelShutdown->hide();
  cmdCancelShutdown->Click = [this] { cmdCancelShutdown_Click(); };
}

void frmLoading::ShowPicture(int number) {
  Picture1->setPicture(imgPics.ListImages(number).Picture);
  drawHeading(number);
}

// The program's name at the top left, and what the window reports at the
// top right: starting up, or powering down.
void frmLoading::drawHeading(int number) {
  Picture1->Cls();
  auto twips = [](int pixels) { return controls::PixelsToTwips(pixels); };
  Picture1->setFont(QStringLiteral("Trebuchet MS"), 22, true);
  Picture1->setForeColor(kInk);
  Picture1->CurrentX = twips(20);
  Picture1->CurrentY = twips(14);
  Picture1->Print(QStringLiteral("Velmora"));
  const double titleBottom = twips(14) + Picture1->TextHeight(QStringLiteral("Velmora"));
  const QString what = number == 2 ? QStringLiteral("Power Down") : QStringLiteral("DJ Player");
  Picture1->setFont(QStringLiteral("Trebuchet MS"), 11, true);
  Picture1->setForeColor(number == 2 ? kPowerDown : kAccent);
  Picture1->CurrentX = twips(417) - Picture1->TextWidth(what);
  Picture1->CurrentY = titleBottom - Picture1->TextHeight(what) - twips(4);
  Picture1->Print(what);
}

// Covers the screen itself: without a window manager a maximised window
// keeps its design size.
void frmLoading::show() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  QWidget::showMaximized();
  Form_Resize();
}

void frmLoading::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmLoading::Form_Load() {
  Trap t{QStringLiteral("frmLoading"), QStringLiteral("Form_Load")};
  t.step([&] {
    const QStringList version = QCoreApplication::applicationVersion().split('.');
    const int major = version.value(0).toInt();
    const int minor = version.value(1).toInt();
    lblVersion->setCaption(QStringLiteral("v%1.%2").arg(major).arg(minor));
  });
}

// Keeps the picture centred; a window smaller than the picture cuts it
// equally on both sides.
void frmLoading::Form_Resize() {
  Trap t{QStringLiteral("frmLoading"), QStringLiteral("Form_Resize")};
  t.step([&] {
    const double innerWidth = controls::PixelsToTwips(width());
    const double innerHeight = controls::PixelsToTwips(height());
    Picture1->Move((innerWidth - Picture1->Width()) / 2, (innerHeight - Picture1->Height()) / 2);
  });
}

void frmLoading::cmdCancelShutdown_Click() {
  cmdCancelShutdown->setEnabled(false);
  platform::DoEvents();
  platform::dialogs().EndProgram(0);
}

}  // namespace frame
