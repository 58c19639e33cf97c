/*
 * Reads a song file's deck tags and keeps the five that the organiser's move pattern uses.
 */
#include "player/organiser/SongTagsForMove.h"

#include "player/decks/SongTags.h"

namespace player::organiser {

SongTags ReadTagsForMove(const QString& path) {
  const decks::SongTags read = decks::ReadSongTags(path);
  return {read.Title, read.Artist, read.Album, read.Track, read.Genre};
}

}  // namespace player::organiser
