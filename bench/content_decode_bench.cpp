// How long a worn part's pictures take to become textures: opening the item group and decoding its
// sprite, as the avatar view does when a part is put on. One benchmark per picture of the first
// character, plus a background's base layer; with ZD_BENCH_ALL set, every picture of the catalogue.
#include "platform/core/Sprite.h"
#include "platform/resources/SpriteGroup.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path AssetsDir() {
    const char* env = std::getenv("ZD_ASSETS_DIR");
    return env ? fs::path(env) : fs::path(ZD_DEFAULT_ASSETS_DIR);
}

// Table rows: the first and last lines are brackets, every other line one JSON object.
std::vector<nlohmann::json> Rows(const fs::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> rows;
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        std::string text = lines[i].substr(0, lines[i].rfind('}') + 1);
        rows.push_back(nlohmann::json::parse(text));
    }
    return rows;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void DecodeSprite(benchmark::State& state, const std::string& name) {
    const std::string file = (AssetsDir() / "item" / (Lower(name) + ".bytes")).string();
    for (auto _ : state) {
        auto group = SpriteGroup::Open(file);
        auto sprite = group ? group->GetSprite(name) : nullptr;
        if (!sprite) {
            state.SkipWithError(("cannot decode " + name).c_str());
            return;
        }
        benchmark::DoNotOptimize(sprite.get());
    }
}

} // namespace

int main(int argc, char** argv) {
    const fs::path tables = AssetsDir() / "Resources/Table";
    std::map<int, nlohmann::json> parts;
    for (auto& row : Rows(tables / "deploy_dressup.txt"))
        parts[row["ID"].get<int>()] = row;
    std::string initial;
    for (auto& row : Rows(tables / "global.txt"))
        if (row["stringID"] == "initialcharacter") initial = row["param"].get<std::string>();
    std::vector<std::string> names;
    std::stringstream ids(initial);
    for (std::string id; std::getline(ids, id, '#');) {
        const auto& row = parts[std::stoi(id)];
        if (row.value("isPictureName", 0) == 1) names.push_back(id);
        for (const auto& layer : row.value("groupID", nlohmann::json::array()))
            names.push_back(layer.get<std::string>());
    }
    names.push_back("221601_1"); // a background's first layer fills the whole canvas
    if (std::getenv("ZD_BENCH_ALL")) {
        // Every picture of the catalogue, to find the slowest one.
        names.clear();
        for (const auto& e : fs::directory_iterator(AssetsDir() / "item"))
            names.push_back(e.path().stem().string());
    }
    if (names.size() <= 1) {
        std::cerr << "no packed tables under " << tables << "\n";
        return 1;
    }
    for (const auto& name : names)
        benchmark::RegisterBenchmark(("DecodeWornPart/" + name).c_str(), DecodeSprite, name)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
