// Moving and copying one song file, as the organiser and the burn copy do:
// never through a shell, never onto a file that stands at the target
// already (that is another song, two songs whose tags give one name, or a
// file of the DJ's own: replacing it would lose it for good), never through
// a symbolic link at the source.
#pragma once
#include <QString>

namespace player::organiser {

// Moves the regular file `source` to `target`, whose folder exists. False,
// with nothing changed, when the source is no regular file, the target
// exists, or the move fails. Across file systems the file is copied (as
// CopyFile does) and the source removed once the copy is whole; the song
// keeps its permission bits and times there too, as it does from mv.
bool MoveFile(const QString& source, const QString& target);

// Copies the regular file `source` to a new file `target`. False, with
// nothing left at the target, when the source is no regular file, the target
// exists, or the copy fails. The bytes go to a hidden temporary copy in the
// target's folder, forced to the disk before it takes the target's name, so
// that the name never holds part of a song. The temporary copies that copies
// cut short there (the player killed) left behind go first. The copy is a
// new file: its times are the copy's, its mode the umask's.
bool CopyFile(const QString& source, const QString& target);

// Whether a regular file (not a link to one) stands at `path`.
bool IsRegularFile(const QString& path);

}  // namespace player::organiser
