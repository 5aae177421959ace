/*
 * Tracks the toggles that joined the group and switches them off together. Loops that read or
 * change toggles walk a snapshot from liveToggles, so a toggle that joins or leaves during a
 * value-changed callback does not invalidate the iteration over mToggles. Both switching-off
 * methods raise mAllowSwitchOff for the length of their loop and then put the earlier value back.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::liveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : mToggles) {
        if (Toggle* t = r.get()) {
            out.push_back(t);
        }
    }
    return out;
}

bool ToggleGroup::anyTogglesOn() const {
    const std::vector<Toggle*> all = liveToggles();
    return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : liveToggles()) {
        if (t->isOn()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    const bool allow = mAllowSwitchOff;
    mAllowSwitchOff = true;
    for (Toggle* t : liveToggles()) {
        t->set(false, notify);
    }
    mAllowSwitchOff = allow;
}

void ToggleGroup::registerToggle(Toggle& toggle) {
    // Entries whose Ref has gone empty are dropped here and on unregistering, which keeps the list
    // from growing with dead toggles. Registering the same toggle twice leaves one entry.
    std::erase_if(mToggles, [](const Ref<Toggle>& r) { return !r; });
    if (std::find(mToggles.begin(), mToggles.end(), &toggle) == mToggles.end()) {
        mToggles.emplace_back(&toggle);
    }
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    std::erase_if(mToggles, [&toggle](const Ref<Toggle>& r) { return !r || r == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool notify) {
    const bool allow = mAllowSwitchOff;
    mAllowSwitchOff = true;
    for (Toggle* t : liveToggles()) {
        // The toggle that was turned on is skipped, otherwise it would be switched off along with
        // the rest.
        if (t != &toggle) {
            t->set(false, notify);
        }
    }
    mAllowSwitchOff = allow;
}

}  // namespace engine
