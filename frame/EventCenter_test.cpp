/*
 * Exercises the event table through its public calls, plus the name parser it uses for its
 * messages. Most tests register callbacks that write into a Recorder or a local counter,
 * broadcast, and then compare what was recorded. The table is static and outlives each test, so
 * the fixture empties it on both sides and captures the log lines. The last two tests use real
 * scene objects to show what happens to callbacks whose owner has been deleted.
 */
#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/FrameEventType.h"
#include "frame/PanelBase.h"

#include "platform/core/Log.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

// PanelClose has the number 0, the same as EventType::UpdateDressBg, so only the enumeration type
// separates the two keys.
ZD_ENUM(TestPanelEvent, int, PanelClose = 0)

namespace {
// Each method appends a letter and its argument, so one vector shows the order, the number of
// calls and the values passed.
struct Recorder {
    std::vector<std::string> calls;
    void A() { calls.push_back("A"); }
    void B() { calls.push_back("B"); }
    void Int(int v) { calls.push_back("I" + std::to_string(v)); }
    void Str(std::string s) { calls.push_back("S" + s); }
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::Clear();
        // The sink writes into this fixture's vector, so TearDown has to detach it before the
        // fixture is destroyed.
        Log::SetSink([this](LogLevel, std::string_view t) { logs.emplace_back(t); });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        // Callbacks left in the table point at Recorders local to the finished test body, and
        // these are not scene objects whose deletion would make a callback be skipped.
        EventCenter::Clear();
    }
    std::vector<std::string> logs;
};

// Returns the message of an EventCenterError, or an empty string when nothing was thrown. Any
// other exception type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EventCenterError& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(EnumNameTest, NamesComeFromTheDeclaration) {
    EXPECT_EQ(EnumName(FrameEventType::FrameWorkLanuch), "FrameWorkLanuch");
    EXPECT_EQ(EnumName(EventType::OneSceondTimeUp), "OneSceondTimeUp");
    // No member has the value 42, so EnumName falls back to the number as text.
    EXPECT_EQ(EnumName(static_cast<FrameEventType>(42)), "42");
    // A starts at 0, B jumps to 5, C follows with 6 and D is -2. The trailing comma yields an
    // empty piece that adds no entry, hence four.
    auto parsed = enumnames::Parse("A, B = 5, C, D = -2,");
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed[2].value, 6);
    EXPECT_EQ(parsed[3].value, -2);
    // An initializer naming another member is not an integer literal, so Parse throws instead of
    // guessing a value.
    EXPECT_THROW(enumnames::Parse("A = B"), std::invalid_argument);
}

TEST_F(EventCenterTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    Recorder r;
    EventCenter::AddListener(FrameEventType::Update, &r, &Recorder::A);
    EventCenter::AddListener(FrameEventType::Update, &r, &Recorder::B);
    EventCenter::AddListener(FrameEventType::Update, &r, &Recorder::A);
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B", "A"}));

    // Removal compares (object, operation) and takes the last occurrence.
    EventCenter::RemoveListener(FrameEventType::Update, CallBack<>(&r, &Recorder::A));
    // The list was A, B, A. Taking the last A leaves A, B; taking the first would leave B, A,
    // which the next check would catch.
    r.calls.clear();
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));

    // Another object with the same operation is a different callback.
    Recorder other;
    EventCenter::RemoveListener(FrameEventType::Update, CallBack<>(&other, &Recorder::A));
    // Removing a callback that is not in the list changes nothing and throws nothing.
    EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::Update), 2u);

    EventCenter::RemoveListener(FrameEventType::Update, &r, &Recorder::A);
    EventCenter::RemoveListener(FrameEventType::Update, &r, &Recorder::B);
    // Removing the last callback erases the entry itself, so the repeated removal below finds no
    // key and logs instead.
    EXPECT_FALSE(EventCenter::HasEntry(FrameEventType::Update));
    EventCenter::RemoveListener(FrameEventType::Update, &r, &Recorder::B);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), "移除监听错误：没有事件码Update");
}

