// The analytics profile (profile.json): read when the service starts, changed by user properties and
// written back.
#include "platform/sdk/AnalyticsService.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto& folder = fuzz::FreshFolder();
    fuzz::WriteFile(folder / "profile.json", data, size);
    AnalyticsOptions options;
    options.folder = folder;
    options.clock = [] { return 100.0; };
    AnalyticsService service(options);
    service.EnableAutoTrack(AutoTrackEvents::AppInstall);
    service.UserAdd(R"({"coins": 1, "level": 2})");
    service.UserSetOnce(R"({"first": "x"})");
    static_cast<void>(service.UserProperties());
    return 0;
}
