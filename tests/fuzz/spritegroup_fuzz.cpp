// Sprite groups (".bytes"): the whole zip archive, its sprite list and every picture in it decoded.
#include "platform/core/Sprite.h"
#include "platform/resources/SpriteGroup.h"
#include "tests/fuzz/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    auto group = SpriteGroup::FromBytes(std::vector<std::uint8_t>(data, data + size), "fuzz");
    if (!group) return 0;
    for (const auto& name : group->SpriteNames())
        static_cast<void>(group->GetSprite(name));
    static_cast<void>(group->GetSprite("absent"));
    return 0;
}
