/*
 * Exercises the node tree: how the active state passes down, how siblings are ordered, how
 * reparenting treats placement, how lookups walk the tree and when destruction takes effect. A
 * fresh runtime backs each test, and nodes created with Node::New join it without being handed it.
 * Where the order of lifecycle hooks matters, HookRecorder components write into the shared
 * journal; Take empties it, so a later comparison sees just the entries since the last call. Ref
 * handles observe whether a target still lives after its raw pointer can no longer be used.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/HookRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {

using testing::HookRecorder;
using testing::Take;

// Joins the names in sibling order with no separator, so the tests give children one-letter names
// and compare a whole ordering with one short string such as "bcad".
std::string ChildOrder(const Node& parent) {
    std::string out;
    for (auto& child : parent.children()) out += child->name();
    return out;
}

std::string RootOrder(const Scene& scene) {
    std::string out;
    for (auto& root : scene.roots()) out += root->name();
    return out;
}

// Allows 1e-3 per axis because rotation and scale arithmetic in floats rarely lands on the exact
// value; `what` tells apart failures that come from the same loop.
void ExpectNear(Vec2 expected, Vec2 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
}

// Members are destroyed in reverse order of declaration, so the journal has to stay above the
// runtime: hooks that run during teardown still push into it.
class NodeTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the runtime, whose teardown still records
    Runtime runtime;
};

// A node counts as active in the hierarchy only when it and all its ancestors are switched on. The
// steps share one tree, so each row depends on the rows before it.
TEST_F(NodeTest, EffectiveActiveFollowsEveryAncestor) {
    Node* a = Node::New("A");
    Node* b = Node::New("B", a);
    Node* c = Node::New("C", b);
    struct Step {
        Node* node;
        bool active;
        bool a, b, c;  // activeInHierarchy afterwards
    };
    // Switching A back on in the third step revives A alone, since B was switched off itself in
    // the second. C is switched off while already inactive, so when B returns C stays off until
    // its own flag is set in the last step.
    const Step steps[] = {
        {a, false, false, false, false}, {b, false, false, false, false}, {a, true, true, false, false},
        {c, false, true, false, false},  {b, true, true, true, false},    {c, true, true, true, true},
    };
    for (const auto& s : steps) {
        s.node->SetActive(s.active);
        SCOPED_TRACE(s.node->name() + (s.active ? " on" : " off"));
        EXPECT_EQ(s.node->activeSelf(), s.active);
        EXPECT_EQ(a->activeInHierarchy(), s.a);
        EXPECT_EQ(b->activeInHierarchy(), s.b);
        EXPECT_EQ(c->activeInHierarchy(), s.c);
    }
    // Being switched on is not enough: a detached node belongs to no scene, so it is active by its
    // own flag yet not in the hierarchy.
    auto detached = Node::NewDetached("D");
    EXPECT_TRUE(detached->activeSelf());
    EXPECT_FALSE(detached->activeInHierarchy());
}

// The index is the final position, counted after the child has been taken out of the list, and
// values outside the range are pulled to the nearest end.
TEST_F(NodeTest, SiblingIndexOrdersChildrenAndClamps) {
    Node* parent = Node::New("P");
    for (const char* name : {"a", "b", "c", "d"}) Node::New(name, parent);
    parent->FindChild("b")->SetActive(false);  // an inactive child keeps its slot
    struct Step {
        const char* child;
        int index;  // INT_MIN: SetAsFirstSibling, INT_MAX: SetAsLastSibling
        const char* order;
    };
    // The steps run on the same parent, each starting from the previous order. From "abcd", moving
    // a to 2 takes it out ("bcd") and puts it back at 2, giving "bcad"; 99 clamps to the last slot
    // and -7 to the first. The final step moves c to the slot it already holds, which must change
    // nothing.
    const Step steps[] = {
        {"a", 2, "bcad"},       {"d", 0, "dbca"},       {"b", 99, "dcab"}, {"a", -7, "adcb"},
        {"d", INT_MAX, "acbd"}, {"b", INT_MIN, "bacd"}, {"c", 2, "bacd"},
    };
    for (const auto& s : steps) {
        Node* child = parent->FindChild(s.child);
        if (s.index == INT_MIN)
            child->SetAsFirstSibling();
        else if (s.index == INT_MAX)
            child->SetAsLastSibling();
        else
            child->SetSiblingIndex(s.index);
        EXPECT_EQ(ChildOrder(*parent), s.order) << s.child << " -> " << s.index;
        // Reads the position back through the other accessor, so the index and the child list must
        // agree after every move, clamped ones included.
        EXPECT_EQ(parent->GetChild(child->GetSiblingIndex()), child);
    }
    // With four children the valid indices are 0 to 3. Unlike SetSiblingIndex, GetChild does not
    // clamp and gives null on either side.
    EXPECT_EQ(parent->GetChild(4), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);
}

// Nodes without a parent are ordered by their scene's root list, and the sibling calls must act on
// that list in the same way, clamping included: -3 puts x in front.
TEST_F(NodeTest, RootsOfASceneReorderLikeSiblings) {
    Node* x = Node::New("x");
    Node::New("y");
    Node* z = Node::New("z");
    Scene& scene = *x->scene();
    z->SetAsFirstSibling();
    EXPECT_EQ(RootOrder(scene), "zxy");
    x->SetAsLastSibling();
    EXPECT_EQ(RootOrder(scene), "zyx");
    x->SetSiblingIndex(-3);
    EXPECT_EQ(RootOrder(scene), "xzy");
    EXPECT_EQ(z->GetSiblingIndex(), 1);
}

// SetParent keeps the world placement by default, so the local values must be recomputed as the
// child's world transform seen from the new parent. Comparing world corners before and after
// checks the result as a whole; the local values pin down how it is split into position, rotation
// and scale.
TEST_F(NodeTest, ReparentingKeepsWorldPlacement) {
    struct Case {
        const char* name;
        Vec2 parentPos;
        float parentRot;
        Vec2 parentScale;
        Vec2 childPos;
        float childRot;
        Vec2 childScale;
        // expected local placement under the new parent
        Vec2 localPos;
        float localRot;
        Vec2 localScale;
    };
    // Local position is the world offset from the parent, rotated back and divided by the parent's
    // scale. In "rotated and scaled" the offset is (20,20) - (20,0) = (0,20); turning it by -45
    // degrees gives (14.142, 14.142), and dividing by 2 gives 7.0711 each. In "rotated" the angle
    // is 30 - 90 = -60, read back as 300. In "mirrored child" the negative x scale has to survive
    // as a scale of -1, with 0 - 90 read as 270.
    const Case cases[] = {
        {"translated", {100, 50}, 0, {1, 1}, {300, 400}, 30, {1, 1}, {200, 350}, 30, {1, 1}},
        {"rotated", {0, 0}, 90, {1, 1}, {10, 0}, 30, {1, 1}, {0, -10}, 300, {1, 1}},
        {"scaled", {0, 0}, 0, {2, 0.5f}, {10, 10}, 0, {1, 1}, {5, 20}, 0, {0.5f, 2}},
        {"rotated and scaled",
         {20, 0},
         45,
         {2, 2},
         {20, 20},
         45,
         {1, 1},
         {7.0711f, 7.0711f},
         0,
         {0.5f, 0.5f}},
        {"mirrored child", {0, 0}, 90, {1, 1}, {0, 0}, 0, {-1, 1}, {0, 0}, 270, {-1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::New("Parent");
        parent->rectTransform().SetAnchoredPosition(c.parentPos);
        parent->rectTransform().SetLocalRotationZ(c.parentRot);
        parent->rectTransform().SetLocalScale({c.parentScale.x, c.parentScale.y, 1});
        // The child starts as a root, so the anchored position and rotation set here are its world
        // placement until it is reparented.
        Node* child = Node::New("Child");
        child->rectTransform().SetAnchoredPosition(c.childPos);
        child->rectTransform().SetLocalRotationZ(c.childRot);
        child->rectTransform().SetLocalScale({c.childScale.x, c.childScale.y, 1});
        Vec2 before[4];
        child->rectTransform().GetWorldCorners(before);

        child->SetParent(parent);

        EXPECT_EQ(child->parent(), parent);
        Vec2 after[4];
        child->rectTransform().GetWorldCorners(after);
        for (int i = 0; i < 4; ++i) ExpectNear(before[i], after[i], "corner " + std::to_string(i));
        ExpectNear(c.localPos, child->rectTransform().localPosition().xy(), "local position");
        EXPECT_NEAR(child->rectTransform().localEulerAngles().z, c.localRot, 1e-3f);
        ExpectNear(c.localScale, child->rectTransform().localScale().xy(), "local scale");
        // Destroys the parent together with the child, so the next case starts without nodes left
        // from this one.
        parent->DestroyImmediate();
    }
}

// Passing false leaves the local values alone, so the node moves in the world: local (5, 6) under
// a parent at (100, 0) ends up at (105, 6).
TEST_F(NodeTest, ReparentingWithoutKeepingWorldKeepsLocalPlacement) {
    Node* parent = Node::New("Parent");
    parent->rectTransform().SetAnchoredPosition({100, 0});
    Node* child = Node::New("Child");
    child->rectTransform().SetAnchoredPosition({5, 6});
    child->SetParent(parent, false);
    EXPECT_EQ(child->rectTransform().anchoredPosition(), (Vec2{5, 6}));
    EXPECT_EQ(child->rectTransform().position().xy(), (Vec2{105, 6}));
}

// A node may become a child neither of itself nor of its own descendant, as either would close a
// loop in the tree. Each refused call logs one error and leaves the tree as it was, whether it
// comes through SetParent or through AddChild, which reports the refusal with null.
TEST_F(NodeTest, ParentingIntoOwnSubtreeIsRefused) {
    RecordingLog log;
    Node* a = Node::New("A");
    Node* b = Node::New("B", a);
    b->SetParent(b);
    a->SetParent(b);
    EXPECT_EQ(b->AddChild(a->shared_from_this()), nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

// Angles are wrapped into the half-open range from 0 up to but not including 360, whatever number
// of turns was set: 725 - 2 * 360 = 5, and -90 + 360 = 270.
TEST_F(NodeTest, LocalEulerAnglesReadBackInZeroTo360) {
    const std::pair<float, float> cases[] = {
        {0, 0}, {90, 90}, {-90, 270}, {360, 0}, {725, 5}, {-720, 0}, {359.5f, 359.5f}, {-0.001f, 359.999f},
    };
    Node* n = Node::New("N");
    for (auto [set, read] : cases) {
        // Setting y to the opposite sign of x and z sends both signs through the wrapping for each
        // case. Only z is compared by value; x and y are checked for range, where 360 itself must
        // not appear.
        n->rectTransform().SetLocalEulerAngles({set, -set, set});
        Vec3 e = n->rectTransform().localEulerAngles();
        EXPECT_NEAR(e.z, read, 1e-3f) << set;
        EXPECT_GE(e.x, 0.0f);
        EXPECT_LT(e.x, 360.0f);
        EXPECT_GE(e.y, 0.0f);
        EXPECT_LT(e.y, 360.0f);
    }
}

// Two lookups are compared on one tree. The scene manager starts at the roots and passes over
// inactive nodes along with what lies below them, while Node::Find starts below the node it is
// called on and also returns inactive ones.
TEST_F(NodeTest, FindsByPathAndName) {
    Node* canvas = Node::New("Canvas");
    Node* main = Node::New("Main", canvas);
    Node* panel = Node::New("Panel", main);
    Node* hidden = Node::New("Hidden", canvas);
    Node* deep = Node::New("Deep", hidden);
    hidden->SetActive(false);
    auto& scenes = runtime.scenes();
    struct Case {
        const char* path;
        Node* scene;     // SceneManager::FindNode: active only
        Node* relative;  // canvas->Find(path minus "Canvas/"): inactive included
    };
    const Case cases[] = {
        {"Canvas", canvas, canvas},
        {"Canvas/Main", main, main},
        {"Canvas/Main/Panel", panel, panel},
        {"Canvas/Hidden", nullptr, hidden},
        {"Canvas/Hidden/Deep", nullptr, deep},
        {"Canvas/Missing", nullptr, nullptr},
        {"Canvas/Main/Panel/X", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(scenes.FindNode(path), c.scene) << path;
        // Drops the seven characters of "Canvas/". The bare "Canvas" has just six, so substr(7)
        // would throw; it maps to an empty path, for which Find returns the node itself.
        std::string relative = path == "Canvas" ? "" : path.substr(7);
        EXPECT_EQ(canvas->Find(relative), c.relative) << path;
    }
    // A leading slash is accepted and changes nothing.
    EXPECT_EQ(scenes.FindNode("/Canvas/Main"), main);
    EXPECT_EQ(scenes.FindNode("Main"), nullptr);  // paths start at a root
    EXPECT_EQ(canvas->FindChild("Main"), main);
    EXPECT_EQ(canvas->FindChild("Hidden"), hidden);
    EXPECT_EQ(canvas->FindChild("Panel"), nullptr);  // direct children only
    EXPECT_EQ(panel->Path(), "Canvas/Main/Panel");
    // Main is still switched on itself; the inactive root above it is enough to hide it from the
    // scene lookup.
    canvas->SetActive(false);
    EXPECT_EQ(scenes.FindNode("Canvas/Main"), nullptr);
}

// Both searches include the node they start from. Without the flag the downward search leaves out
// inactive nodes, so it finds nothing from Off, though Off carries a recorder itself; with true it
// returns them in tree order, parents before their children.
TEST_F(NodeTest, FindsComponentsInChildrenActiveOnlyOrAll) {
    Node* root = Node::New("Root");
    Node* on = Node::New("On", root);
    Node* off = Node::New("Off", root);
    Node* underOff = Node::New("UnderOff", off);
    off->SetActive(false);
    for (Node* n : {root, on, off, underOff}) n->AddComponent<HookRecorder>(nullptr, n->name());
    auto labels = [](const std::vector<HookRecorder*>& found) {
        std::string out;
        for (auto* r : found) out += r->label() + " ";
        return out;
    };
    EXPECT_EQ(labels(root->GetComponentsInChildren<HookRecorder>()), "Root On ");
    EXPECT_EQ(labels(root->GetComponentsInChildren<HookRecorder>(true)), "Root On Off UnderOff ");
    EXPECT_EQ(off->GetComponentInChildren<HookRecorder>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<HookRecorder>(true)->label(), "Off");
    // The upward search takes no flag here and still returns the component on an inactive node,
    // beginning with the node itself.
    EXPECT_EQ(underOff->GetComponentInParent<HookRecorder>()->label(), "UnderOff");
}

// Destroy only marks the node. It stays findable and its Refs stay valid for the rest of the
// frame; the removal happens before Tick returns.
TEST_F(NodeTest, DestroyWaitsForTheEndOfTheFrame) {
    Node* canvas = Node::New("Canvas");
    Node* doomed = Node::New("Doomed", canvas);
    Node* child = Node::New("Child", doomed);
    auto* recorder = doomed->AddComponent<HookRecorder>(&journal, "doomed");
    child->AddComponent<HookRecorder>(&journal, "child");
    Ref<Node> doomedRef(doomed), childRef(child);
    Ref<HookRecorder> recorderRef(recorder);
    bool foundDuringFrame = false;
    auto* driver = canvas->AddComponent<HookRecorder>(nullptr, "driver");
    // Destroys the node from inside an update and looks at once whether it can still be found. The
    // result is kept in a local because the Refs are empty by the time Tick returns.
    driver->onUpdate = [&] {
        if (!doomedRef) return;
        doomedRef->Destroy();
        foundDuringFrame = runtime.scenes().FindNode("Canvas/Doomed") != nullptr && doomedRef && recorderRef;
    };
    // Discards the hooks recorded while the tree was set up, so the comparison below starts with
    // the first frame.
    Take(journal);

    runtime.Tick(1.0 / 64);

    EXPECT_TRUE(foundDuringFrame);
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(canvas->childCount(), 0);
    // The doomed node still updated in its last frame; children go before their parent.
    EXPECT_EQ(Take(journal),
              (std::vector<std::string>{"doomed:Start", "child:Start", "doomed:Update", "child:Update",
                                        "doomed:LateUpdate", "child:LateUpdate", "doomed:OnDisable",
                                        "child:OnDisable", "child:OnDestroy", "doomed:OnDestroy"}));
}

// The immediate form does not wait for a frame: Refs are empty and the parent has let go of the
// node as soon as the call returns. No frame ran before it, so no Start appears in the journal,
// and the later Tick must not call any hook of the removed component.
TEST_F(NodeTest, DestroyImmediateEndsNodeAndComponentsAtOnce) {
    Node* parent = Node::New("Parent");
    Node* node = Node::New("Node", parent);
    auto* recorder = node->AddComponent<HookRecorder>(&journal, "n");
    Ref<Node> ref(node);
    Ref<Component> componentRef(recorder);
    Take(journal);

    node->DestroyImmediate();

    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(parent->FindChild("Node"), nullptr);
    EXPECT_EQ(Take(journal), (std::vector<std::string>{"n:OnDisable", "n:OnDestroy"}));
    runtime.Tick(1.0 / 64);
    EXPECT_TRUE(journal.empty());
}

// Destroying a component is deferred like destroying a node, but ends at the component: the node
// stays alive with an empty component list.
TEST_F(NodeTest, DestroyingOneComponentLeavesTheNode) {
    Node* node = Node::New("Node");
    auto* recorder = node->AddComponent<HookRecorder>(&journal, "r");
    Ref<HookRecorder> ref(recorder);
    recorder->Destroy();
    EXPECT_EQ(node->GetComponent<HookRecorder>(), recorder);  // until the end of the frame
    runtime.Tick(1.0 / 64);
    EXPECT_FALSE(ref);
    EXPECT_EQ(node->GetComponent<HookRecorder>(), nullptr);
    EXPECT_TRUE(node->components().empty());
    EXPECT_TRUE(Ref<Node>(node));
}

TEST_F(NodeTest, RefIsNullForNothingAndForUnownedTargets) {
    Ref<Node> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.get(), nullptr);
    HookRecorder loose(nullptr, "loose");  // not owned by a shared pointer
    EXPECT_FALSE(Ref<HookRecorder>(&loose));
}

}  // namespace
}  // namespace platform
