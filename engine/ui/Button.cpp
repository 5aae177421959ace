/*
 * Sends clicks and submits through one check of the button's state before raising the event.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::press() {
    if (isActiveAndEnabled() && isInteractable()) {
        mOnClick.invoke();
    }
}

void Button::onPointerClick(const PointerEventData& /*event*/) {
    press();
}

void Button::onSubmit() {
    press();
}

}  // namespace engine
