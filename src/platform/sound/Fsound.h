// The constants of the sound engine's calls, under the names the player uses.
#pragma once

namespace sound {

// Channel arguments.
inline constexpr int FSOUND_FREE = -1;             // Stream_Play(Ex): any free channel
inline constexpr int FSOUND_SYSTEMCHANNEL = -1000;  // the engine's whole output

// Stream_Open modes. A path is read as a file; FSOUND_LOADMEMORY takes the
// image itself. Every stream is decoded exactly, so FSOUND_MPEGACCURATE and
// FSOUND_NORMAL only say what the caller asked for. A stream is a song,
// opened only as MP3, Ogg Vorbis or WMA, unless FSOUND_PROGRAMSOUND says it
// is one of the program's own sounds (the device test's), a WAV.
inline constexpr int FSOUND_NORMAL = 0x130;
inline constexpr int FSOUND_LOADMEMORY = 0x8000;
inline constexpr int FSOUND_MPEGACCURATE = 0x20000;
inline constexpr int FSOUND_PROGRAMSOUND = 0x40000000;

// Init flags.
inline constexpr int FSOUND_INIT_GLOBALFOCUS = 2;   // keeps sounding without the focus
inline constexpr int FSOUND_INIT_ENABLESYSTEMCHANNELFX = 4;

// FX_Enable effect types.
inline constexpr int FSOUND_FX_ECHO = 3;
inline constexpr int FSOUND_FX_FLANGE = 4;

// GetError codes; the error-text tables are indexed by these.
enum FSOUND_ERRORS {
  FSOUND_ERR_NONE = 0,
  FSOUND_ERR_BUSY = 1,               // needs Close first
  FSOUND_ERR_UNINITIALIZED = 2,      // needs Init first
  FSOUND_ERR_INIT = 3,               // the output device failed to open
  FSOUND_ERR_ALLOCATED = 4,          // the output device is in use
  FSOUND_ERR_PLAY = 5,
  FSOUND_ERR_OUTPUT_FORMAT = 6,
  FSOUND_ERR_COOPERATIVELEVEL = 7,
  FSOUND_ERR_CREATEBUFFER = 8,
  FSOUND_ERR_FILE_NOTFOUND = 9,
  FSOUND_ERR_FILE_FORMAT = 10,       // not a sound this engine decodes
  FSOUND_ERR_FILE_BAD = 11,          // a sound file that cannot be read
  FSOUND_ERR_MEMORY = 12,
  FSOUND_ERR_VERSION = 13,
  FSOUND_ERR_INVALID_PARAM = 14,     // a handle, channel or value the engine refuses
  FSOUND_ERR_NO_EAX = 15,
  FSOUND_ERR_CHANNEL_ALLOC = 16,     // no free channel
  FSOUND_ERR_RECORD = 17,
  FSOUND_ERR_MEDIAPLAYER = 18,
  FSOUND_ERR_CDDEVICE = 19,
};

// Every stream plays as 44100 Hz stereo; a channel's frequency f plays it at
// f / kNativeRate of normal speed.
inline constexpr int kNativeRate = 44100;
inline constexpr int kSpectrumSize = 512;

}  // namespace sound
