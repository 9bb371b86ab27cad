// png-diff: compares two pictures of the same size (a headless and a windowed screenshot of one
// journey step) and says whether they agree within a tolerance.
//   png-diff A.png B.png [--max-mean N] [--max-share PERCENT] [--threshold N]
// Prints the mean difference per channel (0-255) and the share of pixels where some channel differs by
// more than the threshold (default 32). Exit 0 when the mean is at most --max-mean (default 2) and the
// share at most --max-share (default 1 %), 1 when not, 2 when a picture cannot be read or the sizes differ.
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

namespace {
std::shared_ptr<Texture2D> Read(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto picture = in.bad() || bytes.empty() ? nullptr : DecodePng(bytes.data(), bytes.size(), file, &error);
    if (!picture)
        std::cerr << "png-diff: cannot read " << file << (error.empty() ? "" : ": " + error) << "\n";
    return picture;
}
} // namespace

int main(int argc, char** argv) {
    double maxMean = 2, maxShare = 1, threshold = 32;
    if (argc < 3) {
        std::cerr << "usage: png-diff A.png B.png [--max-mean N] [--max-share PERCENT] [--threshold N]\n";
        return 2;
    }
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const double v = std::atof(argv[i + 1]);
        if (flag == "--max-mean")
            maxMean = v;
        else if (flag == "--max-share")
            maxShare = v;
        else if (flag == "--threshold")
            threshold = v;
        else {
            std::cerr << "png-diff: unknown option " << flag << "\n";
            return 2;
        }
    }
    auto a = Read(argv[1]), b = Read(argv[2]);
    if (!a || !b) return 2;
    if (a->Width() != b->Width() || a->Height() != b->Height()) {
        std::cerr << "png-diff: " << argv[1] << " is " << a->Width() << " x " << a->Height() << ", "
                  << argv[2] << " is " << b->Width() << " x " << b->Height() << "\n";
        return 2;
    }
    const auto& pa = a->Pixels();
    const auto& pb = b->Pixels();
    double sum = 0;
    long long differing = 0;
    const long long pixels = static_cast<long long>(a->Width()) * a->Height();
    for (long long p = 0; p < pixels; ++p) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = std::abs(int(pa[p * 4 + c]) - int(pb[p * 4 + c]));
            sum += d;
            worst = std::max(worst, d);
        }
        if (worst > threshold) ++differing;
    }
    const double mean = pixels ? sum / (pixels * 3.0) : 0;
    const double share = pixels ? 100.0 * differing / pixels : 0;
    std::printf("%s: mean difference %.3f, %.3f %% of pixels differ by more than %.0f\n", argv[2], mean,
                share, threshold);
    return mean <= maxMean && share <= maxShare ? 0 : 1;
}
