// The analytics queue (queue.jsonl): the records found at start, then one sent away and one added.
#include "platform/sdk/AnalyticsQueue.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto& folder = fuzz::FreshFolder();
    fuzz::WriteFile(folder / "queue.jsonl", data, size);
    AnalyticsQueue queue(folder / "queue.jsonl", 16);
    std::set<std::string> sent;
    if (!queue.Records().empty()) sent.insert(queue.Records().front().id);
    queue.Remove(sent);
    queue.Append("fuzz-id", R"({"id":"fuzz-id","type":"track"})");
    return 0;
}
