// zandoro-lunar: converts dates read from standard input, one a line, and writes one JSON object a line.
#include "baselib/util/LunarJson.h"

#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    bool fromLunar = false;
    for (int i = 1; i < argc; ++i) {
        // Options are handled left to right, so an unknown one before --help still ends with
        // status 2.
        if (std::strcmp(argv[i], "--from-lunar") == 0) {
            fromLunar = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout
                << "usage: zandoro-lunar [--from-lunar] < dates\n"
                   "Reads Gregorian dates (yyyy-MM-dd or yyyy-MM-dd HH:mm), or with --from-lunar lunar\n"
                   "dates (yyyy-MM-dd, followed by \" leap\" for a leap month), one a line, and writes one\n"
                   "JSON object a line with the lunar calendar's properties.\n";
            return 0;
        } else {
            std::cerr << "zandoro-lunar: unknown option " << argv[i] << " (try --help)\n";
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        // Blank lines give no output, so output line numbers can fall behind input ones. Counting
        // '\r' as blank covers empty lines with CRLF endings.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << baselib::LunarLineToJson(line, fromLunar) << '\n';
    }
    // Flushing before the test lets a failed write of buffered output show in the stream state,
    // and so in the exit status.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
