#include "platform/sound/SoundEngine.h"

namespace sound {

class SoundEngine::Impl {};

SoundEngine::SoundEngine() = default;
SoundEngine::~SoundEngine() = default;
QStringList SoundEngine::OutputDevices() { return {}; }
bool SoundEngine::SetOutput(Output) { return true; }
bool SoundEngine::SetDriver(int) { return true; }
bool SoundEngine::SetBufferSize(int) { return true; }
bool SoundEngine::Init(int, int, int) { return false; }
void SoundEngine::Close() {}
int SoundEngine::GetError() const { return FSOUND_ERR_INIT; }
int SoundEngine::Stream_Open(const QByteArray&, int, int, int) { return 0; }
int SoundEngine::Stream_Open(const QString&, int, int, int) { return 0; }
int SoundEngine::Stream_Play(int, int) { return -1; }
int SoundEngine::Stream_PlayEx(int, int, int, bool) { return -1; }
bool SoundEngine::Stream_Stop(int) { return false; }
bool SoundEngine::Stream_Close(int) { return false; }
bool SoundEngine::Stream_SetTime(int, int) { return false; }
int SoundEngine::Stream_GetTime(int) const { return 0; }
int SoundEngine::Stream_GetLengthMs(int) const { return 0; }
bool SoundEngine::SetPaused(int, bool) { return false; }
bool SoundEngine::GetPaused(int) const { return false; }
bool SoundEngine::SetVolume(int, int) { return false; }
int SoundEngine::GetVolume(int) const { return 0; }
bool SoundEngine::SetFrequency(int, int) { return false; }
int SoundEngine::GetFrequency(int) const { return 0; }
bool SoundEngine::IsPlaying(int) const { return false; }
int SoundEngine::FX_Enable(int, int) { return -1; }
bool SoundEngine::FX_Disable(int) { return false; }
bool SoundEngine::FX_SetFlanger(int, float, float, float, float, int, float, int) { return false; }
bool SoundEngine::FX_SetEcho(int, float, float, float, float, int) { return false; }
int SoundEngine::DSP_GetFFTUnit() const { return 1; }
bool SoundEngine::DSP_SetActive(int, bool) { return false; }
const float* SoundEngine::DSP_GetSpectrum() { return nullptr; }
void SoundEngine::Render(float*, int) {}
std::vector<float> SoundEngine::Render(int frames) { return std::vector<float>(size_t(frames) * 2); }
long SoundEngine::Underruns() const { return 0; }

}  // namespace sound
