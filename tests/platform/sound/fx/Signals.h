// Test signals for the effects: interleaved stereo buffers at 44100 Hz and
// the measurements the tests make on them.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace fx_test {

constexpr int kRate = 44100;

inline int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A sine on both channels, starting at `firstFrame` of an endless one.
inline std::vector<float> Sine(double hz, float amplitude, int frames, std::int64_t firstFrame = 0) {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(firstFrame + i) / kRate;
    out[2 * i] = out[2 * i + 1] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * t));
  }
  return out;
}

// Uniform white noise in -1..1, different on the two channels.
inline std::vector<float> Noise(int frames, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
  std::vector<float> out(2 * static_cast<size_t>(frames));
  for (float& s : out) s = sample(random);
  return out;
}

// Runs `buffer` through `effect` in callback-sized blocks.
template <class Effect>
void ProcessInBlocks(Effect& effect, std::vector<float>& buffer, int blockFrames = 512) {
  const int frames = static_cast<int>(buffer.size() / 2);
  for (int at = 0; at < frames; at += blockFrames)
    effect.Process(buffer.data() + 2 * at, std::min(blockFrames, frames - at));
}

// Sets the parameters and lets the effect's glides end on silence.
template <class Effect, class Parameters>
void Settle(Effect& effect, const Parameters& parameters) {
  effect.SetParameters(parameters);
  std::vector<float> silence(2 * static_cast<size_t>(Frames(0.2)), 0.0f);
  ProcessInBlocks(effect, silence);
}

// The largest change from one sample to the next on either channel.
inline float MaxStep(const std::vector<float>& buffer) {
  float most = 0.0f;
  for (size_t i = 2; i < buffer.size(); ++i) most = std::max(most, std::fabs(buffer[i] - buffer[i - 2]));
  return most;
}

inline float Peak(const std::vector<float>& buffer) {
  float most = 0.0f;
  for (float s : buffer) most = std::max(most, std::fabs(s));
  return most;
}

inline bool AllFinite(const std::vector<float>& buffer) {
  for (float s : buffer)
    if (!std::isfinite(s)) return false;
  return true;
}

// What a minute of noise, a second at a time, made of an effect's output.
struct MinuteOutcome {
  float peak = 0.0f;
  bool finite = true;
};

template <class Effect>
MinuteOutcome MinuteOfNoise(Effect& effect) {
  MinuteOutcome outcome;
  for (int second = 0; second < 60; ++second) {
    std::vector<float> buffer = Noise(Frames(1.0), second);
    ProcessInBlocks(effect, buffer);
    outcome.peak = std::max(outcome.peak, Peak(buffer));
    outcome.finite = outcome.finite && AllFinite(buffer);
  }
  return outcome;
}

// The level (RMS of the left channel) of each `windowFrames` stretch.
inline std::vector<float> Envelope(const std::vector<float>& buffer, int windowFrames) {
  std::vector<float> levels;
  const size_t frames = buffer.size() / 2;
  for (size_t start = 0; start + windowFrames <= frames; start += windowFrames) {
    double sum = 0.0;
    for (size_t i = start; i < start + windowFrames; ++i) sum += buffer[2 * i] * buffer[2 * i];
    levels.push_back(static_cast<float>(std::sqrt(sum / windowFrames)));
  }
  return levels;
}

}  // namespace fx_test
