#pragma once

#include <string>

#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {

// A 540 x 960 screen with one canvas of the same reference size (scale 1, so canvas units are
// pixels, origin of the pointer at the lower left) and an event system; frames of 1/8 s.
class PanelCanvasFixture : public UtilityRuntimeFixture {
protected:
    PanelCanvasFixture() {
        engine::Screen::setResolution(540, 960);
        mCanvas = engine::SceneNode::create("Canvas");
        mCanvas->addComponent<engine::RectTransform>();
        mCanvas->addComponent<engine::Canvas>();
        mCanvas->addComponent<engine::CanvasScaler>()->setReferenceResolution({540.0f, 960.0f});
        engine::SceneNode::create("EventSystem")->addComponent<engine::EventSystem>();
        mInput = engine::Input::script();
        mRuntime.step();
    }

    // A press and a release at one screen point, one frame each.
    void click(float x, float y) {
        mInput->pointerDown(x, y);
        mRuntime.step();
        mInput->pointerUp(x, y);
        mRuntime.step();
    }
    // Clicks the centre of a node's rectangle on the screen.
    void clickNode(const engine::SceneNode& node) {
        const auto corners = node.getComponent<engine::RectTransform>()->getWorldCorners();
        click((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    }

    engine::SceneNode* mCanvas = nullptr;
    engine::InputState* mInput = nullptr;
};

}  // namespace Assets::Scripts::UUtility::test
