// zd_packer: packs the art sources and tables into the runtime sprite groups.
#include "tools/packer/Packer.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

// Exit codes are 0 for success, 1 when packing fails and 2 for wrong usage.
int main(int argc, char** argv) {
    PackerOptions options;
    // hardware_concurrency may return 0 when the number is unknown; the minimum of 2 covers that
    // too. --jobs replaces the result.
    options.jobs = int(std::max(2u, std::thread::hardware_concurrency()));
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the current option and moves `i` onto it, so the loop does not
        // read the value as an option itself. It captures `i` by reference for that reason.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "zd_packer: " << argv[i] << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (!std::strcmp(argv[i], "--art"))
            options.artDir = value();
        else if (!std::strcmp(argv[i], "--tables"))
            options.tableDir = value();
        else if (!std::strcmp(argv[i], "--out"))
            options.outDir = value();
        else if (!std::strcmp(argv[i], "--sheets"))
            options.sheetDir = value();
        else if (!std::strcmp(argv[i], "--icon"))
            options.iconFile = value();
        else if (!std::strcmp(argv[i], "--jobs"))
            options.jobs = std::stoi(value());
        else if (!std::strcmp(argv[i], "--stamp"))
            stamp = value();
        else {
            std::cerr << "usage: zd_packer --art DIR --tables DIR --out DIR [--sheets DIR] [--icon FILE.png] "
                         "[--jobs N] "
                         "[--stamp FILE]\n";
            return 2;
        }
    }
    // The three directories have no default, while sheets, icon and stamp are optional.
    if (options.artDir.empty() || options.tableDir.empty() || options.outDir.empty()) {
        std::cerr << "zd_packer: --art, --tables and --out are required\n";
        return 2;
    }
    try {
        Packer(options).Run();
    } catch (const std::exception& e) {
        std::cerr << "zd_packer: error: " << e.what() << "\n";
        return 1;
    }
    // Reached only when Run did not throw, so a failed run never touches the stamp.
    if (!stamp.empty()) std::ofstream(stamp) << "packed\n";
    return 0;
}
