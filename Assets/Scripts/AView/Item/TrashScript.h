#pragma once

#include "Assets/Scripts/UUtility/Behaviour/FadeDestroyScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::UUtility::UI {
class USpriteChangeScript;
}

namespace Assets::Scripts::AView::Item {

// A trash can on the road: knocked over (its second picture) when the player's car touches it.
class TrashScript : public ::Assets::Scripts::UUtility::Behaviour::FadeDestroyScript {
    ENGINE_CLONEABLE(TrashScript)
public:
    TrashScript() = default;
    TrashScript(const TrashScript& other) : FadeDestroyScript(other) {}

    engine::Ref<::Assets::Scripts::UUtility::UI::USpriteChangeScript> mUSpriteChangeScript;

protected:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(const engine::TriggerContact& other) override;
};

}  // namespace Assets::Scripts::AView::Item
