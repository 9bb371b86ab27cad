#include "tools/synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace zd::synth {
namespace {

constexpr int Rate = SynthRate;
constexpr double Pi = 3.14159265358979323846;

double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A soft plucked voice: a few harmonics under a quick attack and an exponential decay. Samples past
// the end of `out` wrap to its start.
void Pluck(std::vector<double>& out, double startSec, double lengthSec, int midi, double gain, double decay) {
    const size_t start = size_t(startSec * Rate);
    const size_t len = size_t(lengthSec * Rate);
    const double hz = NoteHz(midi);
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / Rate;
        double env = std::min(1.0, t / 0.01) * std::exp(-t * decay);
        double fade = i + Rate / 50 > len ? double(len - i) / (Rate / 50) : 1.0; // no click at the cut
        double v =
            std::sin(2 * Pi * hz * t) + 0.3 * std::sin(4 * Pi * hz * t) + 0.1 * std::sin(6 * Pi * hz * t);
        out[(start + i) % out.size()] += v * env * fade * gain;
    }
}

} // namespace

std::vector<double> Tune() {
    const double beat = 0.5; // 120 beats a minute
    const int bars = 8;
    std::vector<double> out(size_t(bars * 4 * beat * Rate), 0.0);
    // C, G, A minor, F, twice, with a gentle melody in the major pentatonic.
    const int roots[8] = {48, 43, 45, 41, 48, 43, 45, 41};
    const int chords[4][3] = {{0, 4, 7}, {0, 4, 7}, {0, 3, 7}, {0, 4, 7}};
    const int melody[8][8] = {
        {76, -1, 79, 76, 74, -1, 72, -1}, {74, -1, 71, 74, 79, -1, -1, -1}, {72, -1, 76, 72, 69, -1, 72, -1},
        {69, -1, 72, 74, 72, -1, -1, -1}, {76, -1, 79, 81, 79, -1, 76, -1}, {74, -1, 79, 74, 71, -1, 74, -1},
        {72, -1, 76, 79, 81, -1, 79, 76}, {77, -1, 76, 74, 72, -1, -1, -1},
    };
    for (int bar = 0; bar < bars; ++bar) {
        double t0 = bar * 4 * beat;
        int root = roots[bar];
        const int* chord = chords[bar % 4];
        // The bass sits at 87 to 131 Hz, low enough to carry the chords and high enough for a phone's
        // speaker; an octave lower it was mostly inaudible there and only cost headroom.
        Pluck(out, t0, 4 * beat, root, 0.13, 1.2);
        Pluck(out, t0 + 2 * beat, 2 * beat, root + 7, 0.06, 1.8);
        for (int b = 0; b < 4; ++b)
            for (int n = 0; n < 3; ++n)
                Pluck(out, t0 + b * beat + 0.5 * beat, 0.45 * beat, root + 12 + chord[n], 0.035, 6.0);
        for (int s = 0; s < 8; ++s)
            if (melody[bar][s] >= 0) Pluck(out, t0 + s * 0.5 * beat, 1.2 * beat, melody[bar][s], 0.11, 3.0);
    }
    double peak = 0;
    for (double v : out)
        peak = std::max(peak, std::abs(v));
    for (double& v : out)
        v *= 0.7 / peak;
    return out;
}

std::vector<double> Click() {
    // A low wooden tap: the tone falls from about 1.1 kHz to 380 Hz, rises over 3 ms (no sharp edge), dies
    // away quickly and is faded to exact silence over its last 10 ms.
    std::vector<double> out(size_t(0.06 * Rate));
    const size_t tail = size_t(0.01 * Rate);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / Rate;
        double hz = 720 * std::exp(-t * 45) + 380;
        phase += 2 * Pi * hz / Rate;
        double env = std::min(1.0, t / 0.003) * std::exp(-t * 65);
        double fade = i + tail >= out.size() ? double(out.size() - 1 - i) / double(tail) : 1.0;
        out[i] = (std::sin(phase) + 0.2 * std::sin(0.5 * phase)) * env * fade * 0.42;
    }
    return out;
}

void WriteWav(const std::filesystem::path& file, const std::vector<double>& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0, 1.0) * 32000));
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    out.flush();
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

} // namespace zd::synth
