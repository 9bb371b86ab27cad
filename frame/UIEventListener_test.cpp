#include "frame/UIEventListener.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

// Selection reaches the element callbacks and then the toggle callback, as the event system sends it.
TEST(UIEventListenerTest, SelectionIsForwardedWithTheElementsToggle) {
    Scene scene;
    EventSystem events(&scene);
    GameObject* tab = scene.CreateRoot("tab");
    auto* toggle = tab->AddComponent<Toggle>();
    GameObject* other = scene.CreateRoot("other");
    auto* listener = UIEventListener::Get(tab);
    ASSERT_EQ(UIEventListener::Get(tab), listener); // one listener per element

    std::vector<std::string> calls;
    listener->onSelect.AddListener([&](GameObject* g) { calls.push_back("select " + g->name); });
    listener->onUpdateSelect.AddListener([&](GameObject* g) { calls.push_back("update " + g->name); });
    listener->onToggleChange.AddListener(
        [&](Toggle* t) { calls.push_back(t == toggle ? "toggle" : "no toggle"); });

    events.SetSelectedGameObject(tab);
    events.UpdateSelected();
    events.SetSelectedGameObject(other);
    events.UpdateSelected(); // no longer selected: nothing more
    EXPECT_EQ(calls, (std::vector<std::string>{"select tab", "toggle", "update tab", "toggle"}));
}
