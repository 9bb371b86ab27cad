// Sound synthesis for the app's music and click: samples in [-1, 1] at SynthRate, written as 16-bit WAV.
#pragma once

#include <filesystem>
#include <vector>

namespace zd::synth {

inline constexpr int SynthRate = 22050;

// The background tune: 8 bars at 120 beats a minute (16 s). Every note that rings past the end is
// folded back onto the start, so the last sample runs straight into the first when the tune loops.
std::vector<double> Tune();

// A soft tap: a short falling tone that rises over a few milliseconds and decays to silence.
std::vector<double> Click();

// Writes mono 16-bit PCM at SynthRate; throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& file, const std::vector<double>& samples);

} // namespace zd::synth
