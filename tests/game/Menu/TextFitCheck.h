#pragma once

#include <gtest/gtest.h>

#include "Assets/Scripts/AView/GUI/TextStyleScript.h"
#include "engine/core/SceneNode.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/InterfaceTextDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Every text below the screen with something to show fits its rectangle, measured as the interface
// draws it: in its face and size, at the canvas's scale.
inline void expectTextsFit(const engine::SceneNode* pScreen, engine::InterfaceTextDrawer& pDrawer) {
    ASSERT_NE(pScreen, nullptr);
    const auto* canvas = pScreen->getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float pixelsPerUnit = canvas->scaleFactor();
    int measured = 0;
    for (const engine::Text* text : pScreen->getComponentsInChildren<engine::Text>(true)) {
        if (text->text().empty()) {
            continue;
        }
        engine::TextStyle style;
        Assets::Scripts::AView::GUI::TextStyleScript::applyTo(*text, style);
        const engine::Rect box = text->getComponent<engine::RectTransform>()->rect();
        const engine::InterfaceTextDrawer::Laid& laid =
            pDrawer.layout(*text, style, box.width, box.height, pixelsPerUnit);
        EXPECT_LE(laid.layout.width, laid.width + 0.5f) << text->node().name() << ": " << text->text();
        EXPECT_LE(laid.layout.height, laid.height + 0.5f) << text->node().name() << ": " << text->text();
        ++measured;
    }
    EXPECT_GT(measured, 0);
}
