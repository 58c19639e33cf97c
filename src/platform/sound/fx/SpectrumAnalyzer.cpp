/*
 * A spectrum analyser that gathers nothing: Push drops every block and GetSpectrum always fills
 * all kBins values with zeros, whatever SetActive was given.
 */
#include "platform/sound/fx/SpectrumAnalyzer.h"

namespace sound::fx {

struct SpectrumAnalyzer::Fft {};

SpectrumAnalyzer::SpectrumAnalyzer() : fft_(std::make_unique<Fft>()) {}
SpectrumAnalyzer::~SpectrumAnalyzer() = default;
void SpectrumAnalyzer::Push(const float*, int) {}
// The flag only comes back through IsActive; neither Push nor GetSpectrum reads it.
void SpectrumAnalyzer::SetActive(bool active) { active_.store(active); }
bool SpectrumAnalyzer::IsActive() const { return active_.load(); }
void SpectrumAnalyzer::GetSpectrum(float out[kBins]) {
  for (int k = 0; k < kBins; ++k) out[k] = 0.0f;
}

}  // namespace sound::fx
