/*
 * Checks scenes and the node tree on a live Runtime: single, repeated and additive loads, look-ups
 * by name, path, tag and type, and the stamps that tell when a tree changed. The fixture registers
 * a builder for "Test/Game"; a load runs it at once outside a frame, or at the frame's end when a
 * hook asks for it. Recorder components write teardown and build order into the shared hook log,
 * which tests empty before the part they measure. Keeper holds static state that would leak from
 * test to test, so the fixture resets it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A component that, like the game's music player, keeps the first instance across loads and
// removes the copy each reloaded scene brings.
class Keeper : public Behaviour {
public:
    // Shared by all copies and not tied to a runtime. A Ref turns false once its target is
    // destroyed, so a dead first instance doesn't count as present.
    static inline Ref<Keeper> instance;
    // Picks how a surplus copy goes: false marks its node for the frame's end, true destroys it on
    // the spot.
    static inline bool removeAtOnce = false;

protected:
    // The first instance takes the slot and moves its node out of the loaded scene. A later copy
    // destroys its whole node, so its children go too, and returns before it could overwrite the
    // slot.
    void onCreate() override {
        if (instance) {
            if (removeAtOnce) {
                // The node goes while its own hook is still running, so nothing after this may
                // touch the object's members.
                Object::destroyImmediate(&node());
            } else {
                Object::destroy(&node());
            }
            return;
        }
        instance = this;
        Object::dontDestroyOnLoad(this);
    }
};

class SceneTest : public ::testing::Test {
public:
    // The log and Keeper's slot are global, so they are emptied before anything is recorded. Only
    // error messages are collected, which lets a test compare the whole list without other log
    // lines in it.
    SceneTest() : mRuntime(quiet()) {
        takeHookLog();
        Keeper::instance.reset();
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType t) {
                if (t == LogType::Error) {
                    mErrors.push_back(m);
                }
            });
        // Registering builds nothing; the function runs afresh on each load. Track sits below the
        // Keeper's node, so its log entries show whether a child shares its parent's fate.
        SceneManager::registerScene("Test/Game", [] {
            SceneNode* world = SceneNode::create("World");
            world->addComponent<Recorder>("world");
            SceneNode::create("Player", world)->addComponent<Recorder>("player");
            SceneNode* music = SceneNode::create("Music");
            music->addComponent<Keeper>();
            SceneNode::create("Track", music)->addComponent<Recorder>("track");
        });
    }
    // This body runs before mRuntime is destroyed. Hooks logged while the runtime goes down would
    // come after this clearing, which is why the constructor clears the log as well.
    ~SceneTest() override {
        Keeper::instance.reset();
        Keeper::removeAtOnce = false;
        takeHookLog();
    }

    // Static, so that mRuntime's initializer can call it before any member exists.
    static RuntimeOptions quiet() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }

    Runtime mRuntime;
    std::vector<std::string> mErrors;
};

TEST_F(SceneTest, LoadOutsideAFrameBuildsAtOnce) {
    SceneManager::loadScene("Test/Game");
    EXPECT_THAT(takeHookLog(), ElementsAre("world:onCreate", "world:onEnable", "player:onCreate",
                                           "player:onEnable", "track:onCreate", "track:onEnable"));
    ASSERT_NE(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Test/Game");
    // The unnamed scene the runtime starts with is replaced, and the scene that holds kept nodes
    // isn't counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1u);
    EXPECT_NE(SceneNode::find("/World/Player"), nullptr);
}

// A reload destroys every node not kept across loads and builds the scene again; the kept node
// stays, and the copy the new scene brings removes itself.
TEST_F(SceneTest, ReloadKeepsSurvivingNodes) {
    SceneManager::loadScene("Test/Game");
    // A Ref rather than a raw pointer: after the reload it reads as false, where a raw pointer
    // would dangle.
    const Ref<SceneNode> oldWorld = SceneNode::find("World");
    const Ref<Keeper> keeper = Keeper::instance;
    ASSERT_TRUE(oldWorld);
    ASSERT_TRUE(keeper);
    // Gets onStart out of the way and leaves 1/60 s of fixed time. The next frame brings it to
    // 1/30 s, past 0.02, so the measured log opens with onFixedUpdate.
    mRuntime.step();
    takeHookLog();

    auto* w = oldWorld->getComponent<Recorder>();
    w->on("onUpdate", [](Recorder& self) {
        SceneManager::reloadActiveScene();
        self.mActions.erase("onUpdate");
    });
    mRuntime.step();
    const std::vector<std::string> log = takeHookLog();
    // The reload waits for the frame's end: the frame runs to its end first. The copy of the kept
    // node marks itself for destruction in its onCreate, so its child gets no hook at all.
    EXPECT_EQ(log.front(), "world:onFixedUpdate");
    // The last eight entries are four of teardown and four of building. Both nodes are disabled
    // before either is destroyed. Track is in neither half, as the first one is kept and the
    // copy's child gets no hook.
    EXPECT_THAT(std::vector<std::string>(log.end() - 8, log.end()),
                ElementsAre("world:onDisable", "player:onDisable", "world:onDestroy", "player:onDestroy",
                            "world:onCreate", "world:onEnable", "player:onCreate", "player:onEnable"));
    EXPECT_FALSE(oldWorld);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(Keeper::instance.get(), keeper.get());
    // Object::destroy acts at a frame's end, so one more frame passes before the copies are
    // counted.
    mRuntime.step();
    EXPECT_EQ(SceneNode::findObjectsOfType<Keeper>().size(), 1u);
    EXPECT_NE(SceneNode::find("World"), nullptr);
    EXPECT_EQ(keeper->node().scene(), &mRuntime.world().dontDestroyScene());
}

// The same with a copy that removes itself at once, inside its own onCreate during the build.
TEST_F(SceneTest, ReloadWithACopyRemovedAtOnce) {
    // Has no effect on the first load, where the slot is still empty; only the copy from the
    // reload reads it.
    Keeper::removeAtOnce = true;
    SceneManager::loadScene("Test/Game");
    const Ref<Keeper> keeper = Keeper::instance;
    takeHookLog();
    // No frame is running, so the reload is finished on return and the log holds nothing but
    // teardown and build.
    SceneManager::reloadActiveScene();
    EXPECT_THAT(takeHookLog(),
                ElementsAre("world:onDisable", "player:onDisable", "world:onDestroy", "player:onDestroy",
                            "world:onCreate", "world:onEnable", "player:onCreate", "player:onEnable"));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneNode::findObjectsOfType<Keeper>(true).size(), 1u);
    mRuntime.step();
    // The kept Music and Track plus the new World and Player make 4; a leftover copy with its
    // child would make it 6.
    EXPECT_EQ(SceneNode::findNodesWithTag("Untagged").size(), 4u);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorLine) {
    SceneManager::loadScene("Test/Nowhere");
    EXPECT_THAT(mErrors,
                ElementsAre("Scene 'Test/Nowhere' couldn't be loaded because it has not been registered"));
    // The failed load leaves the runtime's initial unnamed scene active.
    EXPECT_EQ(SceneManager::activeScene()->name(), "");
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::registerScene("Test/Overlay", [] { SceneNode::create("Canvas"); });
    SceneManager::loadScene("Test/Game");
    SceneManager::loadScene("Test/Overlay", LoadSceneMode::Additive);
    ASSERT_EQ(SceneManager::sceneCount(), 2u);
    EXPECT_EQ(SceneManager::activeScene()->name(), "Test/Game");
    Scene* overlay = SceneManager::sceneByName("Test/Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->findRoot("Canvas"), nullptr);
    EXPECT_EQ(SceneManager::sceneAt(1), overlay);
    EXPECT_TRUE(SceneManager::setActiveScene(overlay));
    // New nodes without a parent go to the active scene, so switching it redirects create.
    EXPECT_EQ(SceneNode::create("New")->scene(), overlay);
}

// The tree is A with children B and an inactive Hidden, C below B, and a second B at the root.
TEST_F(SceneTest, FindByNamePathAndTag) {
    SceneNode* a = SceneNode::create("A");
    SceneNode* b = SceneNode::create("B", a);
    SceneNode* c = SceneNode::create("C", b);
    SceneNode* hidden = SceneNode::create("Hidden", a);
    hidden->setActive(false);
    c->setTag("Player");
    b->setTag("Player");
    SceneNode* other = SceneNode::create("B");

    struct Case {
        const char* query;
        SceneNode* expected;
    };
    // A leading slash ties the path to a root, so "/B" gives the root B and "/C" gives nothing.
    // Without it a path may start at any depth: "B/C" is found below A, and "B" gives the nested
    // node because A's tree is searched before the later root. Inactive nodes, an empty query and
    // a trailing slash match nothing.
    for (const Case q : {Case{"A", a}, Case{"/A", a}, Case{"/A/B/C", c}, Case{"B/C", c}, Case{"B", b},
                         Case{"/B", other}, Case{"/C", nullptr}, Case{"Hidden", nullptr},
                         Case{"A/Hidden", nullptr}, Case{"", nullptr}, Case{"A/", nullptr}}) {
        EXPECT_EQ(SceneNode::find(q.query), q.expected) << q.query;
    }
    EXPECT_EQ(a->findChild("Hidden"), hidden) << "direct-child look-up finds inactive children";
    EXPECT_EQ(a->findChild("B/C"), c);
    // The path starts at direct children and isn't searched for deeper down, so C is reached only
    // as "B/C".
    EXPECT_EQ(a->findChild("C"), nullptr);
    EXPECT_EQ(SceneNode::findWithTag("Player"), b);
    // Results come in tree order, not in the order of tagging: C was tagged first but B is above
    // it.
    EXPECT_THAT(SceneNode::findNodesWithTag("Player"), ElementsAre(b, c));
    EXPECT_EQ(SceneNode::allNodes(true).size(), 5u);
    EXPECT_EQ(SceneNode::allNodes(false).size(), 4u);
}

TEST_F(SceneTest, ComponentLookups) {
    SceneNode* a = SceneNode::create("A");
    SceneNode* b = SceneNode::create("B", a);
    SceneNode* c = SceneNode::create("C", b);
    auto* rb = b->addComponent<Recorder>("b");
    auto* rc = c->addComponent<Recorder>("c");
    auto* rc2 = c->addComponent<Recorder>("c2");
    EXPECT_EQ(a->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(a->getComponentInChildren<Recorder>(), rb);
    EXPECT_THAT(a->getComponentsInChildren<Recorder>(), ElementsAre(rb, rc, rc2));
    EXPECT_THAT(c->getComponents<Recorder>(), ElementsAre(rc, rc2));
    // The upward search starts at the node itself, so a component on C can be its own answer.
    EXPECT_EQ(rc->getComponentInParent<Recorder>(), rc);
    EXPECT_EQ(c->getComponentInParent<Behaviour>(), rc);
    // C lies below B and becomes inactive with it, so all three recorders vanish from searches
    // that don't ask for inactive nodes.
    b->setActive(false);
    EXPECT_EQ(a->getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a->getComponentInChildren<Recorder>(true), rb);
    EXPECT_EQ(a->getComponentsInChildren<Recorder>().size(), 0u);
    EXPECT_EQ(SceneNode::findObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(SceneNode::findObjectsOfType<Recorder>(true).size(), 3u);
}

// A load asked for by a hook during a scene build waits for the frame's end.
TEST_F(SceneTest, LoadInsideAHookIsDeferred) {
    SceneNode* n = SceneNode::create("N");
    auto* r = n->addComponent<Recorder>("n");
    r->on("onUpdate", [](Recorder&) { SceneManager::loadScene("Test/Game"); });
    takeHookLog();
    // The first frame of 1/60 s is shorter than a fixed step, so no onFixedUpdate comes between
    // onStart and onUpdate.
    mRuntime.step();
    const std::vector<std::string> log = takeHookLog();
    // Guards the begin() + 4 below; the entries after the fourth belong to the load.
    ASSERT_GE(log.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 4),
                ElementsAre("n:onStart", "n:onUpdate", "n:onLateUpdate", "n:onGui"));
    EXPECT_NE(SceneNode::find("World"), nullptr);
    EXPECT_EQ(SceneNode::find("N"), nullptr);
}

// Each change inside a tree gives it a new stamp and leaves the stamps of other trees alone.
TEST_F(SceneTest, ATreeStampFollowsChangesInsideItsTreeOnly) {
    SceneNode* a = SceneNode::create("A");
    SceneNode* child = SceneNode::create("Child", a);
    SceneNode* other = SceneNode::create("Other", a);
    SceneNode* b = SceneNode::create("B");
    SceneNode* mover = SceneNode::create("Mover", b);
    mRuntime.step();
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool changesB;
    };
    // The entries run in order and build on one another: activation undoes the deactivation, and
    // the component destroyed is the one added by the second entry. Moving mover changes both
    // trees, since one loses a node and the other gains it.
    const Change changes[] = {
        {"a child created", [&] { SceneNode::create("New", child); }, false},
        {"a component added", [&] { child->addComponent<Recorder>("x"); }, false},
        {"a node deactivated", [&] { child->setActive(false); }, false},
        {"and activated", [&] { child->setActive(true); }, false},
        {"the order of children", [&] { other->transform().setAsFirstSibling(); }, false},
        {"a component destroyed at once", [&] { Object::destroyImmediate(child->getComponent<Recorder>()); },
         false},
        {"a node destroyed at the frame's end",
         [&] {
             Object::destroy(other);
             // The node leaves the tree only at the frame's end, so the change has to include a
             // frame.
             mRuntime.step();
         },
         false},
        {"a node brought in from B", [&] { mover->setParent(a, true); }, true},
        {"and sent back", [&] { mover->setParent(b, true); }, true},
    };
    for (const Change& c : changes) {
        // Read through the child: the stamp belongs to the whole tree, and any of its nodes
        // reports it.
        const std::uint64_t beforeA = child->treeStamp();
        const std::uint64_t beforeB = b->treeStamp();
        c.apply();
        EXPECT_NE(child->treeStamp(), beforeA) << c.what;
        EXPECT_EQ(b->treeStamp() != beforeB, c.changesB) << c.what;
    }
    const std::uint64_t beforeA = a->treeStamp();
    // mover is back under B by now, so A's tree isn't involved.
    mover->addComponent<Recorder>("y");
    mover->transform().setPosition(Vector3(1.0f, 2.0f, 3.0f));
    mRuntime.step();
    EXPECT_EQ(a->treeStamp(), beforeA) << "changes in B, moves and frames leave A's stamp";
}

}  // namespace
}  // namespace engine::test
