#pragma once

#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::UUtility::UI {
class USpriteToggleScript;
}

namespace Assets::Scripts::AView::Item {

// A banana on the road: 40 points the first time the player's car runs over it (the car skids).
class BananaScript : public ::Assets::Scripts::UUtility::Behaviour::FadeDestroyScript {
    ENGINE_CLONEABLE(BananaScript)
public:
    BananaScript() = default;
    BananaScript(const BananaScript& other) : FadeDestroyScript(other), mIsBeEaten(other.mIsBeEaten) {}

    engine::Ref<::Assets::Scripts::UUtility::UI::USpriteToggleScript> mUSpriteToggleScript;
    bool mIsBeEaten = false;

protected:
    void onCreate() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;
};

}  // namespace Assets::Scripts::AView::Item