TEST_F(EventCenterTest, SignatureMismatchesFailWithTheFixedTexts) {
    Recorder r;
    EventCenter::AddListener(FrameEventType::FrameWorkInit, &r, &Recorder::A);
    EXPECT_EQ(ErrorOf([&] { EventCenter::AddListener(FrameEventType::FrameWorkInit, &r, &Recorder::Int); }),
              "尝试为事件FrameWorkInit添加不同类型的委托，当前事件所对应委托是CallBack，要添加的委托类型为Cal"
              "lBack<int>");
    // The signature is checked before the callback is appended, so the refused add leaves the list
    // as it was.
    EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::FrameWorkInit), 1u);
    EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(FrameEventType::FrameWorkInit, 3); }),
              "广播事件错误：事件FrameWorkInit对应的委托有不同类型");
    EXPECT_EQ(
        ErrorOf([&] { EventCenter::RemoveListener(FrameEventType::FrameWorkInit, &r, &Recorder::Str); }),
        "移除监听错误：尝试为事件FrameWorkInit移除不同类型的委托，当前委托类型为CallBack，要移除的委托类型为"
        "CallBack<string>");
    EXPECT_TRUE(r.calls.empty());
    // A float broadcast must be a float: a double does not match a float list.
    EventCenter::AddListener(FrameEventType::OnAppBack, CallBack<float>(&r, "back", [&](float) {}));
    // The explicit float selects the float list, and 2.0 is converted at the call. Without it the
    // type is deduced as double, which does not match.
    EXPECT_NO_THROW(EventCenter::Broadcast<float>(FrameEventType::OnAppBack, 2.0));
    EXPECT_NE(ErrorOf([&] { EventCenter::Broadcast(FrameEventType::OnAppBack, 2.0); }), "");
}

TEST_F(EventCenterTest, KeysOfDifferentEnumerationsWithTheSameNumberAreDistinct) {
    Recorder r;
    EventCenter::AddListener(TestPanelEvent::PanelClose, &r, &Recorder::Str);
    EventCenter::AddListener(EventType::UpdateDressBg, &r, &Recorder::A);
    EventCenter::Broadcast(FrameEventType::OnMouseClickDown); // nobody listens: silent
    // The literal is passed as std::string, which is what lets it match the list made from
    // Recorder::Str.
    EventCenter::Broadcast(TestPanelEvent::PanelClose, "X");
    EXPECT_EQ(r.calls, (std::vector<std::string>{"SX"}));
}

TEST_F(EventCenterTest, ChangesDuringABroadcastApplyToTheNextOne) {
    Recorder r;
    int laterCalls = 0;
    // The first callback removes a later one and adds another: this broadcast still calls the removed
    // one and not the added one; the next broadcast sees the change.
    EventCenter::AddListener(FrameEventType::Update, CallBack<>(&r, "first", [&] {
                                 // The empty function is enough here: the match is made on the
                                 // object and the name "later", not on the lambda.
                                 EventCenter::RemoveListener(FrameEventType::Update,
                                                             CallBack<>(&r, "later", {}));
                                 EventCenter::AddListener(FrameEventType::Update, &r, &Recorder::B);
                             }));
    EventCenter::AddListener(FrameEventType::Update, CallBack<>(&r, "later", [&] { ++laterCalls; }));
    // Broadcast walks a copy of the list taken at its start, so "later" still runs although the
    // table no longer holds it.
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_TRUE(r.calls.empty());
    EventCenter::Broadcast(FrameEventType::Update);
    EXPECT_EQ(laterCalls, 1);
    // "first" runs again and adds a second B, but this broadcast's copy holds just the one added
    // before.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"B"}));
}

TEST_F(EventCenterTest, AFailingCallbackStopsTheBroadcastAndReachesTheCaller) {
    Recorder r;
    EventCenter::AddListener(FrameEventType::FrameWorkInit, &r, &Recorder::A);
    EventCenter::AddListener(FrameEventType::FrameWorkInit,
                             CallBack<>(&r, "boom", [] { throw std::runtime_error("boom"); }));
    EventCenter::AddListener(FrameEventType::FrameWorkInit, &r, &Recorder::B);
    EXPECT_THROW(EventCenter::Broadcast(FrameEventType::FrameWorkInit), std::runtime_error);
    // Callbacks run in the order added: A records, "boom" throws, and B is never reached.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A"}));
}

