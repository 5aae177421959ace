#pragma once

#include <memory>

#include "Assets/Scripts/CUtility/Enum/CEnumDirection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// Alternates the two pictures of the current direction on the object's own sprite renderer,
// picture 1 on even and picture 2 on odd counts of PFrameDuration of gathered game time; with no
// direction the picture is left alone. The renderer is taken on the first frame.
class USpriteWalkScript : public engine::Behaviour {
    ENGINE_CLONEABLE(USpriteWalkScript)
public:
    USpriteWalkScript() = default;
    // The copy keeps the settings; it takes its own renderer on its first frame.
    USpriteWalkScript(const USpriteWalkScript& other)
        : Behaviour(other),
          PFrameDuration(other.PFrameDuration),
          PSpriteUp1(other.PSpriteUp1),
          PSpriteUp2(other.PSpriteUp2),
          PSpriteDown1(other.PSpriteDown1),
          PSpriteDown2(other.PSpriteDown2),
          PSpriteLeft1(other.PSpriteLeft1),
          PSpriteLeft2(other.PSpriteLeft2),
          PSpriteRight1(other.PSpriteRight1),
          PSpriteRight2(other.PSpriteRight2) {}

    // Only stores the direction.
    void setCEnumDirection(CUtility::Enum::CEnumDirection d) { mCEnumDirection = d; }
    void setIsAnimate(bool b) { mIsAnimate = b; }
    bool getIsAnimate() const { return mIsAnimate; }

    float PFrameDuration = 0.3f;
    std::shared_ptr<engine::Sprite> PSpriteUp1;
    std::shared_ptr<engine::Sprite> PSpriteUp2;
    std::shared_ptr<engine::Sprite> PSpriteDown1;
    std::shared_ptr<engine::Sprite> PSpriteDown2;
    std::shared_ptr<engine::Sprite> PSpriteLeft1;
    std::shared_ptr<engine::Sprite> PSpriteLeft2;
    std::shared_ptr<engine::Sprite> PSpriteRight1;
    std::shared_ptr<engine::Sprite> PSpriteRight2;
    engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
    CUtility::Enum::CEnumDirection mCEnumDirection = CUtility::Enum::CEnumDirection::None;
    bool mIsAnimate = true;
    float mAccSeconds = 0.0f;

protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace Assets::Scripts::UUtility::UI
