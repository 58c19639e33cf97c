// The pictures of the sound-device window, drawn from tables:
//   frmSound.Picture1      1 background of 559 x 370
//   frmSound.imgImages     1/2 test button up/pressed, 3/4 Start DJing,
//                          5/6 Quit (103 x 30 each)
//   frmSound.imgDeviceVol  11 output knob positions (55 x 53), level 0 to full
//   frmSound.imgMaster     11 master knob positions (110 x 106)
#pragma once
#include <QString>

namespace audio {

inline const QString kSoundBackTable = QStringLiteral("frmSound.Picture1");
inline const QString kSoundButtonsTable = QStringLiteral("frmSound.imgImages");
inline const QString kDeviceVolTable = QStringLiteral("frmSound.imgDeviceVol");
inline const QString kMasterTable = QStringLiteral("frmSound.imgMaster");

// Registers the four tables (again: harmless).
void RegisterSoundPictures();

}  // namespace audio
