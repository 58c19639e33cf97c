// The five tags the organiser builds a song's new name from, read fresh
// from the song's file (MP3: ID3v1; Ogg: its comments; other kinds none).
#pragma once
#include "player/organiser/MovePattern.h"

namespace player::organiser {

SongTags ReadTagsForMove(const QString& path);

}  // namespace player::organiser
