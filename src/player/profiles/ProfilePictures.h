// The pictures of the location-profile window, drawn from tables:
//   frmLocationProfile.Picture1   1 backdrop of 535 x 296
//   frmLocationProfile.imgImages  20 button pictures, normal and pressed in
//                                 turn: 1/2 Create New, 3/4 Delete Selected,
//                                 5/6 What is This?, 7/8 Ok, 9/10 Set
//                                 Location, 11/12 Load Profile, 13/14 Create
//                                 Profile, 15/16 Quit, 17/18 Cancel, 19/20
//                                 Backup Profiles (11 to 18: 150 x 45, the
//                                 others 103 x 30)
//   frmBackupProfiles.Picture1    1 banner of 420 x 179
#pragma once
#include <QString>

namespace profiles {

inline const QString kProfileBackTable = QStringLiteral("frmLocationProfile.Picture1");
inline const QString kProfileButtonsTable = QStringLiteral("frmLocationProfile.imgImages");
inline const QString kBackupBannerTable = QStringLiteral("frmBackupProfiles.Picture1");

// Registers the tables (again: harmless).
void RegisterProfilePictures();

}  // namespace profiles
