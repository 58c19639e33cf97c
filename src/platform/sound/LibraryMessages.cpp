#include "platform/sound/LibraryMessages.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <cstdlib>

namespace sound {
namespace {

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
void IgnoreJack(const char*) {}

// JACK is not a dependency of ours but of PortAudio, so it is reached
// through the dynamic loader: where it is not loaded there is nothing to
// quiet.
void QuietJack() {
  using Setter = void (*)(void (*)(const char*));
  for (const char* name : {"jack_set_error_function", "jack_set_info_function"})
    if (auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, name))) set(IgnoreJack);
}

}  // namespace

void QuietSoundLibraries() {
  static const bool quiet = [] {
    setenv("JACK_NO_START_SERVER", "1", 0);
    snd_lib_error_set_handler(IgnoreAlsa);
    QuietJack();
    return true;
  }();
  (void)quiet;
}

}  // namespace sound
