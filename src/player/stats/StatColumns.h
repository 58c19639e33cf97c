// The sub-items of the statistics' rows, by position (the rows' own text is
// Num). Most Played: BPM, Title, Artist, Time, Genre, Plays, Last Play,
// Filename. New Songs: BPM, Title, Artist, Time, Genre, Last Play, Filename.
// The New Songs review: Title, Artist, Last Play, Filename.
#pragma once

namespace player::stats {

namespace mostplayed {
inline constexpr int kPlays = 6;
inline constexpr int kLastPlay = 7;
inline constexpr int kFilename = 8;
}  // namespace mostplayed

namespace newsongs {
inline constexpr int kTitle = 2;
inline constexpr int kArtist = 3;
inline constexpr int kLastPlay = 6;
inline constexpr int kFilename = 7;
}  // namespace newsongs

namespace review {
inline constexpr int kLastPlay = 3;
inline constexpr int kFilename = 4;
}  // namespace review

}  // namespace player::stats
