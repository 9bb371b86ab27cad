/*
 * Checks the order and number of lifecycle callbacks, cloning, path lookup, tree edits and the
 * event list. Recorder behaviours append their callbacks to a shared log; a test performs an
 * action and compares what Take() returns with the exact expected sequence. Since Take() empties
 * the log, an expectation covers only what happened after the previous one. Deletion waits for
 * FlushDestroyed(), so handles are used to see whether an object is still alive.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Log.h"
#include "platform/scene/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// This outlives the fixture: its scene is destroyed after TearDown(), and the Recorders still in
// it write their last callbacks here. SetUp() clears them before the next test.
std::vector<std::string> g_log;

// Records every lifecycle call as "<tag>:<Callback>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag = "r") : tag(std::move(tag)) {}
    ZD_COMPONENT_CLONE(Recorder)
    std::string tag;
    // Runs after the Update entry is logged, so callbacks it causes come later in the log.
    std::function<void(Recorder&)> onUpdate;
    void Awake() override { g_log.push_back(tag + ":Awake"); }
    void OnEnable() override { g_log.push_back(tag + ":OnEnable"); }
    void Start() override { g_log.push_back(tag + ":Start"); }
    void Update() override {
        g_log.push_back(tag + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { g_log.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(tag + ":OnDestroy"); }
    void OnApplicationFocus(bool f) override { g_log.push_back(tag + (f ? ":Focus1" : ":Focus0")); }
    void OnApplicationPause(bool p) override { g_log.push_back(tag + (p ? ":Pause1" : ":Pause0")); }
    void OnApplicationQuit() override { g_log.push_back(tag + ":Quit"); }
};

// Holds references to other objects, remapped when cloned.
class Linker : public Behaviour {
public:
    ZD_COMPONENT_CLONE(Linker)
    Handle<GameObject> target;
    Handle<Recorder> recorder;
    Event<> changed;
    // Handles that point into the cloned subtree are replaced by their counterparts in the clone;
    // handles to anything else come back unchanged.
    void RemapReferences(const CloneMap& map) override {
        target = map.Map(target);
        recorder = map.Map(recorder);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // The sink captures this, so TearDown() must remove it before the fixture goes away.
        Log::SetSink([this](LogLevel, std::string_view t) { logged.emplace_back(t); });
    }
    void TearDown() override {
        // The destroy queue is shared by all scenes, so it is worked off here to keep this test's
        // entries from reaching the next one.
        Scene::FlushDestroyed();
        Log::SetSink(nullptr);
    }
    void Frame() {
        scene.Update();
        scene.LateUpdate();
        Scene::FlushDestroyed();
    }
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
    using V = std::vector<std::string>;
    // Built anew for each test. It becomes the active scene when none is set, and Instantiate
    // without a parent relies on that.
    Scene scene;
    std::vector<std::string> logged;
};

TEST_F(SceneTest, LifecycleRunsInOrder) {
    GameObject* go = scene.CreateRoot("a");
    auto* r = go->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent because the object is already active in a scene;
    // Start waits for the first Update().
    EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable"}));
    scene.Update();
    EXPECT_EQ(Take(), (V{"a:Start", "a:Update"}));
    scene.LateUpdate();
    scene.Update();
    // Start does not come again with the second Update().
    EXPECT_EQ(Take(), (V{"a:LateUpdate", "a:Update"}));

    r->SetEnabled(false);
    scene.Update();
    go->SetActive(false); // already disabled: nothing more
    EXPECT_EQ(Take(), (V{"a:OnDisable"}));
    // The behaviour itself is still disabled, so activating the object calls nothing. OnEnable
    // comes from the SetEnabled after it, and Awake does not repeat.
    go->SetActive(true);
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (V{"a:OnEnable"}));

    Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Scene::FlushDestroyed();
    // An enabled behaviour is disabled before it is destroyed.
    EXPECT_EQ(Take(), (V{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(SceneTest, InactiveObjectsWaitForActivation) {
    GameObject* parent = scene.CreateRoot("p");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("c");
    child->AddComponent<Recorder>("c");
    // The child's own flag stays on, but the inactive parent keeps it inactive in the hierarchy,
    // so even Awake is held back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    scene.Update();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"c:Awake", "c:OnEnable"}));
    scene.Update();
    EXPECT_EQ(Take(), (V{"c:Start", "c:Update"}));

    // A behaviour disabled before activation still wakes, but is not enabled.
    GameObject* other = scene.CreateRoot("o");
    other->SetActive(false);
    other->AddComponent<Recorder>("o")->SetEnabled(false);
    other->SetActive(true);
    EXPECT_EQ(Take(), (V{"o:Awake"}));
}

TEST_F(SceneTest, ObjectsOutsideTheSceneGetNoCallbacksUntilInstantiated) {
    // The template is held by a unique_ptr and belongs to no scene, so adding components to it
    // calls nothing.
    auto tmpl = std::make_unique<GameObject>("Panel");
    tmpl->AddComponent<Recorder>("root");
    tmpl->CreateChild("inner")->AddComponent<Recorder>("inner");
    EXPECT_TRUE(Take().empty());

    GameObject* clone = Instantiate(tmpl.get(), scene.CreateRoot("Canvas"));
    ASSERT_NE(clone, nullptr);
    // These entries come from the clone, whose tags were copied with it. The outer object is woken
    // and enabled before its child is.
    EXPECT_EQ(Take(), (V{"root:Awake", "root:OnEnable", "inner:Awake", "inner:OnEnable"}));
    EXPECT_EQ(clone->name, "Panel");
    EXPECT_EQ(clone->scene(), &scene);
    EXPECT_EQ(clone->Find("inner")->scene(), &scene);
}

TEST_F(SceneTest, CallbackMayDestroyItsOwnPanelWhileTheTreeIsWalked) {
    GameObject* panel = scene.CreateRoot("panel");
    GameObject* button = panel->CreateChild("button");
    auto* closer = button->AddComponent<Recorder>("closer");
    panel->CreateChild("later")->AddComponent<Recorder>("later");
    GameObject* survivor = scene.CreateRoot("survivor");
    survivor->AddComponent<Recorder>("s");
    scene.Update();
    Take();

    // Handles turn null once their object is deleted, where the raw pointers above would dangle.
    Handle<GameObject> hPanel(panel), hButton(button);
    Handle<Recorder> hCloser(closer);
    closer->onUpdate = [&](Recorder& self) {
        // The behaviour asks for the end of its own parent in the middle of the scene's walk. That
        // works because Destroy only marks and queues.
        Destroy(self.gameObject()->parent());
        Destroy(self.gameObject()->parent()); // twice is harmless
        // Still there until the end of the frame.
        EXPECT_EQ(scene.Find("panel/button"), self.gameObject());
    };
    scene.Update();
    // The rest of the closing panel gets no more frame callbacks; everything stays valid.
    EXPECT_EQ(Take(), (V{"closer:Update", "s:Update"}));
    EXPECT_TRUE(hPanel.Get() && hButton.Get() && hCloser.Get());
    EXPECT_TRUE(panel->IsDestroyPending());

    scene.LateUpdate(); // a pending subtree gets no more frame callbacks
    EXPECT_EQ(Take(), (V{"s:LateUpdate"}));

    Scene::FlushDestroyed();
    // OnDisable goes through the whole subtree before the first OnDestroy.
    EXPECT_EQ(Take(), (V{"closer:OnDisable", "later:OnDisable", "closer:OnDestroy", "later:OnDestroy"}));
    EXPECT_EQ(hPanel.Get(), nullptr);
    EXPECT_EQ(hButton.Get(), nullptr);
    EXPECT_EQ(hCloser.Get(), nullptr);
    EXPECT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(scene.Find("panel"), nullptr);
    Frame();
    EXPECT_EQ(Take(), (V{"s:Update", "s:LateUpdate"}));
}

TEST_F(SceneTest, DetachAndDestroyTakesObjectsOutOfTheTreeAtOnceAndDeletesThemAtTheEndOfTheFrame) {
    // A part's layers, rebuilt so that "layer k is the k-th child": the rebuild runs inside a callback of
    // one of the layers it removes.
    GameObject* part = scene.CreateRoot("part");
    for (const char* n : {"l0", "l1", "l2"})
        part->CreateChild(n)->AddComponent<Recorder>(n);
    GameObject* survivor = scene.CreateRoot("survivor");
    survivor->AddComponent<Recorder>("s");
    scene.Update();
    Take();

    // Taken before the rebuild, since GetChild(0) gives another layer afterwards.
    Handle<GameObject> old0(part->GetChild(0)), old1(part->GetChild(1));
    auto* l0 = part->GetChild(0)->GetComponent<Recorder>();
    l0->onUpdate = [&](Recorder& self) {
        // Detaching calls OnDisable at once but leaves deletion to the flush, so self stays valid
        // for the checks below.
        self.gameObject()->DetachAndDestroy();
        // Gone from the indices, Find and the scene at once; still alive for the rest of this callback.
        EXPECT_EQ(part->ChildCount(), 2);
        // The later layers move down by one index.
        EXPECT_EQ(part->GetChild(0)->name, "l1");
        EXPECT_EQ(part->GetChild(1)->GetSiblingIndex(), 1);
        EXPECT_EQ(part->Find("l0"), nullptr);
        EXPECT_EQ(self.gameObject()->scene(), nullptr);
        EXPECT_EQ(self.tag, "l0");
        // The children are removed from last to first, so the log shows l2 before l1.
        part->DetachAndDestroyChildren();
        EXPECT_EQ(part->ChildCount(), 0);
        // The new layer wakes here, but the scene is walking a snapshot taken before it existed,
        // so it gets no Update in this frame.
        part->CreateChild("n0")->AddComponent<Recorder>("n0");
        EXPECT_EQ(part->GetChild(0)->name, "n0");
    };
    scene.Update();
    // OnDisable at removal; removed layers get no further frame callbacks, the new one joins at once.
    EXPECT_EQ(Take(), (V{"l0:Update", "l0:OnDisable", "l2:OnDisable", "l1:OnDisable", "n0:Awake",
                         "n0:OnEnable", "s:Update"}));
    EXPECT_TRUE(old0.Get() && old1.Get());
    // The three removed layers l0, l2 and l1 wait in the queue.
    EXPECT_EQ(Scene::PendingDestroyCount(), 3u);
    scene.LateUpdate();
    EXPECT_EQ(Take(), (V{"s:LateUpdate"}));

    Scene::FlushDestroyed();
    // OnDestroy follows the order of removal. OnDisable was already called at that time and is not
    // repeated.
    EXPECT_EQ(Take(), (V{"l0:OnDestroy", "l2:OnDestroy", "l1:OnDestroy"}));
    EXPECT_EQ(old0.Get(), nullptr);
    EXPECT_EQ(old1.Get(), nullptr);
    EXPECT_EQ(part->ChildCount(), 1);

    // A root leaves the roots at once; a Destroy already queued and a second call change nothing.
    Handle<GameObject> hs(survivor);
    // Three requests for the same object, of two kinds; the log below must show just one OnDisable
    // and one OnDestroy.
    Destroy(survivor);
    survivor->DetachAndDestroy();
    survivor->DetachAndDestroy();
    EXPECT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(scene.Find("survivor"), nullptr);
    Scene::FlushDestroyed();
    EXPECT_EQ(Take(), (V{"s:OnDisable", "s:OnDestroy"}));
    EXPECT_EQ(hs.Get(), nullptr);
    EXPECT_EQ(Scene::PendingDestroyCount(), 0u);

    // A detached tree's root belongs to its creator: refused; its children can go.
    auto detached = std::make_unique<GameObject>("detached");
    detached->CreateChild("c");
    detached->DetachAndDestroy();
    // The refusal leaves one log message and no mark, and the unique_ptr stays the owner.
    EXPECT_FALSE(detached->IsDestroyPending());
    EXPECT_EQ(logged.size(), 1u);
    // The child is owned by the tree and not by the test, so this request is accepted.
    detached->DetachAndDestroyChildren();
    EXPECT_EQ(detached->ChildCount(), 0);
    Scene::FlushDestroyed();
    EXPECT_EQ(Scene::PendingDestroyCount(), 0u);
}

TEST_F(SceneTest, DestroyingComponentsAndChainedDestroys) {
    GameObject* a = scene.CreateRoot("a");
    GameObject* b = scene.CreateRoot("b");
    auto* ra = a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    Take();

    // OnDestroy of one object destroys another: handled in the same flush.
    struct Chain : Behaviour {
        ZD_COMPONENT_CLONE(Chain)
        Handle<GameObject> next;
        // Runs inside the flush, which picks up the newly queued object in its next round.
        void OnDestroy() override { Destroy(next.Get()); }
    };
    a->AddComponent<Chain>()->next = b;

    // Only the component goes. The object keeps its RectTransform and the Chain, the two
    // components counted below.
    Destroy(ra);
    Scene::FlushDestroyed();
    EXPECT_EQ(Take(), (V{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(a->Components().size(), 2u);

    Destroy(a);
    Scene::FlushDestroyed();
    // Object a lost its Recorder earlier and leaves no entries of its own; those of b are there
    // because Chain destroyed it.
    EXPECT_EQ(Take(), (V{"b:OnDisable", "b:OnDestroy"}));
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_EQ(Scene::PendingDestroyCount(), 0u);

    // The RectTransform cannot go alone; null is ignored.
    GameObject* c = scene.CreateRoot("c");
    // RectTransform::AllowDestroy() returns false, so the component is still there after the
    // flush.
    Destroy(&c->transform());
    Destroy(nullptr);
    Scene::FlushDestroyed();
    EXPECT_NE(c->GetComponent<RectTransform>(), nullptr);
    EXPECT_FALSE(logged.empty());
}

TEST_F(SceneTest, InstantiateDeepClonesAndRemapsInternalReferences) {
    GameObject* outside = scene.CreateRoot("outside");
    GameObject* src = scene.CreateRoot("src");
    GameObject* inner = src->CreateChild("inner");
    // Being inactive, this object keeps its Recorder asleep in the source and in the clone, which
    // the empty log further down checks.
    inner->SetActive(false);
    inner->CreateChild("leaf");
    auto* rec = inner->AddComponent<Recorder>("inner");
    auto* link = src->AddComponent<Linker>();
    link->target = inner;
    link->recorder = rec;
    auto* outLink = src->CreateChild("out")->AddComponent<Linker>();
    // This target lies outside the cloned subtree, so the clone must keep it.
    outLink->target = outside;
    int calls = 0;
    link->changed.AddListener([&] { ++calls; });
    src->transform().sizeDelta = {33, 44};
    Take();

    GameObject* copy = Instantiate(src, nullptr);
    ASSERT_NE(copy, nullptr);
    // With no parent given the clone becomes a root of the active scene: outside, src and the copy
    // make three.
    EXPECT_EQ(scene.RootCount(), 3);
    EXPECT_EQ(copy->name, "src");
    EXPECT_EQ(copy->transform().sizeDelta, (Vector2{33, 44}));
    GameObject* copyInner = copy->Find("inner");
    ASSERT_NE(copyInner, nullptr);
    EXPECT_NE(copyInner, inner);
    EXPECT_FALSE(copyInner->activeSelf());
    ASSERT_NE(copy->Find("inner/leaf"), nullptr);

    auto* copyLink = copy->GetComponent<Linker>();
    EXPECT_EQ(copyLink->target.Get(), copyInner);
    EXPECT_EQ(copyLink->recorder.Get(), copyInner->GetComponent<Recorder>());
    EXPECT_EQ(copy->Find("out")->GetComponent<Linker>()->target.Get(), outside) << "outside references stay";
    // transform() must give the clone's own component, and that component must name the clone as
    // its owner.
    EXPECT_EQ(&copyInner->transform(), copyInner->GetComponent<RectTransform>());
    EXPECT_EQ(copyInner->transform().gameObject(), copyInner);

    // Only the copy's event is fired, so calls stays 0 unless the listener came along.
    copyLink->changed.Invoke();
    EXPECT_EQ(calls, 0) << "listeners are not cloned";
    EXPECT_EQ(link->target.Get(), inner) << "the original is untouched";
    EXPECT_TRUE(Take().empty()) << "the clone's inactive child does not wake";

    // Cloning through a component gives the clone's matching component.
    Linker* viaComponent = Instantiate(link, outside);
    // The whole src object is cloned under outside, not just the Linker, so an inner child exists
    // there and the target points to it.
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_EQ(viaComponent->gameObject()->parent(), outside);
    EXPECT_EQ(viaComponent->target.Get(), viaComponent->gameObject()->Find("inner"));

    // Without a parent or a scene there is nowhere to put a clone: a clear error, no leak.
    Scene::SetActive(nullptr);
    EXPECT_EQ(Instantiate(src, nullptr), nullptr);
    // A null source gives null even when a parent is named.
    EXPECT_EQ(Instantiate(nullptr, src), nullptr);
    Scene::SetActive(&scene);
    EXPECT_GE(logged.size(), 2u);
}

TEST_F(SceneTest, FindByPath) {
    GameObject* root = scene.CreateRoot("CanvasRoot");
    GameObject* bg = root->CreateChild("bg");
    GameObject* close = bg->CreateChild("closeBtn");
    bg->CreateChild("closeBtn"); // a second of the same name: the first wins
    bg->SetActive(false);

    struct Case {
        const char* path;
        GameObject* want;
    } cases[] = {{"bg", bg},       {"bg/closeBtn", close},    {"bg/none", nullptr},
                 {"", nullptr},    {"bg//closeBtn", nullptr}, {"bg/", nullptr},
                 {"/bg", nullptr}, {"closeBtn", nullptr}};
    // Names are matched one level at a time, so closeBtn is not found from the root. Empty
    // segments match nothing, including the one in front of a leading slash.
    for (auto& c : cases)
        EXPECT_EQ(root->Find(c.path), c.want) << c.path;

    EXPECT_EQ(GameObject::FindInScene("CanvasRoot/bg/closeBtn"), close) << "inactive objects are found";
    // Unlike GameObject::Find, the lookup from the scene accepts a leading slash.
    EXPECT_EQ(GameObject::FindInScene("/CanvasRoot"), root);
    EXPECT_EQ(GameObject::FindInScene("Other/bg"), nullptr);
    EXPECT_EQ(GameObject::FindInScene(""), nullptr);
}

TEST_F(SceneTest, SiblingOrder) {
    GameObject* p = scene.CreateRoot("p");
    for (const char* n : {"a", "b", "c", "d"})
        p->CreateChild(n);
    // Joins the child names in index order, so one string shows the whole arrangement.
    auto order = [&] {
        std::string s;
        for (int i = 0; i < p->ChildCount(); ++i)
            s += p->GetChild(i)->name;
        return s;
    };
    p->Find("d")->SetAsFirstSibling();
    EXPECT_EQ(order(), "dabc");
    p->Find("d")->SetAsLastSibling();
    EXPECT_EQ(order(), "abcd");
    // The index counts positions after the object has been taken out: abcd without a is bcd, and a
    // at 2 gives bcad.
    p->Find("a")->SetSiblingIndex(2);
    EXPECT_EQ(order(), "bcad");
    // Indices out of range are clamped, so 99 means last and -5 below means first.
    p->Find("b")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "cadb");
    p->Find("b")->SetSiblingIndex(-5);
    EXPECT_EQ(order(), "bcad");
    EXPECT_EQ(p->Find("a")->GetSiblingIndex(), 2);
    EXPECT_EQ(p->GetChild(4), nullptr);
    EXPECT_EQ(p->GetChild(-1), nullptr);

    GameObject* q = scene.CreateRoot("q");
    // Roots have sibling indices too: p is 0 and q is 1.
    EXPECT_EQ(q->GetSiblingIndex(), 1);
    q->SetAsFirstSibling();
    EXPECT_EQ(scene.GetRoot(0), q);
}

TEST_F(SceneTest, SetParentKeepsWorldOrLocalLayoutAndFollowsActivation) {
    GameObject* a = scene.CreateRoot("a");
    // The two parents differ in position, scale and rotation, so keeping the world corners forces
    // the position, angle and scale of c to be recomputed.
    a->transform().anchoredPosition = {100, 100};
    a->transform().localScale = {2, 2};
    GameObject* b = scene.CreateRoot("b");
    b->transform().anchoredPosition = {300, 50};
    b->transform().localEulerAngles.z = 90;
    GameObject* c = a->CreateChild("c");
    c->transform().anchoredPosition = {10, 5};
    c->transform().sizeDelta = {20, 10};
    c->transform().localScale = {-1, 1}; // mirrored
    c->AddComponent<Recorder>("c");
    Take();

    // The pivot of c starts at (100 + 2 * 10, 100 + 2 * 5) = (120, 110). Under b, which sits at
    // (300, 50) and is turned by 90 degrees, the same point is (60, 180) in local space.
    auto before = c->transform().GetWorldCorners();
    c->SetParent(b, true);
    EXPECT_EQ(c->parent(), b);
    auto after = c->transform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
    // A half turn with a mirrored y would give the same corners, so the sign of the x scale needs
    // a check of its own.
    EXPECT_LT(c->transform().localScale.x, 0) << "a mirrored object stays mirrored";

    Vector2 local = c->transform().anchoredPosition;
    c->SetParent(a, false);
    // Without keeping the world transform the fields are carried over as they are, and the object
    // moves on screen.
    EXPECT_EQ(c->transform().anchoredPosition, local);

    // Into an inactive parent and out again.
    b->SetActive(false);
    c->SetParent(b);
    EXPECT_EQ(Take(), (V{"c:OnDisable"}));
    // With no parent the object becomes the last root. It woke earlier, so returning to an active
    // place brings only OnEnable.
    c->SetParent(nullptr);
    EXPECT_EQ(scene.GetRoot(scene.RootCount() - 1), c);
    EXPECT_EQ(Take(), (V{"c:OnEnable"}));

    // Cycles are refused.
    GameObject* d = c->CreateChild("d");
    // Its own child as the parent and the object itself as the parent are both refused, with one
    // log message each.
    c->SetParent(d);
    c->SetParent(c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(SceneTest, ApplicationBroadcastsReachActiveEnabledBehaviours) {
    scene.CreateRoot("on")->AddComponent<Recorder>("on");
    GameObject* off = scene.CreateRoot("off");
    off->AddComponent<Recorder>("off");
    off->SetActive(false);
    scene.CreateRoot("dis")->AddComponent<Recorder>("dis")->SetEnabled(false);
    Take();
    scene.BroadcastApplicationFocus(false);
    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationQuit();
    // No Update() has run yet, so the broadcast reaches the first behaviour before its Start. The
    // inactive and the disabled one stay silent.
    EXPECT_EQ(Take(), (V{"on:Focus0", "on:Pause1", "on:Quit"}));
}

TEST_F(SceneTest, BehavioursCreatedDuringUpdateStartNextFrame) {
    GameObject* root = scene.CreateRoot("root");
    auto* spawner = root->AddComponent<Recorder>("spawner");
    spawner->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        // The child wakes at once, but it is not in the snapshot being walked, so it gets neither
        // Start nor Update in this call.
        self.gameObject()->CreateChild("new")->AddComponent<Recorder>("new");
    };
    scene.Update();
    EXPECT_EQ(Take(), (V{"spawner:Awake", "spawner:OnEnable", "spawner:Start", "spawner:Update", "new:Awake",
                         "new:OnEnable"}));
    scene.Update();
    // Starts run in a pass of their own, so new:Start comes before spawner:Update although the
    // spawner is first in the tree.
    EXPECT_EQ(Take(), (V{"new:Start", "spawner:Update", "new:Update"}));
}

TEST_F(SceneTest, GetComponentLookups) {
    GameObject* root = scene.CreateRoot("root");
    GameObject* child = root->CreateChild("child");
    GameObject* hidden = root->CreateChild("hidden");
    auto* rc = child->AddComponent<Recorder>("c");
    auto* rh = hidden->AddComponent<Recorder>("h");
    hidden->SetActive(false);
    // GetComponent looks at the object itself and not at its children.
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rc);
    // Inactive objects are left out unless true is passed, as in the next check.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{rc}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{rc, rh}));
    // The upward search begins with the object's own components.
    EXPECT_EQ(rc->GetComponentInParent<RectTransform>(), &child->transform());
    EXPECT_EQ(rc->name(), "child");
    EXPECT_EQ(child->AddComponent<RectTransform>(), &child->transform()) << "one RectTransform per object";
}

TEST_F(SceneTest, UnloadingTheSceneEndsEveryLife) {
    std::vector<std::string> log;
    {
        Scene other;
        // The fixture's scene is already active, so other has to be set explicitly for Active() to
        // reach it during OnDestroy.
        Scene::SetActive(&other);
        other.CreateRoot("x")->AddComponent<Recorder>("x");
        // A behaviour that makes objects while the scene goes away.
        struct Maker : Behaviour {
            ZD_COMPONENT_CLONE(Maker)
            void OnDestroy() override {
                // Adding this many roots can reallocate the scene's root vector while its
                // destructor is still running callbacks, which is why that loop goes over its own
                // list.
                for (int i = 0; i < 50; ++i)
                    Scene::Active()->CreateRoot("late");
            }
        };
        other.CreateRoot("maker")->AddComponent<Maker>();
    }
    EXPECT_EQ(Scene::Active(), nullptr);
    // The destructor cleared the active scene, so the fixture's own is put back.
    Scene::SetActive(&scene);
    EXPECT_EQ(Take(), (V{"x:Awake", "x:OnEnable", "x:OnDisable", "x:OnDestroy"}));
}

TEST(EventTest, ListenersMayChangeTheListDuringInvoke) {
    Event<int> e;
    std::vector<std::string> calls;
    Event<int>::ListenerId self = 0;
    // The id is known only after AddListener returns, so the lambda reads it through a reference
    // to self when it runs.
    self = e.AddListener([&](int v) {
        calls.push_back("once" + std::to_string(v));
        e.RemoveListener(self);
        e.AddListener([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    e.AddListener([&](int v) { calls.push_back("keep" + std::to_string(v)); });
    e.Invoke(1);
    // The added listener waits for the next Invoke, and removing the first listener does not cause
    // the second to be skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"once1", "keep1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"keep2", "added2"}));
    EXPECT_EQ(e.ListenerCount(), 2u);

    // This listener is last in the list, so keep and added still run for 3; for 4 no listener is
    // left.
    e.AddListener([&](int) { e.RemoveAllListeners(); });
    calls.clear();
    e.Invoke(3);
    e.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"keep3", "added3"}));
    EXPECT_EQ(e.ListenerCount(), 0u);

    e.AddListener([&](int) { calls.push_back("orig"); });
    Event<int> copy = e;
    // A copied event has no listeners, so this calls nothing.
    copy.Invoke(5);
    EXPECT_EQ(copy.ListenerCount(), 0u);
    std::vector<Event<int>> moved;
    moved.push_back(std::move(e));
    // Growing the vector may move the first event once more, and its listener must survive that.
    moved.emplace_back();
    moved.front().Invoke(6);
    EXPECT_EQ(calls.back(), "orig");
}

} // namespace
