/*
 * Checks a dropdown in two forms: without a template, where a click steps to the next option, and
 * with one, where a click or key opens a list of items copied from that template. The second
 * fixture builds the template by hand from stretched rectangles, so positions in the open list can
 * be worked out in screen units. Picking an item sets the value, updates the caption and closes
 * the list, while the blocker and Escape close it without a change. Values sent to onValueChanged
 * are collected in a vector, which also proves where no notice was sent.
 */
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using DropdownTest = UiFixture;

TEST_F(DropdownTest, ValueIsClampedShownAndNotifiedOnChange) {
    SceneNode* n = makePanel("Language", 270.0f, 480.0f, 200.0f, 40.0f);
    auto* dropdown = n->addComponent<Dropdown>();
    auto* caption = makeRect("Label", 100.0f, 20.0f, 200.0f, 40.0f, n)->addComponent<Text>();
    dropdown->setCaptionText(caption);
    // No options means no value, shown as -1.
    EXPECT_EQ(dropdown->value(), -1);
    std::vector<int> seen;
    dropdown->onValueChanged().add([&seen](int v) { seen.push_back(v); });
    dropdown->addOptions({"English", "日本語", "中文"});
    // The first options select index 0 and fill the caption. The listener is already attached but
    // hears nothing, as the list checked below starts with 2.
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "English");
    dropdown->setValue(9);
    // 9 is held at the last index.
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->setValue(2);  // unchanged: no notice
    click(270.0f, 480.0f);  // next, wrapping
    EXPECT_EQ(dropdown->value(), 0);
    dropdown->setValueWithoutNotify(1);
    EXPECT_EQ(caption->text(), "日本語");
    // The clamped 9 and the wrapping click gave notice; the repeated 2 and setValueWithoutNotify
    // did not.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    dropdown->clearOptions();
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(caption->text(), "");
}

// A dropdown at screen (270, 480), 200 x 40, whose template hangs below it: 150 high, a viewport, a
// content at its top and one item of 40 with a label.
class DropdownListTest : public UiFixture {
protected:
    // The listener is added after the options, so seen holds only what a test changes. The closing
    // step runs a frame before the test sends any input.
    DropdownListTest() {
        SceneNode* n = makePanel("Language", 270.0f, 480.0f, 200.0f, 40.0f);
        dropdown = n->addComponent<Dropdown>();
        caption = makeRect("Label", 100.0f, 20.0f, 200.0f, 40.0f, n)->addComponent<Text>();
        dropdown->setCaptionText(caption);
        // Anchored along the dropdown's lower edge with the pivot at its own top, so the list
        // hangs down from there.
        SceneNode* list = stretch("Template", n, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, 150.0f);
        list->addComponent<Image>();
        SceneNode* viewport = stretch("Viewport", list, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, 0.0f);
        // Anchored to the top of the viewport and growing downwards, as the item inside it does.
        SceneNode* content = stretch("Content", viewport, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, 40.0f);
        SceneNode* item = stretch("Item", content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, 40.0f);
        item->addComponent<Image>();
        item->addComponent<Toggle>();
        auto* label =
            stretch("Item Label", item, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, 0.0f)->addComponent<Text>();
        dropdown->setTemplate(list->getComponent<RectTransform>());
        dropdown->setItemText(label);
        dropdown->addOptions({"English", "日本語", "中文"});
        dropdown->onValueChanged().add([this](int v) { seen.push_back(v); });
        runtime.step();
    }
    // A child stretched between the anchors, `height` high when the anchors do not stretch in y.
    static SceneNode* stretch(const std::string& name, SceneNode* parent, Vector2 min, Vector2 max,
                              Vector2 pivot, float height) {
        SceneNode* n = SceneNode::create(name, parent);
        auto* r = n->addComponent<RectTransform>();
        r->setAnchorMin(min);
        r->setAnchorMax(max);
        r->setPivot(pivot);
        // The size is relative to the span between the anchors. Width 0 means as wide as the
        // parent, and a node stretched in y passes height 0 for the same reason.
        r->setSizeDelta({0.0f, height});
        r->setAnchoredPosition({0.0f, 0.0f});
        return n;
    }
    // Names the items of the open list, with " on" for a checked one. Toggles that are inactive or
    // have no DropdownItem are left out, so a closed list gives an empty result.
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        for (Toggle* t : SceneNode::findObjectsOfType<Toggle>()) {
            if (t->isActiveAndEnabled() && t->getComponent<DropdownItem>() != nullptr) {
                names.push_back(t->node().name() + (t->isOn() ? " on" : ""));
            }
        }
        return names;
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> seen;
};

