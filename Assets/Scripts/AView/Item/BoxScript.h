#pragma once

#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::UUtility::UI {
class USpriteToggleScript;
}

namespace Assets::Scripts::AView::Item {

// A box on the road: 15 points the first time the player's car runs over it.
class BoxScript : public ::Assets::Scripts::UUtility::Behaviour::FadeDestroyScript {
    ENGINE_CLONEABLE(BoxScript)
public:
    BoxScript() = default;
    BoxScript(const BoxScript& other) : FadeDestroyScript(other), mIsBeEaten(other.mIsBeEaten) {}

    engine::Ref<::Assets::Scripts::UUtility::UI::USpriteToggleScript> mUSpriteToggleScript;
    bool mIsBeEaten = false;

protected:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;
};

}  // namespace Assets::Scripts::AView::Item
