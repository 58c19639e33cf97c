// The profile a benchmark's main window loads: a "Default" profile in
// `folder` with its playlists and options folders, lists already in format
// 2.0, errors only logged, and the companions' starts answered without
// starting anything.
#pragma once
#include <QDir>
#include <QString>

#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/lifecycle/Companions.h"

namespace bench {

inline void MakePlayerProfile(const QString& folder) {
  qputenv("XDG_CONFIG_HOME", (folder + "/config").toUtf8());
  modVariables::sBasePath = folder + "/Default/";
  modVariables::sProfileName = "Default";
  modVariables::sPlaylistVersion = "2.0";
  modVariables::bConvertPlaylists = false;
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = "JUSTLOG";
  QDir().mkpath(modVariables::sBasePath + "playlists");
  QDir().mkpath(modVariables::sBasePath + "config/options");
  player::companions::setStarter([](const QString&) { return true; });
}

}  // namespace bench
