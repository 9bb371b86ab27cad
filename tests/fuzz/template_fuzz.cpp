// UI templates: the text of one template file, as the resource loader hands it to the parser.
#include "platform/resources/Template.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    auto parsed = Template::Parse(fuzz::Text(data, size), "Prefabs/Fuzz");
    if (parsed) static_cast<void>(parsed->NodeCount());
    return 0;
}
