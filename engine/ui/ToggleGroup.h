#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its active toggles on. Toggles join with Toggle::setGroup and take part
// while they are active and enabled.
class ToggleGroup : public Behaviour {
    ENGINE_CLONEABLE(ToggleGroup)
public:
    ToggleGroup() = default;
    // A copy starts with no toggles: they join it as they are made.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), mAllowSwitchOff(other.mAllowSwitchOff) {}

    bool allowSwitchOff() const { return mAllowSwitchOff; }
    void setAllowSwitchOff(bool allow) { mAllowSwitchOff = allow; }

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    // Turns every toggle off, even when switching off is not allowed.
    void setAllTogglesOff(bool notify = true);

    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // Turns the others off.
    void notifyToggleOn(Toggle& toggle, bool notify = true);

private:
    std::vector<Toggle*> liveToggles() const;

    bool mAllowSwitchOff = false;
    std::vector<Ref<Toggle>> mToggles;
};

}  // namespace engine
