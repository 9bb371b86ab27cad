#pragma once
// A test screen for the red-dot tree: the seven nodes of its demonstration layout as buttons laid out
// as the tree, each with its badge count. Pressing a leaf takes one from its count (never below
// zero); the badges of the leaf and of every node above it follow through the tree's callbacks, which
// the panel registers under "RedRootTestPanel_" + node name and silences again when it goes away. A
// badge whose count is 0 is hidden. "Close" closes the panel. Opened by the app's --red-dot-test.
#include "frame/PanelBase.h"

#include <array>
#include <string>

class GameObject;
class Text;

class RedRootTestPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(RedRootTestPanel)

    static constexpr const char* kPanelPath = "Prefabs/Public/RedRootTestPanel";
    // The node names, in the order of RedpointNodeNames.
    static const std::array<const char*, 7> kNodes;

    // The number texts "<node>/numText", in the order of kNodes (null when the template lacks one).
    std::array<Handle<Text>, 7> numTexts;

    void OnInit() override;
    void Inited() override;
    void OnDestroy() override;

    // Shows `count` as node `index`'s badge.
    void ShowCount(std::size_t index, int count);

private:
    bool registered_ = false;
};
