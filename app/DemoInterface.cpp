/*
 * Builds the demo's canvas with joystick, corner buttons and panels, and wires them together.
 * Templates are registered first, then instantiated under the canvas, and the click handlers are
 * added last, once the panels they open exist. The handlers outlive the building function, so they
 * capture by value and reach the panels through Refs checked at each click. The toast is shared:
 * its own button and both answers to the question end in it.
 */
#include "app/DemoInterface.h"

#include <functional>
#include <memory>
#include <string>

#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesNoScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesOnlyScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPictures.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "Assets/Scripts/UUtility/UI/UIJoystickScript.h"
#include "app/DemoDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using Assets::Scripts::UUtility::Extend_Kinetra::PanelToastScript;
using Assets::Scripts::UUtility::Panel::PanelYesNoScript;
using Assets::Scripts::UUtility::Panel::PanelYesOnlyScript;
using Assets::Scripts::UUtility::Panel::UPanelPictures;
using Assets::Scripts::UUtility::Panel::UPanelPrefabs;
using Assets::Scripts::UUtility::UI::UIJoystickScript;

namespace {

// The callers check the result for null before they use it.
SceneNode* fromTemplate(const char* path, SceneNode* canvas) {
    return Object::instantiate(Resources::loadPrefab(path), canvas);
}

// A green button anchored at the lower right corner, its centre at (x, y) from that corner.
Button* cornerButton(SceneNode* canvas, const std::string& label, float x, float y) {
    // Made at the first call and shared by all the corner buttons. The equal border on its four
    // sides keeps the corners undistorted when the picture is stretched to the button's size.
    static const auto sprite =
        Sprite::createSliced(UPanelPictures::kButtonYes,
                             Rect(0.0f, 0.0f, static_cast<float>(UPanelPictures::kButtonWidth),
                                  static_cast<float>(UPanelPictures::kButtonHeight)),
                             Vector4(UPanelPictures::kButtonBorder, UPanelPictures::kButtonBorder,
                                     UPanelPictures::kButtonBorder, UPanelPictures::kButtonBorder));
    SceneNode* node = SceneNode::create("Button" + label, canvas);
    auto* rect = node->addComponent<RectTransform>();
    // With both anchors in the same corner the size delta is the full size and the position an
    // offset from that corner. At x = -100 a width of 170 covers -185 to -15, which leaves 15
    // units to the right edge.
    rect->setAnchorMin({1.0f, 0.0f});
    rect->setAnchorMax({1.0f, 0.0f});
    rect->setSizeDelta({170.0f, 46.0f});
    rect->setAnchoredPosition({x, y});
    auto* image = node->addComponent<Image>();
    image->setSprite(sprite);
    image->setSliced(true);
    auto* button = node->addComponent<Button>();

    SceneNode* caption = SceneNode::create("Text", node);
    auto* captionRect = caption->addComponent<RectTransform>();
    // Anchors from 0 to 1 with a size delta of 0 stretch the caption over the whole button, so the
    // text is centred on it whatever the button's size.
    captionRect->setAnchorMin({0.0f, 0.0f});
    captionRect->setAnchorMax({1.0f, 1.0f});
    captionRect->setSizeDelta({0.0f, 0.0f});
    auto* text = caption->addComponent<Text>();
    text->setText(label);
    text->setFontSize(24);
    text->setAlignment(TextAnchor::MiddleCenter);
    return button;
}

}  // namespace

void buildDemoInterface(SceneNode* driven) {
    // Has to come before the first fromTemplate call, which loads the templates by their
    // registered paths.
    UPanelPrefabs::registerPrefabs();
    SceneNode::create("EventSystem")->addComponent<EventSystem>();
    SceneNode* canvas = SceneNode::create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    auto* scaler = canvas->addComponent<CanvasScaler>();
    scaler->setReferenceResolution({540.0f, 960.0f});
    // Weighs width and height equally. A 1080 x 1920 screen is twice the reference in both, so the
    // interface is drawn at double size.
    scaler->setMatchWidthOrHeight(0.5f);
    canvas->addComponent<GraphicRaycaster>();

    // The joystick, a little smaller than its template, in the corner below the toast's place.
    SceneNode* stick = fromTemplate(UPanelPrefabs::kJoystick, canvas);
    if (stick != nullptr) {
        stick->transform().setLocalScale(Vector3(0.7f, 0.7f, 1.0f));
        stick->getComponent<RectTransform>()->setAnchoredPosition({110.0f, 92.0f});
    }
    // Without a node to drive, the joystick is still shown but moves nothing; without a joystick
    // no driver is added.
    if (driven != nullptr && stick != nullptr) {
        driven->addComponent<DemoDriver>()->joystick = stick->getComponent<UIJoystickScript>();
    }
    // The centres lie 52 units apart and the buttons are 46 high, so a gap of 6 remains between
    // them.
    Button* question = cornerButton(canvas, "Question", -100.0f, 148.0f);
    Button* message = cornerButton(canvas, "Message", -100.0f, 96.0f);
    Button* toastButton = cornerButton(canvas, "Toast", -100.0f, 44.0f);

    SceneNode* yesNoNode = fromTemplate(UPanelPrefabs::kPanelYesNo, canvas);
    SceneNode* yesOnlyNode = fromTemplate(UPanelPrefabs::kPanelYesOnly, canvas);
    SceneNode* toastNode = fromTemplate(UPanelPrefabs::kPanelToast, canvas);
    // If a panel is missing, the joystick and the buttons stay on the canvas, but the buttons get
    // no click handlers.
    if (yesNoNode == nullptr || yesOnlyNode == nullptr || toastNode == nullptr) {
        return;
    }
    Ref<PanelYesNoScript> yesNo(yesNoNode->getComponent<PanelYesNoScript>());
    Ref<PanelYesOnlyScript> yesOnly(yesOnlyNode->getComponent<PanelYesOnlyScript>());
    Ref<PanelToastScript> toast(toastNode->getComponent<PanelToastScript>());

    // Copied into the handlers below, each copy with its own Ref to the same toast panel.
    auto toastSays = [toast](std::string words) {
        if (PanelToastScript* t = toast.get()) {
            t->toast(std::move(words));
        }
    };
    auto ask = [yesNo, toastSays] {
        if (PanelYesNoScript* p = yesNo.get()) {
            // The two actions follow the order of the two labels: the first belongs to Stop, the
            // second to Drive on.
            p->show(
                "Leave the chase?", "The police are right behind you. Stop here and lose the run?", "Stop",
                "Drive on", [toastSays] { toastSays("Chase over. See you soon!"); },
                [toastSays] { toastSays("Back on the road!"); });
        }
    };
    question->onClick().add(ask);
    message->onClick().add([yesOnly] {
        if (PanelYesOnlyScript* p = yesOnly.get()) {
            p->show("Road tip", "Coins raise your score. A shield takes one hit for you.", "Got it", nullptr);
        }
    });
    // Shared because the handler may be copied: the copies go on counting in the same number. It
    // is raised before it is shown, so the first click says 1.
    auto count = std::make_shared<int>(0);
    toastButton->onClick().add([toastSays, count] { toastSays("Toast number " + std::to_string(++*count)); });

    // Opens the question at start through the same function its button uses.
    ask();
    if (PanelToastScript* t = toast.get()) {
        t->toast("Drag the stick to drive", 6.0f, 1.0f);
    }
}
