#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A 540 x 960 screen with one canvas at scale 1 and an event system; controls are placed by their
// centre in screen pixels.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : runtime(options()) {
        Screen::setResolution(540, 960);
        canvasNode = makeCanvas("Canvas", 0);
        SceneNode::create("EventSystem")->addComponent<EventSystem>();
        input = Input::script();
        runtime.step();
    }
    static RuntimeOptions options() {
        RuntimeOptions o;
        o.logToConsole = false;
        return o;
    }

    static SceneNode* makeCanvas(const std::string& name, int order) {
        SceneNode* n = SceneNode::create(name);
        n->addComponent<RectTransform>();
        n->addComponent<Canvas>()->setSortingOrder(order);
        n->addComponent<CanvasScaler>()->setReferenceResolution({540.0f, 960.0f});
        return n;
    }
    // A node with a rectangle centred at (x, y) in its parent (the canvas when none): screen pixels
    // for a child of the canvas or of a full-screen group.
    SceneNode* makeRect(const std::string& name, float x, float y, float w, float h,
                        SceneNode* parent = nullptr) {
        SceneNode* n = SceneNode::create(name, parent != nullptr ? parent : canvasNode);
        auto* r = n->addComponent<RectTransform>();
        r->setAnchorMin({0.0f, 0.0f});
        r->setAnchorMax({0.0f, 0.0f});
        r->setSizeDelta({w, h});
        r->setAnchoredPosition({x, y});  // from the lower left corner of the parent
        return n;
    }
    SceneNode* makePanel(const std::string& name, float x, float y, float w, float h,
                         SceneNode* parent = nullptr) {
        SceneNode* n = makeRect(name, x, y, w, h, parent);
        n->addComponent<Image>();
        return n;
    }
    // A full-screen group node.
    SceneNode* makeGroup(const std::string& name) { return makeRect(name, 270.0f, 480.0f, 540.0f, 960.0f); }
    Button* makeButton(const std::string& name, float x, float y, int& clicks, SceneNode* parent = nullptr) {
        SceneNode* n = makePanel(name, x, y, 100.0f, 40.0f, parent);
        auto* b = n->addComponent<Button>();
        b->onClick().add([&clicks] { ++clicks; });
        return b;
    }

    void click(float x, float y) {
        input->pointerDown(x, y);
        runtime.step();
        input->pointerUp(x, y);
        runtime.step();
    }
    void tapKey(KeyCode key) {
        input->pressKey(key);
        runtime.step();
        input->releaseKey(key);
        runtime.step();
    }
    SceneNode* selected() const { return EventSystem::current()->currentSelectedGameObject(); }

    Runtime runtime;
    SceneNode* canvasNode = nullptr;
    InputState* input = nullptr;
};

}  // namespace engine
