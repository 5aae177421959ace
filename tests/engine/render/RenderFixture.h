#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

// A headless runtime on a 540 x 960 screen, with helpers for the top-down view of the game: a
// camera above the ground looking down -y, and 1 x 1 sprites laid on the ground.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() : mRuntime(makeOptions()) {
        mRuntime.logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, LogType) { mLog.push_back(message); });
    }

    static RuntimeOptions makeOptions() {
        RuntimeOptions options;
        options.logToConsole = false;
        return options;
    }

    // An orthographic camera of size 5 at height 10 above (x, z), looking down.
    Camera* topDownCamera(float x = 0.0f, float z = 0.0f, const std::string& tag = Camera::kMainCameraTag) {
        SceneNode* node = SceneNode::create("Camera");
        node->setTag(tag);
        node->transform().setPosition(Vector3(x, 10.0f, z));
        node->transform().setRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
        auto* camera = node->addComponent<Camera>();
        camera->setOrthographicSize(5.0f);
        return camera;
    }

    // A 1 x 1 sprite lying on the ground at (x, 0, z).
    SpriteRenderer* groundSprite(float x, float z) {
        SceneNode* node = SceneNode::create("Sprite");
        node->transform().setPosition(Vector3(x, 0.0f, z));
        node->transform().setRotation(Quaternion::euler(90.0f, 0.0f, 0.0f));
        auto* renderer = node->addComponent<SpriteRenderer>();
        renderer->setSprite(mSprite);
        return renderer;
    }

    std::shared_ptr<Sprite> mSprite = Sprite::create("Textures/Square", Rect(0.0f, 0.0f, 100.0f, 100.0f));
    Runtime mRuntime;
    std::vector<std::string> mLog;
};

}  // namespace engine::test
