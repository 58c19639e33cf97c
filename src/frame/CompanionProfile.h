// The location profile the companion programs serve: the global settings'
// PROFILE/LOCATIONPROFILEROOT joined with PROFILE/LOCATIONPROFILE. The
// player names it before it starts them; each reads it once, at its start.
#pragma once
#include <QString>
#include <optional>

namespace frame {

// The profile folder (ending in "/"), or nothing when either key is missing
// ("N/A"), the root is not an absolute path, or the name is not one plain
// folder name: a name holding "/" or being ".." would lead a companion to
// write its lists and logs anywhere.
std::optional<QString> CompanionProfileFolder();

// Names `profileFolder` (ending in "/") as the companions' profile.
void SetCompanionProfile(const QString& profileFolder);

class ProgramLock;

// A companion's start on the profile the player named: takes `lock` for
// `program` in the profile and makes it the program's profile folder
// (modVariables::sBasePath, sSongINIPath). False when the program is to end
// at once: no profile is named, it does not exist, or another copy of the
// program serves it.
bool StartCompanion(const QString& program, ProgramLock& lock);

// Whether the player serving the profile still runs (it holds its lock):
// a companion left behind by a player that ended without "OFF" ends too.
bool PlayerRuns();

}  // namespace frame
