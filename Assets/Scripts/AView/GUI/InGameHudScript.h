#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::AView::GUI {

// The run's numbers on the in-game display: the score and the special points, written when they
// change.
class InGameHudScript : public engine::Behaviour {
    ENGINE_CLONEABLE(InGameHudScript)
public:
    InGameHudScript() = default;
    InGameHudScript(const InGameHudScript&) = default;

    engine::Ref<engine::Text> mTextScore;
    engine::Ref<engine::Text> mTextSpecialPoints;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void refresh(bool always);

    std::int64_t mShownScore = -1;
    std::int64_t mShownSpecialPoints = -1;
};

}  // namespace Assets::Scripts::AView::GUI
