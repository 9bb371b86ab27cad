// zd_synth OUTDIR: synthesises "bgm.wav" (a gentle looping tune) and "click.wav" (a soft tap) into OUTDIR.
#include "tools/synth/Synth.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zd_synth OUTDIR\n";
        return 2;
    }
    try {
        std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        zd::synth::WriteWav(dir / "bgm.wav", zd::synth::Tune());
        zd::synth::WriteWav(dir / "click.wav", zd::synth::Click());
    } catch (const std::exception& e) {
        std::cerr << "zd_synth: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
