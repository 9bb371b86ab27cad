#pragma once
// Sprite names the screens ask the thumbnail groups for by name; every one must be drawn by the art.
#include <string>
#include <utility>
#include <vector>

namespace ContentNames {
// Pairs of (group, sprite).
std::vector<std::pair<std::string, std::string>> RequiredUiSprites();
} // namespace ContentNames
