// What a stream is, which decides the file formats it may be read in.
#pragma once

namespace sound {

enum class SoundKind {
  // A song from the DJ's folders: MP3, Ogg Vorbis or WMA (in its ASF
  // container), the formats the player plays. FFmpeg reads hundreds more,
  // and some of those make a file of a few kilobytes claim hours of sound.
  Song,
  // One of the program's own sounds, shipped beside it: a WAV.
  ProgramSound,
};

}  // namespace sound
