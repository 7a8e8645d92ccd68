/*
 * Checks how scenes are loaded, replaced, added and unloaded, and what survives a replacement. The
 * fixture installs a builder that fills a scene by name, so no asset is read, and both the scenes'
 * recorders and the loaded callback write into one journal, which shows their order relative to
 * each other. Synchronous loads finish inside the call; asynchronous ones need a Tick before their
 * operation is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
using Journal = std::vector<std::string>;

// "Loading" holds Canvas/Main, "Main" holds World; each root carries a recorder named after its scene.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // Returning false tells the scene manager that the name is unknown and makes the load
        // fail; "Loading" and "Main" are the names it accepts.
        scenes().SetBuilder([this](const std::string& name, Scene& scene) {
            const char* root = name == "Loading" ? "Canvas" : name == "Main" ? "World" : nullptr;
            if (!root) return false;
            // The root is created detached and then added, which puts it into the scene being
            // built rather than leaving the choice of scene to Node::New.
            Node* node = scene.AddRoot(Node::NewDetached(root));
            node->AddComponent<HookRecorder>(&journal, name);
            if (name == "Loading") Node::New("Main", node);
            return true;
        });
        scenes().onSceneLoaded = [this](Scene& s) { journal.push_back("loaded " + s.name()); };
    }

    SceneManager& scenes() { return runtime.scenes(); }
    // Lists the scenes in load order, each followed by a space, so "Main Loading " also tells
    // which was loaded first.
    std::string Loaded() {
        std::string out;
        for (auto& s : scenes().loadedScenes()) out += s->name() + " ";
        return out;
    }

    Journal journal;  // outlives the runtime, whose teardown still records
    Runtime runtime;
};

// A single load, the default, ends the old scene before the new one wakes; an additive load leaves
// the loaded scenes and the active scene as they are. Unloading the active scene hands that role
// to the one that remains.
TEST_F(SceneManagerTest, SingleLoadReplacesAndAdditiveLoadAdds) {
    ASSERT_TRUE(scenes().LoadScene("Loading"));
    EXPECT_EQ(Take(journal), (Journal{"Loading:Awake", "Loading:OnEnable", "loaded Loading"}));
    EXPECT_EQ(scenes().activeScene()->name(), "Loading");
    // Holds a Ref rather than a pointer, as the load below destroys this node and the test asks
    // afterwards whether it is gone.
    Ref<Node> canvas(scenes().FindNode("Canvas"));
    ASSERT_TRUE(canvas);
    EXPECT_NE(scenes().FindNode("Canvas/Main"), nullptr);

    ASSERT_TRUE(scenes().LoadScene("Main"));
    EXPECT_EQ(Take(journal), (Journal{"Loading:OnDisable", "Loading:OnDestroy", "Main:Awake", "Main:OnEnable",
                                      "loaded Main"}));
    EXPECT_FALSE(canvas);
    EXPECT_EQ(Loaded(), "Main ");

    ASSERT_TRUE(scenes().LoadScene("Loading", LoadSceneMode::Additive));
    EXPECT_EQ(Loaded(), "Main Loading ");
    EXPECT_EQ(scenes().activeScene()->name(), "Main");
    EXPECT_NE(scenes().FindNode("World"), nullptr);
    EXPECT_NE(scenes().FindNode("Canvas/Main"), nullptr);

    scenes().UnloadScene(scenes().GetScene("Main"));
    EXPECT_EQ(Loaded(), "Loading ");
    EXPECT_EQ(scenes().activeScene()->name(), "Loading");
    EXPECT_EQ(scenes().FindNode("World"), nullptr);
}

// A failed load leaves the loaded scenes untouched. The asynchronous form still returns an
// operation, which ends as done but not succeeded, so callers have to check both.
TEST_F(SceneManagerTest, UnknownSceneFailsAndIsLogged) {
    RecordingLog log;
    ASSERT_TRUE(scenes().LoadScene("Main"));
    EXPECT_FALSE(scenes().LoadScene("Nowhere", LoadSceneMode::Additive));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_EQ(Loaded(), "Main ");

    auto op = scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    runtime.Tick(1.0 / 64);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    EXPECT_EQ(Loaded(), "Main ");
}

TEST_F(SceneManagerTest, AsynchronousLoadCompletesOnALaterFrame) {
    struct Case {
        LoadSceneMode mode;
        const char* loaded;
    };
    // Each pass loads "Loading" first and unloads everything at the end, so the expected list
    // shows whether the mode replaced that scene or kept it.
    for (const Case c :
         {Case{LoadSceneMode::Single, "Main "}, Case{LoadSceneMode::Additive, "Loading Main "}}) {
        ASSERT_TRUE(scenes().LoadScene("Loading"));
        Take(journal);
        int callbacks = 0;
        bool callbackSawWorld = false;
        auto op = scenes().LoadSceneAsync("Main", c.mode);
        // Looks for World inside the callback to prove that the scene is already built when
        // completion is reported.
        op->OnCompleted([&] {
            ++callbacks;
            callbackSawWorld = scenes().FindNode("World") != nullptr;
        });
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(scenes().FindNode("World"), nullptr);

        runtime.Tick(1.0 / 64);

        EXPECT_TRUE(op->succeeded());
        EXPECT_EQ(op->progress(), 1.0f);
        EXPECT_EQ(callbacks, 1);
        EXPECT_TRUE(callbackSawWorld);
        EXPECT_EQ(Loaded(), c.loaded);
        bool completedLate = false;
        op->OnCompleted([&] { completedLate = true; });  // already done: runs at once
        EXPECT_TRUE(completedLate);
        // A further frame must not report the same completion again.
        runtime.Tick(1.0 / 64);
        EXPECT_EQ(callbacks, 1);
        scenes().UnloadAll();
    }
}

// Marking a root persistent moves it to the persistent scene, out of reach of single loads. The
// test replaces the scene twice, once directly and once asynchronously, because both paths must
// spare the node.
TEST_F(SceneManagerTest, PersistentNodesSurviveSingleLoads) {
    ASSERT_TRUE(scenes().LoadScene("Loading"));
    Node* manager = Node::New("Manager");
    manager->AddComponent<HookRecorder>(&journal, "manager");
    manager->DontDestroyOnLoad();
    Node* child = scenes().FindNode("Canvas/Main");
    RecordingLog log;
    // This node has a parent, so the call is refused with a warning and it stays in its scene.
    child->DontDestroyOnLoad();  // only roots can
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    Take(journal);

    ASSERT_TRUE(scenes().LoadScene("Main"));
    auto op = scenes().LoadSceneAsync("Loading");
    runtime.Tick(1.0 / 64);

    EXPECT_EQ(scenes().FindNode("Manager"), manager);
    EXPECT_EQ(manager->scene(), &scenes().persistentScene());
    EXPECT_TRUE(manager->activeInHierarchy());
    // Counts one entry instead of comparing the whole journal, which also holds the hooks of the
    // scenes being replaced.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "manager:OnDestroy"), 0);
    EXPECT_NE(scenes().FindNode("Canvas/Main"), nullptr);

    // A detached node marked persistent comes to life there.
    auto detached = Node::NewDetached("Service");
    detached->AddComponent<HookRecorder>(&journal, "service");
    detached->DontDestroyOnLoad();
    EXPECT_EQ(journal.back(), "service:OnEnable");
    EXPECT_EQ(scenes().FindNode("Service"), detached.get());
}

}  // namespace
}  // namespace platform
