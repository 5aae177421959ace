/*
 * Switches a steering hint between a picture and a text label. Each frame label() turns the last
 * used device into a string, and an empty string means the picture is shown instead. Whichever
 * child is picked, the other is disabled.
 */
#include "Assets/Scripts/AView/GUI/ControlHintScript.h"

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::GUI {

using Assets::Scripts::UUtility::Util::UGetChildUtil;
using engine::ControllerType;
using engine::InputDevice;

std::string ControlHintScript::label(InputDevice pDevice, ControllerType pFamily, int pSide) {
    // Any negative side is left; zero and above count as right.
    const bool left = pSide < 0;
    switch (pDevice) {
        case InputDevice::Keyboard:
            return left ? "\u2190" : "\u2192";
        case InputDevice::Controller:
            switch (pFamily) {
                case ControllerType::PlayStation:
                    return left ? "L2" : "R2";
                case ControllerType::Nintendo:
                    return left ? "ZL" : "ZR";
                // Every other controller family gets these names, so a controller never yields an
                // empty label.
                default:
                    return left ? "LT" : "RT";
            }
        default:
            return {};
    }
}

void ControlHintScript::onStart() {
    mTap = UGetChildUtil::getChildComponent<engine::Image>(&node(), "Image");
    mKey = UGetChildUtil::getChildComponent<engine::Text>(&node(), "Key");
}

void ControlHintScript::onUpdate() {
    engine::Text* key = mKey.get();
    // Without the "Key" child nothing is switched, and the picture keeps its state.
    if (key == nullptr) {
        return;
    }
    const std::string shown = label(engine::Input::lastDevice(),
                                    engine::Input::controllerType(engine::Input::lastController()), P_Side);
    // Sets the text only on a change, sparing the text component a write each frame.
    if (shown != key->text()) {
        key->setText(shown);
    }
    key->setEnabled(!shown.empty());
    if (engine::Image* tap = mTap.get()) {
        tap->setEnabled(shown.empty());
    }
}

}  // namespace Assets::Scripts::AView::GUI