TEST_F(DropdownListTest, AClickShowsTheListAndAnItemPicksItsOption) {
    int behind = 0;
    makeButton("Behind", 270.0f, 400.0f, behind)->node().setSiblingIndex(0);  // under the list's place
    click(270.0f, 480.0f);
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_EQ(itemNames(),
              (std::vector<std::string>{"Item 0: English on", "Item 1: 日本語", "Item 2: 中文"}));
    EXPECT_EQ(selected()->name(), "Item 0: English");
    // Three items of 40 need 120 of the 150: the list keeps its top at the dropdown's lower edge.
    const std::array<Vector3, 4> corners =
        dropdown->listNode()->child(1)->getComponent<RectTransform>()->getWorldCorners();
    // The dropdown is centred at 480 and 40 high, so its lower edge is at 460. The list reaches
    // 120 down from there, to 340.
    EXPECT_FLOAT_EQ(corners[1].y, 460.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 340.0f);

    // The items lie at 460 to 420, 420 to 380 and 380 to 340, so 400 is the middle of the second.
    click(270.0f, 400.0f);  // the second item, over the button
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "日本語");
    EXPECT_FALSE(dropdown->isExpanded());
    // The list counts as closed at once, but its items are looked up after another frame.
    runtime.step();
    EXPECT_TRUE(itemNames().empty());

    click(270.0f, 480.0f);
    // This point is below the list, which ends at 340, and outside the dropdown.
    click(270.0f, 100.0f);  // the blocker closes the list unchanged
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    click(270.0f, 400.0f);  // the button is reachable again
    EXPECT_EQ(behind, 1);
    // One notice for the picked item. Closing the list through the blocker sent none.
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(DropdownListTest, KeysOpenMoveChooseAndCancel) {
    int behind = 0;
    makeButton("Below", 270.0f, 200.0f, behind);
    dropdown->select();
    // Return opens the list with the current option's item selected, so the first DownArrow leads
    // to item 1.
    tapKey(KeyCode::Return);
    ASSERT_TRUE(dropdown->isExpanded());
    tapKey(KeyCode::DownArrow);
    EXPECT_EQ(selected()->name(), "Item 1: 日本語");
    tapKey(KeyCode::DownArrow);
    tapKey(KeyCode::DownArrow);  // the button below is covered by the blocker: the selection stays
    EXPECT_EQ(selected()->name(), "Item 2: 中文");
    tapKey(KeyCode::Return);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_FALSE(dropdown->isExpanded());
    // The selection goes back to the dropdown when the list closes, so the next Return opens it
    // again.
    EXPECT_EQ(selected(), &dropdown->node());

    tapKey(KeyCode::Return);
    // On reopening, the selection starts at the chosen option and not at the first one.
    EXPECT_EQ(selected()->name(), "Item 2: 中文");
    tapKey(KeyCode::Escape);
    EXPECT_FALSE(dropdown->isExpanded());
    // Escape closes the list and leaves the value alone.
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(selected(), &dropdown->node());
    EXPECT_EQ(behind, 0);
}

TEST_F(DropdownListTest, ACopyShowsItsOwnTemplate) {
    SceneNode* copy = Object::instantiate(&dropdown->node(), canvasNode);
    auto* copied = copy->getComponent<Dropdown>();
    // References to nodes inside the copied tree point into the copy, so template and caption are
    // its own children.
    EXPECT_EQ(&copied->templateRect()->node(), copy->findChild("Template"));
    EXPECT_EQ(copied->captionText(), copy->findChild("Label")->getComponent<Text>());
    copied->setValue(2);
    // Setting the copy's value leaves the original caption as it was.
    EXPECT_EQ(caption->text(), "English");
    EXPECT_EQ(copied->captionText()->text(), "中文");
}

}  // namespace
}  // namespace engine
