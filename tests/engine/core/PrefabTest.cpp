/*
 * Checks the two sources Object::instantiate can make a tree from: a registered Prefab, described
 * by a builder function, and a live node, whose components are copied. The fixture registers one
 * prefab with a sprite child, an inactive child and two Recorders, and collects error lines
 * through the Runtime's notifier. Hook order is read from the log shared by all Recorders, so
 * tests empty it before the part they want to look at.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "tests/engine/core/Recorder.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// It lacks the ENGINE_CLONEABLE line that Recorder has, so a live clone cannot copy it.
class NotCloneable : public Behaviour {};

class PrefabTest : public ::testing::Test {
public:
    PrefabTest() : mRuntime(quiet()) {
        // The log outlives each test, and mRuntime is destroyed only after the destructor's body
        // has emptied it. Hooks recorded during that teardown would still be there, so the log is
        // emptied here too.
        takeHookLog();
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& m, const std::string&, LogType t) {
                if (t == LogType::Error) {
                    mErrors.push_back(m);
                }
            });
        mPrefab = Prefab::registerPrefab("PrefabObject/Test/Item/Point", [](SceneNode& root) {
            root.setTag("Point");
            // The setting is assigned after addComponent has returned, yet the tests expect
            // onCreate to see 10. The hook therefore has to wait until the builder has set up the
            // component.
            root.addComponent<Recorder>("point")->mSetting = 10;
            SceneNode* sprite = SceneNode::create("Sprite", &root);
            sprite->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
            sprite->addComponent<Recorder>("sprite");
            // The inactive child shows whether the active flag survives both ways of
            // instantiating.
            SceneNode::create("Hidden", &root)->setActive(false);
        });
    }
    ~PrefabTest() override {
        Prefab::unregisterPrefab("PrefabObject/Test/Item/Point");
        takeHookLog();
    }

    // Static because it is called in the initialiser list, before any member of the fixture
    // exists.
    static RuntimeOptions quiet() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }

    Runtime mRuntime;
    std::shared_ptr<const Prefab> mPrefab;
    std::vector<std::string> mErrors;
};

TEST_F(PrefabTest, InstantiateBuildsAFreshTree) {
    const auto loaded = Resources::loadPrefab("PrefabObject/Test/Item/Point");
    ASSERT_EQ(loaded, mPrefab);
    SceneNode* a =
        Object::instantiate(loaded, Vector3(1.0f, 0.0f, 2.0f), Quaternion::euler(0.0f, 90.0f, 0.0f));
    SceneNode* b = Object::instantiate(loaded, Vector3(-1.0f, 0.0f, 0.0f), Quaternion::identity());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Point(Clone)");
    EXPECT_EQ(a->tag(), "Point");
    EXPECT_EQ(a->childCount(), 2u);
    SceneNode* sprite = a->findChild("Sprite");
    ASSERT_NE(sprite, nullptr);
    // A turn of 90 degrees about the y axis leaves the sprite's offset (0, 1, 0) as it is, so its
    // position is (1, 0, 2) + (0, 1, 0) = (1, 1, 2).
    EXPECT_TRUE(sprite->transform().position() == Vector3(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(a->transform().rotation() == Quaternion::euler(0.0f, 90.0f, 0.0f));
    auto* ra = a->getComponent<Recorder>();
    auto* rb = b->getComponent<Recorder>();
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(rb, nullptr);
    EXPECT_NE(ra, rb);
    EXPECT_EQ(rb->mSettingSeenOnCreate, 10);
    SceneNode* hidden = a->findChild("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(PrefabTest, InstantiateUnderAParentKeepsTheTemplatesLocalValues) {
    SceneNode* holder = SceneNode::create("Holder");
    holder->transform().setPosition({5.0f, 0.0f, 0.0f});
    SceneNode* a = Object::instantiate(*mPrefab, holder);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), holder);
    // The builder never moves the root, so its local position is zero and the copy lands where the
    // holder is.
    EXPECT_TRUE(a->transform().position() == Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(PrefabTest, MissingPrefabIsAnErrorLine) {
    EXPECT_EQ(Resources::loadPrefab("PrefabObject/Test/Nothing"), nullptr);
    EXPECT_EQ(Object::instantiate(std::shared_ptr<const Prefab>(), Vector3(), Quaternion()), nullptr);
    // The list is exact: each of the two failing calls adds one line, in the order of the calls.
    EXPECT_THAT(mErrors, ElementsAre("Resources.loadPrefab: no prefab at \"PrefabObject/Test/Nothing\"",
                                     "The prefab you want to instantiate is null"));
}

// A live clone copies the tree and each component through its copy constructor; the copies get
// their own hooks, and the original is untouched.
TEST_F(PrefabTest, CloneALiveTree) {
    SceneNode* original = Object::instantiate(mPrefab, Vector3(2.0f, 0.0f, 0.0f), Quaternion::identity());
    ASSERT_NE(original, nullptr);
    auto* originalPoint = original->getComponent<Recorder>();
    SceneNode* originalSprite = original->findChild("Sprite");
    ASSERT_NE(originalPoint, nullptr);
    ASSERT_NE(originalSprite, nullptr);
    auto* originalSpriteRecorder = originalSprite->getComponent<Recorder>();
    ASSERT_NE(originalSpriteRecorder, nullptr);
    // Only the live component changes. The builder still sets 10, so a 99 in the copy can only
    // come from the original.
    originalPoint->mSetting = 99;
    originalSpriteRecorder->setEnabled(false);
    // This step gets the original's onStart out of the way, and the log is then emptied, so that a
    // later "point:onStart" belongs to the copy.
    mRuntime.step();
    takeHookLog();

    SceneNode* copy = Object::instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the name of the node being copied, which already carries one from the
    // prefab.
    EXPECT_EQ(copy->name(), "Point(Clone)(Clone)");
    EXPECT_EQ(copy->tag(), "Point");
    EXPECT_TRUE(copy->transform().position() == Vector3(2.0f, 0.0f, 0.0f));
    auto* r = copy->getComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, originalPoint);
    EXPECT_EQ(r->mSetting, 99);
    EXPECT_EQ(r->mSettingSeenOnCreate, 99);
    SceneNode* sprite = copy->findChild("Sprite");
    ASSERT_NE(sprite, nullptr);
    auto* spriteRecorder = sprite->getComponent<Recorder>();
    ASSERT_NE(spriteRecorder, nullptr);
    EXPECT_FALSE(spriteRecorder->enabled());
    SceneNode* hidden = copy->findChild("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    // The sprite's Recorder was disabled before the copy, so its clone gets onCreate but no
    // onEnable. The root's hooks come before the child's.
    EXPECT_THAT(takeHookLog(), ElementsAre("point:onCreate", "point:onEnable", "sprite:onCreate"));
    mRuntime.step();
    const auto log = takeHookLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "point:onStart"), 1) << "only the copy starts";
}

TEST_F(PrefabTest, CloneIntoItsOwnSubtreeAndAtAPlace) {
    SceneNode* original = SceneNode::create("Original");
    SceneNode::create("Child", original);
    // The new parent is part of the tree being copied. The copy has to hold the children as they
    // were before it was attached, or it would contain itself: it gets 1 child, and the original
    // then has 2.
    SceneNode* copy = Object::instantiate(original, original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), original);
    EXPECT_EQ(copy->childCount(), 1u);
    EXPECT_EQ(original->childCount(), 2u);

    SceneNode* placed = Object::instantiate(*original, Vector3(0.0f, 3.0f, 0.0f), Quaternion::identity());
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->transform().position() == Vector3(0.0f, 3.0f, 0.0f));
    // Both children are copied this time, "Child" and the earlier copy.
    EXPECT_EQ(placed->childCount(), 2u);
}

TEST_F(PrefabTest, ComponentWithoutCloneIsLeftOut) {
    SceneNode* original = SceneNode::create("Original");
    original->addComponent<NotCloneable>();
    original->addComponent<Recorder>("r");
    SceneNode* copy = Object::instantiate(original);
    ASSERT_NE(copy, nullptr);
    // One component that cannot be cloned does not stop the copy: the Recorder remains, and one
    // error line names the type left out.
    EXPECT_EQ(copy->componentCount(), 1u);
    ASSERT_EQ(mErrors.size(), 1u);
    EXPECT_NE(mErrors[0].find("NotCloneable"), std::string::npos);
}

// Destroying a prefab's root inside its own builder leaves nothing behind.
TEST_F(PrefabTest, BuilderThatDestroysItsRoot) {
    const auto prefab = Prefab::registerPrefab("PrefabObject/Test/Gone", [](SceneNode& root) {
        root.addComponent<Recorder>("gone");
        // The root is gone before the builder returns, so instantiate has to notice that and give
        // null. Not even onCreate is recorded for the component added above.
        Object::destroyImmediate(&root);
    });
    EXPECT_EQ(Object::instantiate(prefab), nullptr);
    EXPECT_TRUE(takeHookLog().empty());
    // The fixture's destructor removes only its own prefab, so this one is taken out here.
    Prefab::unregisterPrefab("PrefabObject/Test/Gone");
}

}  // namespace
}  // namespace engine::test
