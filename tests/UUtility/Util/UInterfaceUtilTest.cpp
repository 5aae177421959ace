/*
 * Checks the helpers for interface elements: graphic colours, button labels, dropdown selection,
 * the name of the selected control, and the pointer's position within a rectangle. The tests build
 * just the nodes and components they need. Null arguments and absent components are mixed in with
 * the normal cases, and must give null, an empty name, a zero vector or no effect. The pointer
 * test is the one that needs the runtime stepped, since it scripts mouse input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Assets/Scripts/UUtility/Util/CRectFrameUtil.h"
#include "Assets/Scripts/UUtility/Util/UColorUtil.h"
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Util::CRectFrameUtil;
using Util::UColorUtil;
using Util::UControlUtil;

class UInterfaceUtilTest : public UtilityRuntimeFixture {};

TEST_F(UInterfaceUtilTest, GraphicColoursKeepTheOtherChannels) {
    auto* image = engine::SceneNode::create("Image")->addComponent<engine::Image>();
    image->setColor(engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    UColorUtil::setAlpha(image, 0.9f);
    EXPECT_EQ(image->color(), engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
    UColorUtil::setColor(image, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(image->color(), engine::Color(1.0f, 0.0f, 0.5f, 0.9f));
    // The single value goes to red, green and blue alike, giving a grey; alpha is still the 0.9
    // set at the start.
    UColorUtil::setColor(image, 0.25f);
    EXPECT_EQ(image->color(), engine::Color(0.25f, 0.25f, 0.25f, 0.9f));
    // The cast picks the overload for graphics over the one for sprites.
    UColorUtil::setColor(static_cast<engine::Graphic*>(nullptr), 0.5f);
}

TEST_F(UInterfaceUtilTest, ButtonTextIsTheChildNamedText) {
    engine::SceneNode* button = engine::SceneNode::create("ButtonPlay");
    // The button's node gets a Text of its own, so that returning this one instead of the child's
    // would show up as a failure.
    auto* own = button->addComponent<engine::Text>();
    auto* label = engine::SceneNode::create("Text", button)->addComponent<engine::Text>();
    EXPECT_EQ(UControlUtil::getButtonText(button), label);
    EXPECT_EQ(UControlUtil::getText(button), own);
    // Goes up from the label to the button and on to that root's parent, which is null: a null
    // node is what is passed in.
    EXPECT_EQ(UControlUtil::getButtonText(label->node().parent()->parent()), nullptr);
    EXPECT_EQ(UControlUtil::getText(nullptr), nullptr);

    // A Text is present but no Button yet, so null here shows that the component itself is looked
    // for.
    EXPECT_EQ(UControlUtil::getButton(button), nullptr);
    auto* control = button->addComponent<engine::Button>();
    EXPECT_EQ(UControlUtil::getButton(button), control);
    EXPECT_EQ(UControlUtil::getButtonText(control), label);
    EXPECT_EQ(UControlUtil::getButtonText(static_cast<const engine::Button*>(nullptr)), nullptr);
    // Only the name changes and the Text stays in place, so the null that follows proves the label
    // is found by its name.
    label->node().setName("Label");
    EXPECT_EQ(UControlUtil::getButtonText(control), nullptr);
}

TEST_F(UInterfaceUtilTest, SelectDropdownByTextEndsOnTheLastMatch) {
    auto* dropdown = engine::SceneNode::create("Dropdown")->addComponent<engine::Dropdown>();
    dropdown->addOptions({"Easy", "Hard", "Hard", "Expert"});
    std::vector<int> changes;
    // Added after the options, so the list holds just the changes made by the selections below.
    dropdown->onValueChanged().add([&changes](int value) { changes.push_back(value); });

    // The options are numbered from 0, so the two "Hard" entries are 1 and 2. Listeners hear of
    // both, and code that reacts to the change runs twice.
    UControlUtil::selectDropdownByText(dropdown, "Hard");
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));  // every match is selected in turn

    // Text without a match, or differing in case, leaves the value at 2 and notifies nobody.
    UControlUtil::selectDropdownByText(dropdown, "Normal");
    UControlUtil::selectDropdownByText(dropdown, "hard");
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes.size(), 2u);
    UControlUtil::selectDropdownByText(nullptr, "Hard");
}

TEST_F(UInterfaceUtilTest, TheSelectedControlsNameIsEmptyWhenNothingIsSelected) {
    EXPECT_EQ(UControlUtil::getSelectedControlName(), "") << "no event system";
    // An event system alone is not enough: with no selection the name is still empty.
    auto* events = engine::SceneNode::create("EventSystem")->addComponent<engine::EventSystem>();
    EXPECT_EQ(UControlUtil::getSelectedControlName(), "");
    engine::SceneNode* button = engine::SceneNode::create("Button1");
    events->setSelectedGameObject(button);
    EXPECT_EQ(UControlUtil::getSelectedControlName(), "Button1");
    // Destroyed at once and without clearing the selection first, so the event system is left with
    // a selection that no longer exists.
    engine::Object::destroyImmediate(button);
    EXPECT_EQ(UControlUtil::getSelectedControlName(), "") << "a destroyed selection";
}

TEST_F(UInterfaceUtilTest, PointerAsAPointOfTheRectangle) {
    engine::Screen::setResolution(540, 960);
    engine::SceneNode* canvas = engine::SceneNode::create("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    engine::SceneNode* pad = engine::SceneNode::create("Pad", canvas);
    auto* rect = pad->addComponent<engine::RectTransform>();
    rect->setSizeDelta({100.0f, 100.0f});
    rect->setAnchoredPosition({20.0f, -30.0f});

    engine::Input::script()->moveMouse(300.0f, 460.0f);
    // One step is run between the scripted move and the first reading of the mouse position.
    mRuntime.step(1);
    engine::Vector2 expected;
    // The expected point comes from the engine's own conversion, so the test does not depend on
    // how the canvas is laid out. ASSERT stops the test if that fails, as expected would then mean
    // nothing.
    ASSERT_TRUE(engine::RectTransform::screenPointToLocalPointInRectangle(
        *rect, engine::Input::mousePosition(), expected));
    EXPECT_EQ(CRectFrameUtil::getLocalPointFromScreenPoint(pad, false),
              engine::Vector3(expected.x, expected.y, 0.0f));
    // With true as second argument the rectangle's local pivot position is added to the point; z
    // stays 0 in both forms.
    const engine::Vector2 pivot = rect->localPivotPosition();
    EXPECT_EQ(CRectFrameUtil::getLocalPointFromScreenPoint(pad, true),
              engine::Vector3(expected.x + pivot.x, expected.y + pivot.y, 0.0f));

    // Has a rectangle but no Canvas above it, and must give zero just as the null node does.
    engine::SceneNode* loose = engine::SceneNode::create("Loose");
    loose->addComponent<engine::RectTransform>();
    EXPECT_EQ(CRectFrameUtil::getLocalPointFromScreenPoint(loose, true), engine::Vector3::zero());
    EXPECT_EQ(CRectFrameUtil::getLocalPointFromScreenPoint(nullptr, true), engine::Vector3::zero());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
