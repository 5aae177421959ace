/*
 * Sends pointer input through the whole UI: the tests place controls on a canvas, feed positions
 * to the input and step the runtime so that the event system handles them. The results are read
 * from click counters, event logs, tints and the current selection. The first tests settle which
 * control is hit, by sibling order, canvas order, raycasters, masks and groups. The later ones
 * follow a press through drag, release, selection and hover. Input is queued before a step and its
 * effect is checked after it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, ClickLandsOnTheTopmostControl) {
    int back = 0;
    int front = 0;
    makeButton("Back", 100.0f, 100.0f, back);
    makeButton("Front", 140.0f, 100.0f, front);  // a later sibling, overlapping
    click(120.0f, 100.0f);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(front, 1);
    click(60.0f, 100.0f);  // only the back one there
    EXPECT_EQ(back, 1);

    SceneNode* panel = makePanel("Panel", 120.0f, 100.0f, 300.0f, 300.0f);  // opaque, on top
    // The panel has no click handler, yet its image catches the pointer, so neither button below
    // it is reached.
    click(120.0f, 100.0f);
    click(60.0f, 100.0f);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(front, 1);
    // With this off the panel is still there but the pointer passes through it.
    panel->getComponent<Image>()->setRaycastTarget(false);
    click(120.0f, 100.0f);
    EXPECT_EQ(front, 2);
    panel->setActive(false);
    // Switched back on, so that only the inactive node can explain the next click getting through.
    panel->getComponent<Image>()->setRaycastTarget(true);
    click(120.0f, 100.0f);
    EXPECT_EQ(front, 3);
}

TEST_F(EventSystemTest, HigherCanvasSortingOrderIsOnTop) {
    int low = 0;
    int high = 0;
    makeButton("Main", 200.0f, 200.0f, low);
    SceneNode* other = makeCanvas("Popup", -1);  // made later, but ordered below
    makeButton("Popup", 200.0f, 200.0f, high, other);
    click(200.0f, 200.0f);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 0);
    // The order is changed at run time and takes effect with the next click.
    other->getComponent<Canvas>()->setSortingOrder(5);
    click(200.0f, 200.0f);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
    other->getComponent<Canvas>()->setSortingOrder(0);  // equal: the later one is on top
    click(200.0f, 200.0f);
    EXPECT_EQ(high, 2);
    // A disabled canvas takes its controls out of the hit test, so the main one is reached again.
    other->getComponent<Canvas>()->setEnabled(false);
    click(200.0f, 200.0f);
    EXPECT_EQ(low, 2);
}

TEST_F(EventSystemTest, ASwitchedOffRaycasterLetsThePointerThroughItsCanvas) {
    int low = 0;
    int high = 0;
    makeButton("Main", 200.0f, 200.0f, low);
    SceneNode* top = makeCanvas("Top", 1);
    auto* raycaster = top->addComponent<GraphicRaycaster>();
    makeButton("Top", 200.0f, 200.0f, high, top);
    click(200.0f, 200.0f);
    EXPECT_EQ(high, 1);
    // Only the raycaster is off; the canvas and its button stay enabled.
    raycaster->setEnabled(false);
    click(200.0f, 200.0f);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 1);
}

TEST_F(EventSystemTest, AMaskHidesTheControlsOutsideItsRectangle) {
    int inside = 0;
    int outside = 0;
    // Centred at (270, 480) and 200 high, the view covers 380 to 580 in y. Child positions count
    // from its lower left corner (170, 380).
    SceneNode* view = makeRect("View", 270.0f, 480.0f, 200.0f, 200.0f);
    view->addComponent<RectMask2D>();
    makeButton("Inside", 100.0f, 100.0f, inside, view);    // screen (270, 480): in the view
    makeButton("Outside", 100.0f, 300.0f, outside, view);  // screen (270, 680): above it
    click(270.0f, 480.0f);
    click(270.0f, 680.0f);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    view->getComponent<RectMask2D>()->setEnabled(false);
    click(270.0f, 680.0f);
    // With the mask disabled the same button at the same place can be clicked, so the mask alone
    // had hidden it.
    EXPECT_EQ(outside, 1);
}

TEST_F(EventSystemTest, AChildGraphicPressesItsButton) {
    int clicks = 0;
    Button* button = makeButton("Play", 270.0f, 480.0f, clicks);
    makePanel("Icon", 20.0f, 20.0f, 30.0f, 30.0f, &button->node());  // a raycast target inside
    // The icon is hit first but handles no click itself, so the press goes up to the button, which
    // also becomes the selection.
    click(240.0f, 480.0f);                                           // on the icon
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selected(), &button->node());
}

TEST_F(EventSystemTest, GroupsHideOrDisableTheirControls) {
    // One state of the group in front and the clicks expected on the button inside it and on the
    // one behind.
    struct Case {
        const char* what;
        bool active;
        bool interactable;
        bool blocks;
        int frontClicks;
        int backClicks;
    };
    const std::vector<Case> cases = {
        {"plain group", true, true, true, 1, 0},
        {"inactive group", false, true, true, 0, 1},
        {"non-interactable group: still covers", true, false, true, 0, 0},
        {"group that blocks nothing", true, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int back = 0;
        int front = 0;
        SceneNode* backButton = &makeButton("Back", 300.0f, 500.0f, back)->node();
        SceneNode* group = makeGroup("Group");
        auto* g = group->addComponent<CanvasGroup>();
        // Both buttons share one position, so a click reaches the back one only where the group
        // lets it through.
        Button* frontButton = makeButton("Front", 300.0f, 500.0f, front, group);
        g->setInteractable(c.interactable);
        g->setBlocksRaycasts(c.blocks);
        group->setActive(c.active);
        click(300.0f, 500.0f);
        EXPECT_EQ(front, c.frontClicks);
        EXPECT_EQ(back, c.backClicks);
        if (!c.interactable) {
            EXPECT_FALSE(frontButton->isInteractable());
            // The group's flag also shows on the button, which takes its disabled tint though its
            // own setting was not changed.
            EXPECT_EQ(frontButton->targetGraphic()->tint(), frontButton->colors().disabledColor);
        }
        // Removed at once, as the next pass builds its buttons at the same place and the counters
        // these ones write to end with this pass.
        Object::destroyImmediate(group);
        Object::destroyImmediate(backButton);
    }
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameControl) {
    int a = 0;
    int b = 0;
    Button* first = makeButton("A", 100.0f, 100.0f, a);
    makeButton("B", 300.0f, 100.0f, b);
    input->pointerDown(100.0f, 100.0f);
    runtime.step();
    EXPECT_TRUE(first->isPressed());
    EXPECT_EQ(first->targetGraphic()->tint(), first->colors().pressedColor);
    // Pressed on A and released over B: neither gets a click.
    input->pointerMove(300.0f, 100.0f);
    input->pointerUp(300.0f, 100.0f);
    runtime.step();
    EXPECT_EQ(a + b, 0);
    EXPECT_FALSE(first->isPressed());
    // Still the selection (pressed last), no longer under the pointer.
    EXPECT_EQ(first->targetGraphic()->tint(), first->colors().selectedColor);

    first->setInteractable(false);
    click(100.0f, 100.0f);
    // A control that is not interactable ignores the click.
    EXPECT_EQ(a, 0);
    // The mouse works as the finger does.
    first->setInteractable(true);
    // Down and up are sent in separate frames, so the press is handled before the release.
    input->mouseDown(0, 100.0f, 100.0f);
    runtime.step();
    input->mouseUp(0, 100.0f, 100.0f);
    runtime.step();
    EXPECT_EQ(a, 1);
}

TEST_F(EventSystemTest, SelectedObjectIsTheControlLastPressed) {
    int a = 0;
    int b = 0;
    makeButton("A", 100.0f, 100.0f, a);
    Button* second = makeButton("B", 300.0f, 100.0f, b);
    click(100.0f, 100.0f);
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name(), "A");
    // A click handler reads the selection of its own press.
    std::string seen;
    // The handler runs after the selection has moved, so it already finds B and not A.
    second->onClick().add([this, &seen] { seen = selected()->name(); });
    click(300.0f, 100.0f);
    EXPECT_EQ(seen, "B");
    click(500.0f, 900.0f);  // on nothing
    // A press on empty space clears the selection.
    EXPECT_EQ(selected(), nullptr);
}

TEST_F(EventSystemTest, DragReportsItsPositions) {
    SceneNode* knob = makePanel("Knob", 200.0f, 200.0f, 80.0f, 80.0f);
    auto* trigger = knob->addComponent<EventTrigger>();
    std::vector<std::string> log;
    // Makes a listener that logs its label, position and delta. The label is captured by value
    // because the listener outlives the call that made it.
    auto record = [&log](const char* what) {
        return [&log, what](const PointerEventData& e) {
            log.push_back(std::string(what) + " " + e.position.toString() + " " + e.delta.toString());
        };
    };
    trigger->addListener(EventTriggerType::PointerDown, record("down"));
    trigger->addListener(EventTriggerType::BeginDrag, record("begin"));
    trigger->addListener(EventTriggerType::Drag, record("drag"));
    trigger->addListener(EventTriggerType::EndDrag, record("end"));
    trigger->addListener(EventTriggerType::PointerUp, record("up"));
    trigger->addListener(EventTriggerType::PointerClick, record("click"));

    input->pointerDown(200.0f, 200.0f);
    runtime.step();
    input->pointerMove(204.0f, 200.0f);  // under the threshold
    runtime.step();
    // The move of 4 before was too short to start a drag. The delta is counted from that last
    // position: 230 - 204 = 26.
    input->pointerMove(230.0f, 210.0f);
    runtime.step();
    runtime.step();                      // no movement, no drag event
    input->pointerMove(400.0f, 300.0f);  // off the knob: the drag goes on
    runtime.step();
    input->pointerUp(400.0f, 300.0f);
    runtime.step();
    // The drag begins and reports its first movement in the same frame. On release the pointer-up
    // comes before the end of the drag, and no click follows.
    const std::vector<std::string> expected = {
        "down (200.00, 200.00) (0.00, 0.00)",   "begin (230.00, 210.00) (26.00, 10.00)",
        "drag (230.00, 210.00) (26.00, 10.00)", "drag (400.00, 300.00) (170.00, 90.00)",
        "up (400.00, 300.00) (0.00, 0.00)",     "end (400.00, 300.00) (0.00, 0.00)",
    };
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(EventSystemTest, ClonedControlsTintTheirOwnGraphicAndASecondEventSystemAddsNothing) {
    int clicks = 0;
    Button* original = makeButton("Original", 100.0f, 100.0f, clicks);
    SceneNode* copy = Object::instantiate(&original->node(), canvasNode);
    ASSERT_NE(copy, nullptr);
    auto* cloned = copy->getComponent<Button>();
    ASSERT_NE(cloned, nullptr);
    // The copy's button refers to the image of the copy, so a tint does not land on the original.
    EXPECT_EQ(cloned->targetGraphic(), copy->getComponent<Image>());

    EventSystem* first = EventSystem::current();
    auto* second = SceneNode::create("Second")->addComponent<EventSystem>();
    // With the original inactive, a click at the shared position can only be counted through the
    // copy.
    original->node().setActive(false);
    click(100.0f, 100.0f);  // the copy keeps the listeners of the original
    // Two event systems are enabled here, yet the click counts once.
    EXPECT_EQ(clicks, 1);
    second->setEnabled(false);
    EXPECT_EQ(EventSystem::current(), first);
    click(100.0f, 100.0f);
    EXPECT_EQ(clicks, 2);
    // The copy is also the selection after the click, so the highlighted colour goes before the
    // selected one.
    EXPECT_EQ(cloned->targetGraphic()->tint(), cloned->colors().highlightedColor);  // under the pointer
}

// Records the enter and exit events of its node.
class HoverProbe : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // The copy shares the log pointer and would record into the same vector.
    std::unique_ptr<Component> clone() const override { return std::make_unique<HoverProbe>(*this); }
    void onPointerEnter(const PointerEventData&) override { log->push_back("enter " + node().name()); }
    void onPointerExit(const PointerEventData&) override { log->push_back("exit " + node().name()); }
    // Not owned. It has to be set before the first event, as the handlers use it without a check.
    std::vector<std::string>* log = nullptr;
};

TEST_F(EventSystemTest, HoverEntersAndExitsTheNodesUnderThePointer) {
    std::vector<std::string> log;
    SceneNode* panel = makePanel("Panel", 200.0f, 200.0f, 300.0f, 300.0f);
    int clicks = 0;
    Button* button = makeButton("Button", 150.0f, 150.0f, clicks, panel);  // screen (200, 200)
    for (SceneNode* n : {panel, &button->node()}) {
        // Both probes write to one log, which makes the order between panel and button visible.
        n->addComponent<HoverProbe>()->log = &log;
    }
    // The panel covers 50 to 350 on both axes, and the button is centred at (200, 200) inside it.
    input->moveMouse(100.0f, 100.0f);  // the panel only
    runtime.step();
    input->moveMouse(200.0f, 200.0f);  // the button inside the panel
    runtime.step();
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().highlightedColor);
    input->moveMouse(500.0f, 900.0f);  // nothing
    runtime.step();
    // Moving onto the button does not exit the panel, because its child is still under the
    // pointer. On leaving both, the inner node exits first.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Panel", "enter Button", "exit Button", "exit Panel"}));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().normalColor);
}

}  // namespace
}  // namespace engine
