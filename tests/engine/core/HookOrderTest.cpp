/*
 * Runs small trees of components through a runtime and compares the hooks they get, and their
 * order, with expected lists. Components write "label:hook" entries to one shared log; takeHookLog
 * returns that log and empties it, so a check sees only what came since the last take. An action
 * set with on() runs inside the named hook of a recorder, which lets a test create, destroy or
 * switch nodes in the middle of a pass. The last fixture test replaces written lists by a walk
 * over the tree after random changes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

class HookOrderTest : public ::testing::Test {
public:
    HookOrderTest() : mRuntime(quiet()) { takeHookLog(); }

    static RuntimeOptions quiet() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }
    // This body runs before mRuntime is destroyed, so hooks that run while the runtime shuts down
    // are logged after this take. The take in the constructor removes them before the next test of
    // the fixture looks at the log.
    ~HookOrderTest() override { takeHookLog(); }

    // A parent "a" with a child "b" and a grandchild "c", each with one recorder.
    void makeTree() {
        // Each component goes onto a node that is already active, so its onCreate and onEnable run
        // right away; building from the root down gives the order a, b, c.
        mA = SceneNode::create("A");
        mA->addComponent<Recorder>("a");
        mB = SceneNode::create("B", mA);
        mB->addComponent<Recorder>("b");
        mC = SceneNode::create("C", mB);
        mC->addComponent<Recorder>("c");
    }

    Runtime mRuntime;
    SceneNode* mA = nullptr;
    SceneNode* mB = nullptr;
    SceneNode* mC = nullptr;
};

// The life of a small tree, phase by phase. Frames last 1/60 s, fixed steps 0.02 s: the first
// frame has no fixed step, the second one.
TEST_F(HookOrderTest, LifecycleTable) {
    // One step of the table: act changes the tree or runs a frame, and expected holds exactly the
    // hooks this causes.
    struct Phase {
        const char* what;
        std::function<void(HookOrderTest&)> act;
        Log expected;
    };
    // The phases share one tree and build on each other, so their order matters. In the last one,
    // b gets no onDisable because an earlier phase disabled it already, but it still gets
    // onDestroy. Destroying the root logs nothing in its own phase, as the hooks wait for the end
    // of the next frame.
    const std::vector<Phase> phases = {
        {"creation",
         [](HookOrderTest& t) { t.makeTree(); },
         {"a:onCreate", "a:onEnable", "b:onCreate", "b:onEnable", "c:onCreate", "c:onEnable"}},
        {"first frame",
         [](HookOrderTest& t) { t.mRuntime.step(); },
         {"a:onStart", "b:onStart", "c:onStart", "a:onUpdate", "b:onUpdate", "c:onUpdate", "a:onLateUpdate",
          "b:onLateUpdate", "c:onLateUpdate", "a:onGui", "b:onGui", "c:onGui"}},
        {"second frame",
         [](HookOrderTest& t) { t.mRuntime.step(); },
         {"a:onFixedUpdate", "b:onFixedUpdate", "c:onFixedUpdate", "a:onUpdate", "b:onUpdate", "c:onUpdate",
          "a:onLateUpdate", "b:onLateUpdate", "c:onLateUpdate", "a:onGui", "b:onGui", "c:onGui"}},
        {"deactivate the middle",
         [](HookOrderTest& t) { t.mB->setActive(false); },
         {"b:onDisable", "c:onDisable"}},
        {"frame while inactive",
         [](HookOrderTest& t) {
             // Stops game time for this and the later phases. Without it the third frame would
             // bring the sum to 0.05 s, past the second fixed step at 0.04 s, and onFixedUpdate
             // would appear in the list.
             t.mRuntime.clock().setTimeScale(0.0);
             t.mRuntime.step();
         },
         {"a:onUpdate", "a:onLateUpdate", "a:onGui"}},
        {"reactivate", [](HookOrderTest& t) { t.mB->setActive(true); }, {"b:onEnable", "c:onEnable"}},
        {"frame after reactivation",
         [](HookOrderTest& t) { t.mRuntime.step(); },
         {"a:onUpdate", "b:onUpdate", "c:onUpdate", "a:onLateUpdate", "b:onLateUpdate", "c:onLateUpdate",
          "a:onGui", "b:onGui", "c:onGui"}},
        {"disable one behaviour",
         [](HookOrderTest& t) { t.mB->getComponent<Recorder>()->setEnabled(false); },
         {"b:onDisable"}},
        {"destroy the root", [](HookOrderTest& t) { Object::destroy(t.mA); }, {}},
        {"frame of the destruction",
         [](HookOrderTest& t) { t.mRuntime.step(); },
         {"a:onDisable", "c:onDisable", "a:onDestroy", "b:onDestroy", "c:onDestroy"}},
    };
    for (const Phase& p : phases) {
        p.act(*this);
        EXPECT_THAT(takeHookLog(), ElementsAreArray(p.expected)) << p.what;
    }
}

TEST_F(HookOrderTest, InactiveNodeGetsItsCreationHooksOnFirstActivation) {
    SceneNode* n = SceneNode::create("N");
    // The node must be inactive before the component is added; on an active node onCreate and
    // onEnable would run inside addComponent.
    n->setActive(false);
    n->addComponent<Recorder>("n");
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), IsEmpty());
    n->setActive(true);
    mRuntime.step();
    // onFixedUpdate is in the list because this is the second frame: 2/60 s = 0.033 s is past the
    // first fixed step at 0.02 s. onStart still comes before it.
    EXPECT_THAT(takeHookLog(), ElementsAre("n:onCreate", "n:onEnable", "n:onStart", "n:onFixedUpdate",
                                           "n:onUpdate", "n:onLateUpdate", "n:onGui"));
    // Never active, never created: no onDestroy.
    SceneNode* m = SceneNode::create("M");
    m->setActive(false);
    m->addComponent<Recorder>("m");
    Object::destroy(m);
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("n:onFixedUpdate", "n:onUpdate", "n:onLateUpdate", "n:onGui"));
}

TEST_F(HookOrderTest, DisabledBehaviourStartsWhenFirstEnabled) {
    SceneNode* n = SceneNode::create("N");
    Recorder* r = n->addComponent<Recorder>("n");
    // onCreate and onEnable have run inside addComponent by now, so disabling adds onDisable.
    // onStart is held back, because the component is not enabled when the frame's start pass
    // comes.
    r->setEnabled(false);
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("n:onCreate", "n:onEnable", "n:onDisable"));
    r->setEnabled(true);
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("n:onEnable", "n:onStart", "n:onFixedUpdate", "n:onUpdate",
                                           "n:onLateUpdate", "n:onGui"));
}

// A node made in onUpdate gets onCreate / onEnable at once, onStart at the next frame's start, and
// no per-frame hook before that.
TEST_F(HookOrderTest, NodeCreatedInsideUpdateJoinsNextFrame) {
    SceneNode* a = SceneNode::create("A");
    Recorder* ra = a->addComponent<Recorder>("a");
    mRuntime.step();
    takeHookLog();
    // The action removes its own entry, so only one node is made; otherwise the third frame would
    // create another and its hooks would show up in the last list.
    ra->on("onUpdate", [](Recorder& self) {
        SceneNode::create("New")->addComponent<Recorder>("new");
        self.mActions.erase("onUpdate");
    });
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("a:onFixedUpdate", "a:onUpdate", "new:onCreate", "new:onEnable",
                                           "a:onLateUpdate", "a:onGui"));
    // "new" is started before the fixed pass, so from this frame on it takes part in every pass,
    // behind "a" in tree order.
    mRuntime.step();
    EXPECT_THAT(takeHookLog(),
                ElementsAre("new:onStart", "a:onFixedUpdate", "new:onFixedUpdate", "a:onUpdate",
                            "new:onUpdate", "a:onLateUpdate", "new:onLateUpdate", "a:onGui", "new:onGui"));
}

// Nodes made in onStart are started in the same start pass, before anyone's onUpdate.
TEST_F(HookOrderTest, NodeCreatedInsideStartStartsSameFrame) {
    SceneNode* a = SceneNode::create("A");
    Recorder* ra = a->addComponent<Recorder>("a");
    // The pass has to pick up components that are added while it runs: new:onStart comes after
    // a:onStart but before a:onUpdate. This is the first frame, so no fixed update is listed.
    ra->on("onStart", [](Recorder&) { SceneNode::create("New")->addComponent<Recorder>("new"); });
    takeHookLog();
    mRuntime.step();
    EXPECT_THAT(takeHookLog(),
                ElementsAre("a:onStart", "new:onCreate", "new:onEnable", "new:onStart", "a:onUpdate",
                            "new:onUpdate", "a:onLateUpdate", "new:onLateUpdate", "a:onGui", "new:onGui"));
}

// destroy() only marks: the marked node is skipped by every later hook of the frame, its Ref stays
// true until the frame's end, and its destruction hooks run there.
TEST_F(HookOrderTest, DestroyInsideUpdateSkipsLaterHooksOfTheFrame) {
    makeTree();
    mRuntime.step();
    takeHookLog();
    Ref<SceneNode> b = mB;
    bool refDuringFrame = false;
    // "a" is updated before its descendants, so b is marked before its own turn in the pass. The
    // child c is skipped along with it, though only b was passed to destroy().
    mA->getComponent<Recorder>()->on("onUpdate", [&](Recorder&) {
        Object::destroy(b.get());
        refDuringFrame = static_cast<bool>(b);
    });
    // Looks at the Ref again in a later pass of the same frame; the flag stays true only if the
    // Ref held both times.
    mA->getComponent<Recorder>()->on("onLateUpdate",
                                     [&](Recorder&) { refDuringFrame = refDuringFrame && b; });
    mRuntime.step();
    EXPECT_TRUE(refDuringFrame);
    EXPECT_FALSE(b);
    EXPECT_THAT(takeHookLog(), ElementsAre("a:onFixedUpdate", "b:onFixedUpdate", "c:onFixedUpdate",
                                           "a:onUpdate", "a:onLateUpdate", "a:onGui", "b:onDisable",
                                           "c:onDisable", "b:onDestroy", "c:onDestroy"));
    // At the frame's end the destroyed child has also left its parent's list of children.
    EXPECT_EQ(mA->childCount(), 0u);
}

TEST_F(HookOrderTest, DestroyImmediateInsideHookRunsHooksAtOnce) {
    makeTree();
    mRuntime.step();
    takeHookLog();
    Ref<SceneNode> c = mC;
    // Unlike destroy(), this clears the Ref before the call returns, and c:onDisable and
    // c:onDestroy land in the log between a:onUpdate and b:onUpdate. The running update pass must
    // then go on with b and leave out c.
    mA->getComponent<Recorder>()->on("onUpdate", [&](Recorder&) {
        Object::destroyImmediate(c.get());
        EXPECT_FALSE(c);
    });
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("a:onFixedUpdate", "b:onFixedUpdate", "c:onFixedUpdate",
                                           "a:onUpdate", "c:onDisable", "c:onDestroy", "b:onUpdate",
                                           "a:onLateUpdate", "b:onLateUpdate", "a:onGui", "b:onGui"));
}

// A component that destroys its own node at once keeps running safely to the end of its hook.
TEST_F(HookOrderTest, SelfDestroyImmediateInsideOwnHook) {
    SceneNode* n = SceneNode::create("N");
    Recorder* r = n->addComponent<Recorder>("n");
    mRuntime.step();
    takeHookLog();
    // onDisable and onDestroy run nested inside onUpdate. The component must outlive the call,
    // since the action writes to it afterwards, but it gets no late update or GUI hook any more.
    r->on("onUpdate", [](Recorder& self) {
        Object::destroyImmediate(&self.node());
        self.mSetting = 42;  // still valid memory until the frame's end
    });
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("n:onFixedUpdate", "n:onUpdate", "n:onDisable", "n:onDestroy"));
}

// A node deactivated in onUpdate by an earlier sibling misses the rest of the frame.
TEST_F(HookOrderTest, DeactivationInsideUpdate) {
    makeTree();
    mRuntime.step();
    takeHookLog();
    // c is still ahead in the running pass when it goes inactive, so being active when the pass
    // began is not enough: it must also be active when its turn comes.
    mA->getComponent<Recorder>()->on("onUpdate", [this](Recorder&) { mC->setActive(false); });
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("a:onFixedUpdate", "b:onFixedUpdate", "c:onFixedUpdate",
                                           "a:onUpdate", "c:onDisable", "b:onUpdate", "a:onLateUpdate",
                                           "b:onLateUpdate", "a:onGui", "b:onGui"));
}

// A node activated in onUpdate by an earlier sibling joins from the next pass on: the pass visits
// what was active when it began.
TEST_F(HookOrderTest, ActivationInsideUpdate) {
    makeTree();
    mRuntime.step();
    // c has already been started in the first frame, so activating it again later gives onEnable
    // but no second onStart.
    mC->setActive(false);
    mRuntime.step();
    takeHookLog();
    // c stands behind "a" in the tree and its turn would still come, yet it gets no onUpdate in
    // this pass; onLateUpdate is the first hook it joins.
    mA->getComponent<Recorder>()->on("onUpdate", [this](Recorder&) { mC->setActive(true); });
    mRuntime.step();
    EXPECT_THAT(takeHookLog(), ElementsAre("a:onFixedUpdate", "b:onFixedUpdate", "a:onUpdate", "c:onEnable",
                                           "b:onUpdate", "a:onLateUpdate", "b:onLateUpdate", "c:onLateUpdate",
                                           "a:onGui", "b:onGui", "c:onGui"));
}

// A prefab's builder sets the settings before any hook runs; the tree's hooks go parent first.
TEST_F(HookOrderTest, PrefabHooksRunAfterTheBuilder) {
    // The components are added to the tree here, but their onCreate must wait until the builder
    // returns: "built" comes first in the log, and mSettingSeenOnCreate holds the 7 and 8 set
    // here, not a default.
    const auto prefab = Prefab::registerPrefab("Test/HookOrder/Tree", [](SceneNode& root) {
        Recorder* r = root.addComponent<Recorder>("root");
        r->mSetting = 7;
        SceneNode* child = SceneNode::create("Child", &root);
        child->addComponent<Recorder>("child")->mSetting = 8;
        hookLog().push_back("built");
    });
    SceneNode* made = Object::instantiate(prefab);
    ASSERT_NE(made, nullptr);
    EXPECT_THAT(takeHookLog(),
                ElementsAre("built", "root:onCreate", "root:onEnable", "child:onCreate", "child:onEnable"));
    EXPECT_EQ(made->getComponent<Recorder>()->mSettingSeenOnCreate, 7);
    SceneNode* child = made->child(0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getComponent<Recorder>()->mSettingSeenOnCreate, 8);
    // Takes the name out again, so the registration does not last beyond this test.
    Prefab::unregisterPrefab("Test/HookOrder/Tree");
}

// An exception in a hook is written to the log; the other components go on.
TEST_F(HookOrderTest, ThrowingHookDoesNotStopTheFrame) {
    makeTree();
    mRuntime.step();
    takeHookLog();
    mA->getComponent<Recorder>()->on("onUpdate", [](Recorder&) { throw std::runtime_error("boom"); });
    mRuntime.step();
    const Log log = takeHookLog();
    // c:onGui is the last hook of an ordinary frame of this tree, so finding it shows that the
    // frame ran to its end after the throw in the first onUpdate.
    EXPECT_NE(std::find(log.begin(), log.end(), "c:onGui"), log.end());
}

// Classes with some of the per-frame hooks: a pass leaves out the components without its hook and
// keeps the rest in tree order, as nodes come, go and change.
class UpdatesOnly : public Behaviour {
public:
    explicit UpdatesOnly(std::string label) : mLabel(std::move(label)) {}
    std::string mLabel;

protected:
    void onUpdate() override { hookLog().push_back(mLabel + ":onUpdate"); }
};

// Takes onUpdate from its base class and adds onLateUpdate, so a hook overridden further up the
// class chain must count as well.
class InheritsUpdates : public UpdatesOnly {
public:
    using UpdatesOnly::UpdatesOnly;

protected:
    void onLateUpdate() override { hookLog().push_back(mLabel + ":onLateUpdate"); }
};

// Overrides nothing and logs nothing; it is there to stand between components that do have hooks.
class NoHooks : public Behaviour {};

TEST_F(HookOrderTest, PassesSkipComponentsWithoutTheirHookAndKeepTreeOrder) {
    makeTree();
    mA->addComponent<NoHooks>();
    mB->addComponent<UpdatesOnly>("u");
    SceneNode::create("D", mA)->addComponent<InheritsUpdates>("i");
    mRuntime.step(2);
    takeHookLog();
    // Gives the labels of one hook's entries in log order: for "onUpdate", "u:onUpdate" gives "u"
    // and "u:onLateUpdate" is left out. The colon in the suffix makes sure that the whole hook
    // name matches.
    const auto passOf = [](const Log& log, const std::string& hook) {
        Log out;
        for (const std::string& entry : log) {
            if (entry.ends_with(":" + hook)) {
                out.push_back(entry.substr(0, entry.find(':')));
            }
        }
        return out;
    };
    mRuntime.step();
    Log log = takeHookLog();
    // A node's components come before its children, so "u" on B stands between "b" and "c"; "i" is
    // on D, the second child of A, and follows B's whole subtree.
    EXPECT_THAT(passOf(log, "onUpdate"), ElementsAre("a", "b", "u", "c", "i"));
    EXPECT_THAT(passOf(log, "onLateUpdate"), ElementsAre("a", "b", "c", "i"));
    EXPECT_THAT(passOf(log, "onGui"), ElementsAre("a", "b", "c"));

    // A new node in the middle of the tree, one disabled and one moved to the end.
    SceneNode::create("E", mB)->addComponent<Recorder>("e");
    mB->getComponent<UpdatesOnly>()->setEnabled(false);
    // Without a parent, B becomes a root behind A, so b, c and e now come after "i".
    mB->setParent(nullptr, true);
    mRuntime.step();
    log = takeHookLog();
    EXPECT_THAT(passOf(log, "onUpdate"), ElementsAre("a", "i", "b", "c", "e"));
    EXPECT_THAT(passOf(log, "onLateUpdate"), ElementsAre("a", "i", "b", "c", "e"));
    EXPECT_THAT(passOf(log, "onGui"), ElementsAre("a", "b", "c", "e"));
    // Enabling gives "u" its old place right behind "b", not one at the end: the tree sets the
    // order, not the time of enabling.
    mB->getComponent<UpdatesOnly>()->setEnabled(true);
    mRuntime.step();
    EXPECT_THAT(passOf(takeHookLog(), "onUpdate"), ElementsAre("a", "i", "b", "u", "c", "e"));
}

// Random changes of the tree, between frames and inside a pass (late update): every update pass
// calls exactly the components active and enabled when it begins, in tree order.
TEST_F(HookOrderTest, UpdatePassFollowsTheTreeThroughRandomChanges) {
    // The generator's output is fixed by the standard and is used directly with %, without a
    // distribution, so a seed gives the same run with each standard library.
    std::mt19937 random;
    std::vector<Ref<SceneNode>> pool;
    int labels = 0;
    const auto pick = [&]() -> SceneNode* {
        // A node marked by destroy() keeps its Ref true until the frame's end, so the mark is
        // tested as well; otherwise changes could go to a node that is about to disappear.
        std::erase_if(pool, [](const Ref<SceneNode>& r) { return !r || r->isDestroyRequested(); });
        return pool.empty() ? nullptr : pool[random() % pool.size()].get();
    };
    const auto addUpdater = [&](SceneNode& node) {
        if (random() % 3 == 0) {
            node.addComponent<InheritsUpdates>(std::to_string(labels++));
        } else {
            node.addComponent<UpdatesOnly>(std::to_string(labels++));
        }
    };
    // Makes one random change. It is called between frames and also from within the late-update
    // pass, so it must get its nodes through pick() each time and keep no pointer from an earlier
    // call.
    const auto change = [&] {
        SceneNode* node = pick();
        SceneNode* other = pick();
        // An empty pool leads to case 0, which creates a root, so the other cases have a node. The
        // value 10 ends in default.
        switch (node == nullptr ? 0 : random() % 11) {
            case 0:
                pool.emplace_back(SceneNode::create("Root"));
                addUpdater(*pool.back());
                break;
            case 1:
                pool.emplace_back(SceneNode::create("Child", node));
                addUpdater(*pool.back());
                break;
            case 2:
                if (random() % 2 == 0) {
                    addUpdater(*node);
                } else {
                    node->addComponent<NoHooks>();
                }
                break;
            case 3:
                Object::destroy(node);
                break;
            case 4:
                Object::destroyImmediate(node);
                break;
            case 5:
                // other may be the node itself or one of its descendants, as both picks draw from
                // the same pool; such calls are made on purpose, and the update order must still
                // match the tree afterwards.
                node->setParent(random() % 3 == 0 ? nullptr : other, random() % 2 == 0);
                break;
            case 6:
                node->setSiblingIndex(static_cast<int>(random() % 4));
                break;
            case 7:
                node->setActive(!node->activeSelf());
                break;
            case 8:
                if (auto* u = node->getComponent<UpdatesOnly>()) {
                    u->setEnabled(!u->enabled());
                }
                break;
            case 9:
                Object::dontDestroyOnLoad(node);
                break;
            default:
                if (auto* u = node->getComponent<UpdatesOnly>()) {
                    Object::destroy(u);
                }
                break;
        }
    };
    for (const unsigned seed : {17u, 1u, 2u, 3u}) {
        random.seed(seed);
        // Changes the tree inside the late-update pass.
        SceneNode* meddler = SceneNode::create("Meddler");
        // The meddler is not in the pool, so no change can move, disable or destroy it, and it
        // keeps making 3 changes in each frame of the round.
        meddler->addComponent<Recorder>("m")->on("onLateUpdate", [&](Recorder&) {
            for (int i = 0; i < 3; ++i) {
                change();
            }
        });
        for (int frame = 0; frame < 1500; ++frame) {
            for (unsigned i = random() % 5; i > 0; --i) {
                change();
            }
            // The expected order is worked out afresh from the tree after the changes and before
            // the step. Components added just now count too, because they are started before the
            // update pass of the same frame.
            Log expected;
            for (SceneNode* n : SceneNode::allNodes(false)) {
                for (auto* u : n->getComponents<UpdatesOnly>()) {
                    if (u->isActiveAndEnabled()) {
                        expected.push_back(u->mLabel);
                    }
                }
            }
            takeHookLog();
            mRuntime.step();
            Log updated;
            for (const std::string& entry : takeHookLog()) {
                // The meddler's recorder logs onUpdate too, but it is no UpdatesOnly and so not in
                // expected. The other labels are plain numbers and cannot begin with "m:".
                if (entry.ends_with(":onUpdate") && !entry.starts_with("m:")) {
                    updated.push_back(entry.substr(0, entry.find(':')));
                }
            }
            // Ends the test at the first mismatch; the seed and frame in the message are enough to
            // repeat it.
            ASSERT_EQ(updated, expected) << "seed " << seed << ", frame " << frame;
        }
        for (SceneNode* n : SceneNode::allNodes()) {
            // Destroying the roots takes their children along. The step below carries it out, and
            // as the meddler is marked too, its late-update action no longer changes the pool or
            // the tree in that frame.
            if (n->parent() == nullptr) {
                Object::destroy(n);
            }
        }
        mRuntime.step();
        pool.clear();
    }
}

// Needs no fixture, because the runtime has to end inside the test for its last hooks to be
// checked.
TEST(HookOrderShutdownTest, RuntimeShutdownRunsDestructionHooks) {
    // Drops entries that the runtimes of earlier tests may have logged while they were destroyed.
    takeHookLog();
    {
        Runtime runtime;
        SceneNode* a = SceneNode::create("A");
        a->addComponent<Recorder>("a");
        SceneNode::create("B", a)->addComponent<Recorder>("b");
        // K is kept across loads, here through its component, and goes last: its onDisable comes
        // only after the ordinary nodes have had both onDisable and onDestroy.
        Object::dontDestroyOnLoad(SceneNode::create("K")->addComponent<Recorder>("k"));
        takeHookLog();
    }
    EXPECT_THAT(takeHookLog(), ElementsAre("a:onDisable", "b:onDisable", "a:onDestroy", "b:onDestroy",
                                           "k:onDisable", "k:onDestroy"));
}

}  // namespace
}  // namespace engine::test
