/*
 * Drags and flicks the content of a scroll view with a scripted pointer and checks where the
 * content comes to rest. The view is 200 units high and the content hangs from its top edge, so
 * the anchored y is the distance scrolled, from 0 up to the content's height less 200. The
 * normalized y runs the other way, 1 at the top and 0 at the bottom. Each pointer change is
 * followed by a step, since the first move only begins the drag and later ones move the content.
 */
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ScrollRectTest = UiFixture;

TEST_F(ScrollRectTest, DragMovesTheContentWithinTheView) {
    SceneNode* view = makePanel("ScrollRect", 270.0f, 480.0f, 200.0f, 200.0f);
    auto* scroll = view->addComponent<ScrollRect>();
    SceneNode* contentNode = SceneNode::create("Content", view);
    auto* content = contentNode->addComponent<RectTransform>();
    content->setAnchorMin({0.5f, 1.0f});
    content->setAnchorMax({0.5f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    content->setSizeDelta({200.0f, 600.0f});
    scroll->setContent(content);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0.0f, 1.0f));  // at the top
    std::vector<float> seen;
    // Added after setContent(), so the list holds only changes made from here on.
    scroll->onValueChanged().add([&seen](Vector2 p) { seen.push_back(p.y); });

    input->pointerDown(270.0f, 480.0f);
    runtime.step();
    input->pointerMove(290.0f, 500.0f);  // the drag begins here
    runtime.step();
    input->pointerMove(330.0f, 600.0f);  // up 100, sideways too: the content is as wide as the view
    runtime.step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 100.0f));
    // The finger is 500 above where the drag began, but the content has only 600 - 200 = 400 to
    // travel.
    input->pointerMove(330.0f, 1000.0f);  // beyond the bottom edge: held there
    runtime.step();
    input->pointerUp(330.0f, 1000.0f);
    runtime.step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 400.0f));
    // One call per change: 1 - 100 / 400 = 0.75, then 0 at the bottom. Beginning the drag and
    // letting go report nothing.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.0f}));

    scroll->setNormalizedPosition({0.0f, 0.5f});
    EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 200.0f));
    scroll->setVertical(false);
    input->pointerDown(270.0f, 480.0f);
    runtime.step();
    input->pointerMove(270.0f, 300.0f);
    runtime.step();
    input->pointerUp(270.0f, 300.0f);
    runtime.step();
    EXPECT_EQ(content->anchoredPosition(), Vector2(0.0f, 200.0f));
}

TEST_F(ScrollRectTest, AFlickGlidesOnSlowsDownAndStopsAtTheEdge) {
    SceneNode* view = makePanel("ScrollRect", 270.0f, 480.0f, 200.0f, 200.0f);
    auto* scroll = view->addComponent<ScrollRect>();
    auto* content = SceneNode::create("Content", view)->addComponent<RectTransform>();
    content->setAnchorMin({0.5f, 1.0f});
    content->setAnchorMax({0.5f, 1.0f});
    content->setPivot({0.5f, 1.0f});
    // Leaves 2800 units of travel, far more than the drag itself uses, so the glide has room to
    // slow down.
    content->setSizeDelta({200.0f, 3000.0f});
    scroll->setContent(content);
    auto flick = [&] {
        input->pointerDown(270.0f, 400.0f);
        runtime.step();
        // Five moves, of which the first begins the drag, so the finger carries the content 4 * 20
        // = 80 units.
        for (float y = 420.0f; y <= 500.0f; y += 20.0f) {  // 20 units a frame, upwards
            input->pointerMove(270.0f, y);
            runtime.step();
        }
        input->pointerUp(270.0f, 500.0f);
        runtime.step();
    };
    flick();
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    runtime.step(10);
    const float later = content->anchoredPosition().y;
    EXPECT_GT(later, released);
    runtime.step(600);  // ten seconds: it has come to rest
    // Compared exactly: the speed must end at zero, not just fade towards it.
    EXPECT_EQ(scroll->velocity(), Vector2());
    const float rest = content->anchoredPosition().y;
    runtime.step(5);
    EXPECT_EQ(content->anchoredPosition().y, rest);

    content->setSizeDelta({200.0f, 300.0f});  // short content: a flick stops at the bottom edge
    scroll->setNormalizedPosition({0.0f, 1.0f});
    flick();
    runtime.step(120);
    // The travel is 300 - 200 = 100. The drag covers 80, so the glide has to supply the last 20
    // and then lose its speed at the edge.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 100.0f);
    EXPECT_EQ(scroll->velocity(), Vector2());

    scroll->setInertia(false);
    scroll->setNormalizedPosition({0.0f, 1.0f});
    input->pointerDown(270.0f, 400.0f);
    runtime.step();
    input->pointerMove(270.0f, 420.0f);
    runtime.step();
    input->pointerMove(270.0f, 440.0f);
    runtime.step();
    input->pointerUp(270.0f, 440.0f);
    runtime.step(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y,
                    20.0f);  // only as far as the finger went after the drag began
}

}  // namespace
}  // namespace engine
