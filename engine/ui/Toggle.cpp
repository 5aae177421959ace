/*
 * Keeps an on/off state, shows it by enabling a check graphic and shares it with an optional
 * group. Clicks and submits both pass through flip(), which ignores them unless the control is
 * active and interactable. A change in set() runs in a fixed order: the state and graphic first,
 * then the group, then the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/CloneMap.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.get()) {
        old->unregisterToggle(*this);
    }
    mGroup = group;
    // An inactive toggle only stores the group; onEnable() registers it later.
    if (group != nullptr && isActiveAndEnabled()) {
        group->registerToggle(*this);
        if (mIsOn) {
            group->notifyToggleOn(*this, true);
        }
    }
}

void Toggle::setGraphic(Graphic* graphic) {
    mGraphic = graphic;
    showGraphic();
}

ToggleGroup* Toggle::group() const {
    return mGroup.get();
}

void Toggle::remapReferences(const CloneMap& map) {
    // The base class remaps the target graphic, which is a separate reference from the check
    // graphic here.
    Selectable::remapReferences(map);
    map.remap(mGroup);
    map.remap(mGraphic);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (ToggleGroup* g = mGroup.get()) {
        g->registerToggle(*this);
    }
    showGraphic();
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = mGroup.get()) {
        g->unregisterToggle(*this);
    }
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = mGroup.get();
    // Group rules hold only while both the group and this toggle are active; otherwise the toggle
    // switches freely.
    const bool grouped = g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (!on && grouped && mIsOn && !g->allowSwitchOff()) {
        return;  // the last one on stays on
    }
    // Setting the same value again reaches neither the group nor the listeners.
    if (mIsOn == on) {
        return;
    }
    mIsOn = on;
    showGraphic();
    // mIsOn is already true here, so the group sees the new state when it is told.
    if (on && grouped) {
        g->notifyToggleOn(*this, notify);
    }
    if (notify) {
        mOnValueChanged.invoke(mIsOn);
    }
}

void Toggle::showGraphic() {
    if (Graphic* check = mGraphic.get()) {
        check->setEnabled(mIsOn);
    }
}

void Toggle::flip() {
    if (isActiveAndEnabled() && isInteractable()) {
        setIsOn(!mIsOn);
    }
}

void Toggle::onPointerClick(const PointerEventData& /*event*/) {
    flip();
}

void Toggle::onSubmit() {
    flip();
}

}  // namespace engine