namespace {
// A panel that subscribes in every form and never unsubscribes. Its callbacks write into the panel, so
// a call after it is gone is a use after free (the sanitizer build reports it).
class ListeningPanel : public PanelBase {
public:
    ZD_COMPONENT_CLONE(ListeningPanel)
    void Subscribe(Event<int>& widgetEvent) {
        // The three subscriptions cover a member function, a named lambda with an owner, and a
        // widget event's listener. Each passes the panel as owner, which ties the callback to the
        // panel's lifetime.
        EventCenter::AddListener(FrameEventType::Update, this, &ListeningPanel::Tick);
        EventCenter::AddListener(PanelEventType::PanelClose,
                                 CallBack<std::string>(this, "closed", [this](std::string n) { seen += n; }));
        widgetEvent.AddListener(this, [this](int v) { seen += std::to_string(v); });
    }
    void Tick() { seen += "tick"; }
    std::string seen;
};
} // namespace

TEST_F(EventCenterTest, ListenersOfADestroyedPanelAreSkippedAndDropped) {
    Scene scene;
    Recorder r;
    Event<int> widgetEvent;
    int plain = 0;
    // This listener has no owner, so it must outlast the panel and count both invocations, 7 and
    // 8.
    widgetEvent.AddListener([&](int) { ++plain; });
    auto* panel = scene.CreateRoot("panel")->AddComponent<ListeningPanel>();
    panel->Subscribe(widgetEvent);
    EventCenter::AddListener(FrameEventType::Update, &r, &Recorder::A);

    EventCenter::Broadcast(FrameEventType::Update);
    EventCenter::Broadcast(PanelEventType::PanelClose, std::string("X"));
    widgetEvent.Invoke(7);
    EXPECT_EQ(panel->seen, "tickX7");
    EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::Update), 2u);

    Destroy(panel->gameObject()); // without removing a single listener
    Scene::FlushDestroyed();
    // Asking for the count already prunes: the lookup drops the panel's Tick and leaves the
    // Recorder's callback.
    EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::Update), 1u);
    EXPECT_EQ(widgetEvent.ListenerCount(), 1u);
    r.calls.clear();
    EventCenter::Broadcast(FrameEventType::Update);
    EventCenter::Broadcast(PanelEventType::PanelClose, std::string("Y"));
    widgetEvent.Invoke(8);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A"})) << "the others still run";
    EXPECT_EQ(plain, 2);

    // The panel's only listener of PanelClose went with it, and its entry with it: a removal now finds
    // no entry, and the key takes a callback of another signature as a fresh one.
    EXPECT_FALSE(EventCenter::HasEntry(PanelEventType::PanelClose));
    EventCenter::RemoveListener(PanelEventType::PanelClose, CallBack<std::string>(&r, &Recorder::Str));
    EXPECT_EQ(logs.back(), "移除监听错误：没有事件码PanelClose");
    // The old list held string callbacks. An int callback is accepted because the entry is gone,
    // so no signature is left to conflict with.
    EventCenter::AddListener(PanelEventType::PanelClose, &r, &Recorder::Int);
    EXPECT_EQ(EventCenter::ListenerCount(PanelEventType::PanelClose), 1u);
}

TEST_F(EventCenterTest, AListenerWhoseOwnerGoesDuringTheBroadcastIsNotCalled) {
    Scene scene;
    GameObject* a = scene.CreateRoot("a");
    // Held by a unique_ptr outside the scene, so that reset deletes the object at once, while the
    // broadcast is still running.
    auto first = std::make_unique<GameObject>("first");
    GameObject* gone = first.get();
    int calls = 0;
    // The first callback deletes the owner of the second outright, in the middle of the broadcast.
    EventCenter::AddListener(FrameEventType::Update, CallBack<>(a, "drop", [&] { first.reset(); }));
    EventCenter::AddListener(FrameEventType::Update, CallBack<>(gone, "count", [&] { ++calls; }));
    EventCenter::Broadcast(FrameEventType::Update);
    // The copied list still contains "count", but its owner is gone by the time its turn comes, so
    // calling it does nothing.
    EXPECT_EQ(calls, 0);
    // The lookup prunes "count", which leaves "drop", whose owner is still in the scene.
    EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::Update), 1u);
}
