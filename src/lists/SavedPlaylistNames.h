// Names of saved playlists. A saved playlist is the file
// playlists/saved/<name>.spl, so its name must be one plain file name: a
// name with "/", "\" or a control character could write outside the saved
// folder, and one that begins with "." makes a hidden file no listing
// shows; both are refused.
#pragma once
#include <QString>

namespace lists {

bool IsPlainPlaylistName(const QString& name);

// The profile's saved folder, playlists/saved/.
QString SavedFolder();

// The file name of the saved playlist `name` in `folder` ("<name>.spl"),
// or that of an existing one whose name differs only in letter case, which
// stands for the same playlist.
QString SavedPlaylistFile(const QString& folder, const QString& name);

// Whether `folder` holds a saved playlist of that name, in any letter case.
bool SavedPlaylistExists(const QString& folder, const QString& name);

}  // namespace lists
