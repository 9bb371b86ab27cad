#include "tools/synth/Synth.h"

#include "platform/core/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zd::synth {
namespace {

double Peak(const std::vector<double>& s, size_t from = 0, size_t to = SIZE_MAX) {
    double peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i)
        peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(SynthTune, LoopsWithoutAJumpAndStaysInRange) {
    auto tune = Tune();
    ASSERT_EQ(tune.size(), size_t(16 * SynthRate));
    EXPECT_LE(Peak(tune), 0.7 + 1e-9);
    // The step from the last sample back to the first must be no larger than an ordinary step inside
    // the tune; a note cut at the end or started without its tail would show as a jump here.
    std::vector<double> steps;
    for (size_t i = 1; i < tune.size(); ++i)
        steps.push_back(std::abs(tune[i] - tune[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    EXPECT_LE(std::abs(tune.front() - tune.back()), steps[steps.size() / 2]);
    // No silent stretch at the seam either: the tune keeps sounding across it.
    EXPECT_GT(Peak(tune, tune.size() - SynthRate / 10), 0.01);
    EXPECT_GT(Peak(tune, 0, SynthRate / 10), 0.01);
}

TEST(SynthClick, RisesSoftlyAndEndsInSilence) {
    auto click = Click();
    ASSERT_EQ(click.size(), size_t(0.06 * SynthRate));
    const double peak = Peak(click);
    EXPECT_GT(peak, 0.2);
    EXPECT_LE(peak, 0.5); // quieter than the music's peak
    EXPECT_EQ(click.front(), 0.0);
    EXPECT_LT(Peak(click, 0, SynthRate / 1000), 0.5 * peak); // no hard edge in the first millisecond
    EXPECT_NEAR(click.back(), 0.0, 1e-9);                    // no step when the sound stops
    EXPECT_LT(Peak(click, click.size() - SynthRate / 100), 0.02);
}

TEST(SynthWav, WritesAMonoPcmFileAndReportsAFileItCannotWrite) {
    const TempFolder folder("zd-synth");
    const auto& dir = folder.path;
    const std::vector<double> samples{0.0, 1.0, -1.0, 2.0, 0.5};
    WriteWav(dir / "t.wav", samples);
    std::ifstream in(dir / "t.wav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, &bytes[at], 4);
        return v;
    };
    auto i16 = [&](size_t at) {
        int16_t v;
        std::memcpy(&v, &bytes[at], 2);
        return v;
    };
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(u32(24), uint32_t(SynthRate));
    EXPECT_EQ(u32(40), 2 * samples.size());
    EXPECT_EQ(i16(46), 32000);
    EXPECT_EQ(i16(48), -32000);
    EXPECT_EQ(i16(50), 32000); // out-of-range input is clamped, not wrapped
    EXPECT_THROW(WriteWav(dir / "missing" / "t.wav", samples), std::runtime_error);
}

} // namespace
} // namespace zd::synth
