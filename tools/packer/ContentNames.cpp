/*
 * Builds the fixed list of (group, sprite) pairs that Packer::CheckRows looks up in the scanned
 * interface art, stopping the run at the first pair no source draws. Names are matched exactly,
 * case included, so an entry here and the name in the art must change together.
 */
#include "tools/packer/ContentNames.h"

namespace ContentNames {

std::vector<std::pair<std::string, std::string>> RequiredUiSprites() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const char* n : {"Parts_Frame", "Parts_Checked", "Advertise_icon", "edit_icon_new",
                          "Parts_ClearIcon", "edit_color", "Bookmark_CheckBox"})
        names.emplace_back("DressUI", n);
    for (int i = 1; i <= 4; ++i) {
        names.emplace_back("DressUI", "Color_Yes" + std::to_string(i));
        names.emplace_back("DressUI", "Color_Not" + std::to_string(i));
    }
    for (int i = 1; i <= 16; ++i)
        names.emplace_back("DressType", "edit_icon_" + std::to_string(i));
    for (const char* n : {"Star2", "Star1", "PanelFrame", "Button", "ToastBg", "CloseIcon", "SaveIcon",
                          "PhotoIcon", "RandomIcon", "ColorIcon", "FlipIcon", "AgeWheel"})
        names.emplace_back("Public", n);
    for (const char* n : {"Title", "StartBg"})
        names.emplace_back("MainUI", n);
    return names;
}

} // namespace ContentNames
