#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/UUtility/Behaviour/DestroyScript.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class TextMesh;
}  // namespace engine

namespace Assets::Scripts::UUtility::Extend_Kinetra {

// A floating 3D text that shows for a while and fades out (the plus-points text). Its object
// carries a TextMesh and a MeshRenderer; the fade works on the renderer's own material, so only
// this caption changes. Destroying the object is left to the caller (coroutineDelayDestroy).
class CaptionFadeOutScript : public ::Assets::Scripts::UUtility::Behaviour::DestroyScript {
    ENGINE_CLONEABLE(CaptionFadeOutScript)
public:
    CaptionFadeOutScript() = default;
    // The copy takes its own text and material when it is created.
    CaptionFadeOutScript(const CaptionFadeOutScript& other) : DestroyScript(other) {}

    // Sets the text, then plays a sequence: an interval of pWaitSeconds, then the material's
    // alpha to 0 over pFadeOutSeconds.
    void showFadeOut(std::string pText, float pWaitSeconds, float pFadeOutSeconds);

    engine::Ref<engine::TextMesh> mCaption;
    std::shared_ptr<engine::Material> mMaterial;

protected:
    void onCreate() override;
};

}  // namespace Assets::Scripts::UUtility::Extend_Kinetra
