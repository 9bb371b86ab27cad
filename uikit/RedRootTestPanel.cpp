/*
 * Binds a panel's buttons and number texts to the shared red-dot tree. Inited looks the controls
 * up by node name, shows the current counts and registers one callback per node. A press on a leaf
 * only changes the tree, and the new numbers come back through those callbacks into ShowCount.
 * OnDestroy silences the callbacks, because the tree lives on after the panel.
 */
#include "uikit/RedRootTestPanel.h"

#include "frame/UIEventListener.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uikit/RedPointManager.h"

// An index into this array is cast to RedpointNodeNames throughout, so the two orders must stay
// equal.
const std::array<const char*, 7> RedRootTestPanel::kNodes = {
    "Root", "ModelA", "ModelA_Sub_1", "ModelA_Sub_2", "ModelB", "ModelB_Sub_1", "ModelB_Sub_2"};

namespace {
std::string KeyOf(std::size_t index) {
    return std::string("RedRootTestPanel_") + RedRootTestPanel::kNodes[index];
}
} // namespace

void RedRootTestPanel::OnInit() {
    PanelPath = kPanelPath;
    panelOrder = PanelOrder::CanvasWindows;
    cacheType = CacheType::RealTime;
}

void RedRootTestPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    if (!root) return;
    RedPointManager& tree = RedPointManager::Instance();
    for (std::size_t i = 0; i < kNodes.size(); ++i)
        numTexts[i] = Handle<Text>(Find<Text>(std::string(kNodes[i]) + "/numText"));

    // The root only looks its node up; each leaf takes one from its count.
    if (auto* b = Find<Button>(kNodes[0]))
        b->onClick.AddListener([] {
            RedPointManager& t = RedPointManager::Instance();
            const RedPonitBase* node = t.SearchNode(t.Root);
            Log::Info(std::string("RedRootTestPanel: Root ") + (node ? "found" : "not found"));
        });
    // Positions of the four leaves in kNodes; 0, 1 and 4 are the nodes with children.
    for (std::size_t leaf : {std::size_t(2), std::size_t(3), std::size_t(5), std::size_t(6)})
        if (auto* b = Find<Button>(kNodes[leaf]))
            b->onClick.AddListener([leaf] {
                RedPointManager& t = RedPointManager::Instance();
                t.ChangeRedPointCount(t.PathOf(static_cast<RedpointNodeNames>(leaf)), -1);
            });
    if (auto* close = Find<Button>("Close")) close->onClick.AddListener([this] { Close(); });

    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        const std::string& path = tree.PathOf(static_cast<RedpointNodeNames>(i));
        // Registering a callback doesn't call it, so the starting count has to be shown here.
        ShowCount(i, tree.GetRedpointCount(path));
        Handle<RedRootTestPanel> self(this);
        // Captures a handle and tests it on each call, since the tree can hold this callback
        // longer than the panel exists.
        tree.SetCallBack(path, KeyOf(i), [self, i](int count) {
            if (auto* p = self.Get()) p->ShowCount(i, count);
        });
    }
    // Stays false when Inited returned early, so OnDestroy then leaves the tree alone.
    registered_ = true;
}

void RedRootTestPanel::ShowCount(std::size_t index, int count) {
    Text* text = index < numTexts.size() ? numTexts[index].Get() : nullptr;
    if (!text) return;
    // Written even for a count of 0, so the hidden text still holds the current number.
    text->text = std::to_string(count);
    // The badge is the number's background, a sibling drawn just before it.
    const bool lit = count > 0;
    text->gameObject()->SetActive(lit);
    if (GameObject* node = text->gameObject()->parent())
        if (GameObject* dot = node->Find("dot")) dot->SetActive(lit);
}

void RedRootTestPanel::OnDestroy() {
    // Passing nullptr keeps the key in its slot, and a panel opened later fills that same slot
    // again.
    if (registered_) {
        RedPointManager& tree = RedPointManager::Instance();
        for (std::size_t i = 0; i < kNodes.size(); ++i)
            tree.SetCallBack(tree.PathOf(static_cast<RedpointNodeNames>(i)), KeyOf(i), nullptr);
        registered_ = false;
    }
}
