/*
 * Checks which renderers count as visible after a frame. Visibility is decided at the render point
 * inside a runtime step, by testing each renderer's world box against the view volumes of the
 * active cameras, so the tests change the scene, step, and then read isVisible. The later tests
 * cover the registry of renderers and its grid, which takes in renderers that have stayed in place
 * for a few frames. A grid lookup must give the same answer as testing the boxes one by one, and
 * changed renderers must not be judged by an old box.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderRegistry.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

using VisibilityTest = RenderFixture;

// The top-down camera of size 5 on a 540 x 960 screen sees x within +-2.8125 and z within +-5.
TEST_F(VisibilityTest, SpritesInsideOutsideAndAcrossTheEdgeOfTheView) {
    topDownCamera();
    struct Case {
        float x, z;
        bool visible;
        const char* what;
    };
    // A sprite reaches 0.5 from its centre. At x = 3 its near edge is at 2.5, inside 2.8125, while
    // at x = 3.4 it is at 2.9, outside. Along z, 5.4 reaches back to 4.9 and counts as seen, but
    // -5.6 reaches only -5.1.
    const Case cases[] = {
        {0.0f, 0.0f, true, "centre"},
        {2.0f, 4.0f, true, "inside near a corner"},
        {3.0f, 0.0f, true, "straddling the right edge"},
        {-3.2f, 0.0f, true, "straddling the left edge"},
        {0.0f, 5.4f, true, "straddling the top edge"},
        {3.4f, 0.0f, false, "just beyond the right edge"},
        {0.0f, -5.6f, false, "just beyond the bottom edge"},
        {10.0f, 10.0f, false, "far away"},
    };
    std::vector<SpriteRenderer*> sprites;
    for (const Case& c : cases) {
        sprites.push_back(groundSprite(c.x, c.z));
    }
    for (SpriteRenderer* s : sprites) {
        EXPECT_FALSE(s->isVisible()) << "before the first render point";
    }
    mRuntime.step();
    // The sprites were added in the order of the cases, so one index serves both lists.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        EXPECT_EQ(sprites[i]->isVisible(), cases[i].visible) << cases[i].what;
    }
}

TEST_F(VisibilityTest, FollowsMovesAndTheClipPlanes) {
    Camera* camera = topDownCamera();
    SpriteRenderer* sprite = groundSprite(0.0f, 0.0f);
    mRuntime.step();
    EXPECT_TRUE(sprite->isVisible());

    sprite->transform().setPosition(Vector3(20.0f, 0.0f, 0.0f));
    EXPECT_TRUE(sprite->isVisible()) << "decided at the render point only";
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());

    // Below the far plane, then above the camera.
    sprite->transform().setPosition(Vector3(0.0f, -995.0f, 0.0f));
    // The sprite is now 10 + 995 = 1005 units from the camera, past the far plane.
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());
    sprite->transform().setPosition(Vector3(0.0f, 12.0f, 0.0f));
    // At height 12 the sprite is 2 units behind the camera, which stands at 10.
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());
    // A negative near plane starts the orthographic volume 5 units behind the camera, at height
    // 15, and so takes the sprite in.
    camera->setNearClipPlane(-5.0f);
    mRuntime.step();
    EXPECT_TRUE(sprite->isVisible());
}

// A sprite renderer keeps its world box between passes: it must follow a parent's move, a new sprite
// and a flip about a pivot off the centre.
TEST_F(VisibilityTest, TheKeptBoxFollowsTheParentTheSpriteAndAFlip) {
    topDownCamera();
    SceneNode* parent = SceneNode::create("Parent");
    SpriteRenderer* sprite = groundSprite(3.6f, 0.0f);  // just beyond the right edge
    sprite->node().setParent(parent, true);
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());
    // The node itself is not touched; its world x goes from 3.6 to 2.6 and its left edge to 2.1,
    // inside 2.8125.
    parent->transform().setPosition(Vector3(-1.0f, 0.0f, 0.0f));
    mRuntime.step();
    EXPECT_TRUE(sprite->isVisible()) << "moved with its parent";
    // Back out of view, so that the next change alone can make the sprite visible.
    parent->transform().setPosition(Vector3::zero());
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());
    // Pivot at the right edge: the picture lies to the left of the node, reaching into the view.
    sprite->setSprite(
        Sprite::create("Textures/Square", Rect(0.0f, 0.0f, 100.0f, 100.0f), Vector2(1.0f, 0.5f)));
    // With the pivot on its right edge the sprite spans x from 2.6 to 3.6 and crosses the view's
    // edge at 2.8125.
    mRuntime.step();
    EXPECT_TRUE(sprite->isVisible()) << "a new sprite";
    // The flip mirrors the picture about the pivot, so it now spans 3.6 to 4.6.
    sprite->setFlipX(true);
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible()) << "flipped to the right of the node";
}

TEST_F(VisibilityTest, DisabledCamerasAndRenderersSeeNothing) {
    Camera* camera = topDownCamera();
    SpriteRenderer* sprite = groundSprite(0.0f, 0.0f);
    mRuntime.step();
    ASSERT_TRUE(sprite->isVisible());

    camera->setEnabled(false);
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible()) << "disabled camera";

    camera->setEnabled(true);
    camera->node().setActive(false);
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible()) << "camera on an inactive node";

    // Shows the sprite again first, so that disabling the renderer is the one cause of what
    // follows.
    camera->node().setActive(true);
    mRuntime.step();
    ASSERT_TRUE(sprite->isVisible());
    sprite->setEnabled(false);
    // Read without a step in between: unlike a move, disabling does not wait for the render point.
    EXPECT_FALSE(sprite->isVisible()) << "a disabled renderer is invisible at once";
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());

    // Enabled again, so that the missing sprite is the only reason left for it to be invisible.
    sprite->setEnabled(true);
    sprite->setSprite(nullptr);
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible()) << "nothing to draw";
}

TEST_F(VisibilityTest, AnyOfTwoCamerasMakesARendererVisible) {
    topDownCamera(0.0f, 0.0f);
    // This camera sees x from about 97.2 to 102.8 and the first one -2.8 to 2.8, so the sprite at
    // 50 is in neither view.
    Camera* shop = topDownCamera(100.0f, 0.0f, "Untagged");
    SpriteRenderer* here = groundSprite(0.0f, 0.0f);
    SpriteRenderer* there = groundSprite(100.0f, 0.0f);
    SpriteRenderer* nowhere = groundSprite(50.0f, 0.0f);
    mRuntime.step();
    EXPECT_TRUE(here->isVisible());
    EXPECT_TRUE(there->isVisible());
    EXPECT_FALSE(nowhere->isVisible());

    // A camera draws only the layers of its culling mask.
    there->node().setLayer(5);
    // Clears bit 5, the layer the sprite was just moved to. The first camera still draws that
    // layer but does not reach x = 100.
    shop->setCullingMask(Camera::kEverything & ~(1u << 5));
    mRuntime.step();
    EXPECT_FALSE(there->isVisible());

    shop->setEnabled(false);
    // Back on a layer the mask allows, so the sprite is hidden by the disabled camera and not by
    // the mask.
    there->node().setLayer(0);
    mRuntime.step();
    EXPECT_TRUE(here->isVisible());
    EXPECT_FALSE(there->isVisible());
}

TEST_F(VisibilityTest, RotatedAndPerspectiveCamerasCullByTheirOwnVolume) {
    // A camera at the origin looking along +x (turned 90 degrees about y).
    SceneNode* node = SceneNode::create("Side");
    node->transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
    auto* camera = node->addComponent<Camera>();
    camera->setOrthographic(false);
    camera->setFieldOfView(60.0f);

    // Undoes the ground sprite's flat rotation, so the box extends 0.5 up and down from the given
    // point.
    auto standing = [this](const Vector3& at) {
        SpriteRenderer* s = groundSprite(0.0f, 0.0f);
        s->transform().setRotation(Quaternion::identity());
        s->transform().setPosition(at);
        return s;
    };
    SpriteRenderer* ahead = standing(Vector3(10.0f, 0.0f, 0.0f));
    SpriteRenderer* behind = standing(Vector3(-10.0f, 0.0f, 0.0f));
    // At distance 10 the half height of the view is 10 tan 30 = 5.77.
    SpriteRenderer* aboveView = standing(Vector3(10.0f, 7.0f, 0.0f));
    // The lower edge is at 5.5, under the view's 5.77. The sprite at height 7 begins at 6.5 and
    // misses it.
    SpriteRenderer* atTopEdge = standing(Vector3(10.0f, 6.0f, 0.0f));
    mRuntime.step();
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(behind->isVisible());
    EXPECT_FALSE(aboveView->isVisible());
    EXPECT_TRUE(atTopEdge->isVisible());
}

TEST_F(VisibilityTest, DestroyedRenderersLeaveTheRegistry) {
    topDownCamera();
    SpriteRenderer* a = groundSprite(0.0f, 0.0f);
    SpriteRenderer* b = groundSprite(1.0f, 0.0f);
    SpriteRenderer* c = groundSprite(2.0f, 0.0f);
    mRuntime.step();
    RenderRegistry* registry = RenderRegistry::find();
    ASSERT_NE(registry, nullptr);
    // One entry per sprite; the camera is not counted as a renderer.
    EXPECT_EQ(registry->rendererCount(), 3u);
    Object::destroy(&a->node());
    // The count is read after a step, once the destroyed node is gone. The two remaining sprites
    // must still be judged correctly although the first entry has left.
    mRuntime.step();
    EXPECT_EQ(registry->rendererCount(), 2u);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(c->isVisible());
    // Deactivating the node takes its renderer out at once, without a step.
    c->node().setActive(false);
    EXPECT_EQ(registry->rendererCount(), 1u);
}

// Renderers that stay in place are looked up by where the cameras see: a settled field must come
// out as the one-by-one check gives it, for every kind of camera over it.
TEST_F(VisibilityTest, SettledRenderersAreFoundWhereverTheCameraLooks) {
    Camera* camera = topDownCamera();
    std::vector<SpriteRenderer*> field;
    for (float x = -30.0f; x <= 30.0f; x += 1.3f) {
        for (float z = -30.0f; z <= 30.0f; z += 1.7f) {
            SpriteRenderer* s = groundSprite(x, z);
            // Turned and stretched, some standing up and some far below the ground.
            const auto n = field.size();
            // The remainders by 3, 5, 7 and 11 share no factor, so tilt, turn, width and depth
            // combine in many ways over the field. For example n = 22 gives a tilt of 90, a turn
            // of 74 degrees, a width of 2 and a place 40 units down.
            s->transform().setRotation(Quaternion::euler(90.0f * static_cast<float>(n % 3),
                                                         37.0f * static_cast<float>(n % 5), 0.0f));
            s->transform().setLocalScale(Vector3(1.0f + static_cast<float>(n % 7), 1.0f, 1.0f));
            if (n % 11 == 0) {
                s->transform().setPosition(s->transform().position() + Vector3(0.0f, -40.0f, 0.0f));
            }
            field.push_back(s);
        }
    }
    // Gives the renderers, which now stay in place, enough frames to enter the grid.
    mRuntime.step(5);
    RenderRegistry* registry = RenderRegistry::find();
    // Without this the comparison below could pass on the one-by-one path and say nothing about
    // the grid.
    ASSERT_EQ(registry->griddedCount(), field.size());

    // The angles are in degrees, and size is the half height of an orthographic view.
    struct Eye {
        Vector3 position;
        Vector3 euler;
        bool orthographic;
        float size;
        const char* what;
    };
    // The views cover the middle, a corner of the field where part of the view is empty, slanted
    // and turned volumes, and a place where no renderer lies.
    const Eye eyes[] = {
        {{0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, true, 5.0f, "top-down at the centre"},
        {{13.3f, 10.0f, -7.9f}, {90.0f, 0.0f, 0.0f}, true, 5.0f, "top-down elsewhere"},
        {{4.0f, 10.0f, 4.0f}, {90.0f, 33.0f, 0.0f}, true, 9.0f, "top-down, turned"},
        {{-28.0f, 10.0f, 29.0f}, {90.0f, 0.0f, 0.0f}, true, 2.0f, "over the field's corner"},
        {{0.0f, 3.0f, -40.0f}, {10.0f, 0.0f, 0.0f}, false, 5.0f, "perspective, low over the field"},
        {{5.0f, 50.0f, 5.0f}, {70.0f, 20.0f, 5.0f}, false, 5.0f, "perspective, high and oblique"},
        {{200.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, true, 5.0f, "nowhere near"},
    };
    for (const Eye& eye : eyes) {
        camera->transform().setPosition(eye.position);
        camera->transform().setRotation(Quaternion::euler(eye.euler));
        camera->setOrthographic(eye.orthographic);
        camera->setOrthographicSize(eye.size);
        // One frame decides visibility for the new pose; the view taken afterwards has the same
        // pose, so the two can be compared.
        mRuntime.step();
        const CameraView view = camera->view();
        int seen = 0;
        int wrong = 0;
        for (SpriteRenderer* s : field) {
            // The reference answer tests every renderer's box directly against the view, with no
            // grid involved.
            const bool expected = view.intersects(s->bounds());
            seen += expected ? 1 : 0;
            wrong += s->isVisible() != expected ? 1 : 0;
        }
        // Mismatches are counted and checked once per view, which gives one message instead of one
        // for each of well over a thousand sprites. The number seen shows whether the view held
        // anything.
        EXPECT_EQ(wrong, 0) << eye.what << " (" << seen << " seen)";
    }
    EXPECT_EQ(registry->griddedCount(), field.size()) << "the camera's moves leave the field in place";
}

// A settled renderer leaves the grid when it, its parent, its sprite or its flip changes; its node's
// layer, its enabled flag and its destruction count at once.
TEST_F(VisibilityTest, ASettledRendererFollowsEveryChange) {
    topDownCamera();
    SceneNode* parent = SceneNode::create("Parent");
    SpriteRenderer* sprite = groundSprite(3.6f, 0.0f);  // just beyond the right edge
    sprite->node().setParent(parent, true);
    SpriteRenderer* other = groundSprite(0.0f, 0.0f);
    // Runs enough frames for unchanged renderers to enter the grid and returns how many it holds.
    // Asserting 2 before a change makes sure that the change meets a renderer already in the grid.
    const auto settled = [this] {
        mRuntime.step(5);
        return RenderRegistry::find()->griddedCount();
    };
    ASSERT_EQ(settled(), 2u);
    EXPECT_FALSE(sprite->isVisible());
    parent->transform().setPosition(Vector3(-1.0f, 0.0f, 0.0f));
    // A single step has to be enough: the old box would still say the sprite is out of view.
    mRuntime.step();
    EXPECT_TRUE(sprite->isVisible()) << "moved with its parent";
    ASSERT_EQ(settled(), 2u);
    parent->transform().setPosition(Vector3::zero());
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible());
    // Both are in the grid again, so the new sprite is tried on a settled renderer too.
    ASSERT_EQ(settled(), 2u);
    sprite->setSprite(
        Sprite::create("Textures/Square", Rect(0.0f, 0.0f, 100.0f, 100.0f), Vector2(1.0f, 0.5f)));
    mRuntime.step();
    EXPECT_TRUE(sprite->isVisible()) << "a new sprite";
    ASSERT_EQ(settled(), 2u);
    sprite->setFlipX(true);
    mRuntime.step();
    EXPECT_FALSE(sprite->isVisible()) << "flipped to the right of the node";

    ASSERT_EQ(settled(), 2u);
    ASSERT_TRUE(other->isVisible());
    other->node().setLayer(5);
    // The top-down camera carries the main camera tag, so this is the one that sees the sprite.
    Camera::main()->setCullingMask(Camera::kEverything & ~(1u << 5));
    mRuntime.step();
    EXPECT_FALSE(other->isVisible()) << "on a layer the camera leaves out";
    // Layer 0 is drawn by the mask, which leaves the disabled flag as the only reason to be
    // invisible.
    other->node().setLayer(0);
    other->setEnabled(false);
    mRuntime.step();
    EXPECT_FALSE(other->isVisible()) << "disabled";
    other->setEnabled(true);
    mRuntime.step();
    EXPECT_TRUE(other->isVisible()) << "enabled again";
    ASSERT_EQ(settled(), 2u);
    Object::destroy(&other->node());
    mRuntime.step();
    // The destroyed renderer has left both the grid and the registry; the other one has not
    // changed and stays in the grid.
    EXPECT_EQ(RenderRegistry::find()->griddedCount(), 1u);
    EXPECT_EQ(RenderRegistry::find()->rendererCount(), 1u);
}

// The grid looks up only the cells it may hold; after many cells emptied it must still find those in
// use, the ones near the camera among many far away.
TEST_F(VisibilityTest, TheGridFindsItsRenderersAfterManyCellsEmptied) {
    topDownCamera();
    SpriteRenderer* near = groundSprite(0.0f, 0.0f);
    std::vector<SpriteRenderer*> far;
    // Ten rows of thirty sprites, 8 units apart and starting at x = 40, spread over many cells
    // well outside the camera's view.
    for (int i = 0; i < 300; ++i) {
        far.push_back(
            groundSprite(40.0f + 8.0f * static_cast<float>(i % 30), 8.0f * static_cast<float>(i / 30)));
    }
    mRuntime.step(5);
    ASSERT_EQ(RenderRegistry::find()->griddedCount(), far.size() + 1);
    // Removes 200 and keeps the first 100, so far[0] is still a live renderer when it is read at
    // the end.
    for (std::size_t i = 100; i < far.size(); ++i) {
        Object::destroy(&far[i]->node());
    }
    mRuntime.step();
    // Added after the cells were emptied, to show that the grid still takes in and finds new
    // renderers.
    SpriteRenderer* later = groundSprite(1.0f, 1.0f);
    mRuntime.step(5);
    // 100 far sprites, the near one and the later one.
    ASSERT_EQ(RenderRegistry::find()->griddedCount(), 102u);
    EXPECT_TRUE(near->isVisible());
    EXPECT_TRUE(later->isVisible());
    EXPECT_FALSE(far[0]->isVisible());
}

}  // namespace
}  // namespace engine::test
