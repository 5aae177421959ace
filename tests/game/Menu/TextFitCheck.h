/*
 * Measures each non-empty text below a node as the interface draws it, and fails the running test
 * for one that outgrows its box or leaves the screen. Style and box come from the text itself and
 * the scale from the enclosing canvas, so the scene must already be laid out at the size under
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include "Assets/Scripts/AView/GUI/TextStyleScript.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"
#include "engine/sdl/text/TextStyle.h"
#include "engine/sdl/ui/InterfaceTextDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Every text below the screen with something to show fits its rectangle, measured as the interface
// draws it: in its face and size, at the canvas's scale; and the rectangle lies on the screen.
inline void expectTextsFit(const engine::SceneNode* pScreen, engine::InterfaceTextDrawer& pDrawer) {
    ASSERT_NE(pScreen, nullptr);
    const auto* canvas = pScreen->getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float pixelsPerUnit = canvas->scaleFactor();
    int measured = 0;
    // The true takes in inactive nodes as well, so hidden panels are measured too.
    for (const engine::Text* text : pScreen->getComponentsInChildren<engine::Text>(true)) {
        if (text->text().empty()) {
            continue;
        }
        engine::TextStyle style;
        Assets::Scripts::AView::GUI::TextStyleScript::applyTo(*text, style);
        const engine::Rect box = text->getComponent<engine::RectTransform>()->rect();
        const engine::InterfaceTextDrawer::Laid& laid =
            pDrawer.layout(*text, style, box.width, box.height, pixelsPerUnit);
        // Both sides come from the drawer's result. With a laid width of 200, a text of 200.5
        // passes and 200.6 fails.
        EXPECT_LE(laid.layout.width, laid.width + 0.5f) << text->node().name() << ": " << text->text();
        EXPECT_LE(laid.layout.height, laid.height + 0.5f) << text->node().name() << ": " << text->text();
        const auto corners = text->getComponent<engine::RectTransform>()->getWorldCorners();
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        // Corners 0 and 2 are opposite ones, enough to bound the rectangle.
        EXPECT_TRUE(corners[0].x >= -1.0f && corners[0].y >= -1.0f && corners[2].x <= width + 1.0f &&
                    corners[2].y <= height + 1.0f)
            << text->node().name() << " off the screen: " << text->text() << " at (" << corners[0].x << ", "
            << corners[0].y << ") - (" << corners[2].x << ", " << corners[2].y << ")";
        ++measured;
    }
    // Without this, a screen whose texts are all empty would pass unmeasured.
    EXPECT_GT(measured, 0);
}
