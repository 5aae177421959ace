#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::Review {

// The badge that says a replay is playing: its pictures and texts show, pulsing, while the input
// recorder replays, and are clear otherwise. It changes only their colours' alpha, which a replay's
// state comparison leaves out, so that the replayed scene stays the scene that was played.
class ReplayBadgeScript : public engine::Behaviour {
    ENGINE_CLONEABLE(ReplayBadgeScript)
public:
    ReplayBadgeScript() = default;
    ReplayBadgeScript(const ReplayBadgeScript& other) = default;

protected:
    void onLateUpdate() override;
};

}  // namespace Assets::Scripts::AView::Review
