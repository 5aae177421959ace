#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off. Switching calls onEnable / onDisable when its node is
// active; a disabled behaviour gets no per-frame hooks, but its routines and invokes go on.
class Behaviour : public Component {
public:
    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { changeEnabledFlag(enabled); }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

}  // namespace engine
