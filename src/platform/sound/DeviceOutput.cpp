/*
 * Finds the output devices of PortAudio's default host API and plays engines' mixes on them.
 * OpenDeviceOutput turns a driver number into a device, SharedDevice::Open returns the stream
 * already running on that device or starts a stereo float stream at kNativeRate, and each
 * DeviceOutput attaches one engine's Mixer to that stream for as long as it lives. The stream's
 * callback zeroes each buffer and lets every attached mixer add its frames into it. The registry
 * keeps only weak pointers, so the stream is stopped and closed when the last DeviceOutput on that
 * device is destroyed.
 */
#include <portaudio.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/sound/AudioThread.h"
#include "platform/sound/Fsound.h"
#include "platform/sound/LibraryMessages.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Outputs.h"

namespace sound {

namespace {

// PortAudio is started once per process, when first needed, and left running.
bool PortAudioReady() {
  // The static's initializer runs once, even if first calls race; a failed Pa_Initialize is
  // remembered, so later calls return false without trying again. The libraries are silenced
  // before Pa_Initialize because that call is what probes the cards.
  static const bool ready = [] {
    QuietSoundLibraries();
    return Pa_Initialize() == paNoError;
  }();
  return ready;
}

// The default host API's output devices, in its order.
std::vector<PaDeviceIndex> OutputDevices() {
  std::vector<PaDeviceIndex> devices;
  if (!PortAudioReady()) return devices;
  const PaHostApiIndex api = Pa_GetDefaultHostApi();
  const PaHostApiInfo* info = api >= 0 ? Pa_GetHostApiInfo(api) : nullptr;
  if (!info) return devices;
  // Positions within the host API are turned into global device indexes, and devices with no
  // output channels are left out; driver n in OpenDeviceOutput is entry n-1 of this list.
  for (int i = 0; i < info->deviceCount; ++i) {
    const PaDeviceIndex device = Pa_HostApiDeviceIndexToDeviceIndex(api, i);
    const PaDeviceInfo* d = device >= 0 ? Pa_GetDeviceInfo(device) : nullptr;
    if (d && d->maxOutputChannels > 0) devices.push_back(device);
  }
  return devices;
}

// One PortAudio stream on one device, shared by the engines that play there.
class SharedDevice {
 public:
  static std::shared_ptr<SharedDevice> Open(PaDeviceIndex device, int bufferMs, int* error) {
    static std::mutex registryLock;
    static std::map<PaDeviceIndex, std::weak_ptr<SharedDevice>> registry;
    std::lock_guard lock(registryLock);
    // The first lookup of a device inserts an empty weak_ptr; lock() is null for it and for a
    // stream already destroyed, and then a new stream is started. registryLock stays held through
    // Start, so two engines cannot open the same device twice.
    if (auto open = registry[device].lock()) return open;
    auto shared = std::shared_ptr<SharedDevice>(new SharedDevice);
    // On failure the new SharedDevice is destroyed here and the registry entry stays empty, so the
    // next Open tries again.
    if (!shared->Start(device, bufferMs, error)) return nullptr;
    registry[device] = shared;
    return shared;
  }

  ~SharedDevice() {
    if (stream_) {
      Pa_StopStream(stream_);
      Pa_CloseStream(stream_);
    }
  }

  // When the callback finds lock_ taken by Attach or Detach, it outputs that buffer as the silence
  // it was zeroed to.
  void Attach(Mixer* mixer) {
    auto lock = BlockingLock(lock_);
    mixers_.push_back(mixer);
  }
  void Detach(Mixer* mixer) {
    auto lock = BlockingLock(lock_);
    mixers_.erase(std::remove(mixers_.begin(), mixers_.end(), mixer), mixers_.end());
  }

 private:
  SharedDevice() { mixers_.reserve(8); }

  bool Start(PaDeviceIndex device, int bufferMs, int* error) {
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (!info) return *error = FSOUND_ERR_INIT, false;
    PaStreamParameters out{};
    out.device = device;
    out.channelCount = 2;
    out.sampleFormat = paFloat32;
    // In seconds, the larger of the device's low latency and the request: bufferMs 100 asks for
    // 0.1 s unless the device's low latency is already higher.
    out.suggestedLatency = std::max(info->defaultLowOutputLatency, bufferMs / 1000.0);
    // An output-only stream (no input parameters), buffer size left to PortAudio; `this` comes
    // back to Callback as its last argument.
    const PaError opened = Pa_OpenStream(&stream_, nullptr, &out, kNativeRate,
                                         paFramesPerBufferUnspecified, paNoFlag, &Callback, this);
    if (opened != paNoError) {
      stream_ = nullptr;
      *error = opened == paDeviceUnavailable ? FSOUND_ERR_ALLOCATED : FSOUND_ERR_INIT;
      return false;
    }
    if (Pa_StartStream(stream_) != paNoError) {
      *error = FSOUND_ERR_INIT;
      return false;
    }
    return true;
  }

  static int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                      PaStreamCallbackFlags, void* self) {
    AudioThreadScope audioThread;
    auto* device = static_cast<SharedDevice*>(self);
    auto* out = static_cast<float*>(output);
    // Mixers add to the buffer rather than write it, so it starts at zero; 2 * frames because
    // frames are interleaved L, R.
    std::fill(out, out + 2 * frames, 0.0f);
    std::unique_lock lock(device->lock_, std::try_to_lock);
    if (lock.owns_lock())
      for (Mixer* mixer : device->mixers_) mixer->MixAdd(out, int(frames));
    return paContinue;
  }

  PaStream* stream_ = nullptr;
  std::mutex lock_;  // guards mixers_; the callback only try-locks it
  std::vector<Mixer*> mixers_;
};

// Holding the shared_ptr keeps the stream open while this engine plays there; the destructor
// detaches the mixer while device_ is still held, so the callback stops reading it before the
// stream can close.
class DeviceOutput : public Output {
 public:
  DeviceOutput(std::shared_ptr<SharedDevice> device, Mixer& mixer)
      : device_(std::move(device)), mixer_(mixer) {
    device_->Attach(&mixer_);
  }
  ~DeviceOutput() override { device_->Detach(&mixer_); }

 private:
  std::shared_ptr<SharedDevice> device_;
  Mixer& mixer_;
};

}  // namespace

// Built from the same list as OpenDeviceOutput's, so name n-1 is driver n.
QStringList OutputDeviceNames() {
  QStringList names;
  for (PaDeviceIndex device : OutputDevices()) names << QString::fromUtf8(Pa_GetDeviceInfo(device)->name);
  return names;
}

std::unique_ptr<Output> OpenDeviceOutput(int driver, int bufferMs, Mixer& mixer, int* error) {
  const auto devices = OutputDevices();
  PaDeviceIndex device = paNoDevice;
  // Driver 0 is the host API's default output device, or the first listed output device when the
  // API names none.
  if (driver == 0) {
    const PaHostApiInfo* api = PortAudioReady() ? Pa_GetHostApiInfo(Pa_GetDefaultHostApi()) : nullptr;
    device = api ? api->defaultOutputDevice : paNoDevice;
    if (device == paNoDevice && !devices.empty()) device = devices.front();
  } else if (driver > 0 && driver <= int(devices.size())) {
    device = devices[size_t(driver - 1)];
  }
  if (device == paNoDevice) {
    *error = FSOUND_ERR_INIT;
    return nullptr;
  }
  // Open sets `error` itself when the stream fails to start.
  auto shared = SharedDevice::Open(device, bufferMs, error);
  if (!shared) return nullptr;
  return std::make_unique<DeviceOutput>(std::move(shared), mixer);
}

}  // namespace sound
