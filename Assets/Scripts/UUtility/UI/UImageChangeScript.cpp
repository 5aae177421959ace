/*
 * Shows one selected picture; the indexed overload stores the selection and calls the plain one,
 * which can also be called after changing the public fields.
 */
#include "Assets/Scripts/UUtility/UI/UImageChangeScript.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility::UI {

void UImageChangeScript::onStart() {
    mImage = getComponent<engine::Image>();
}

void UImageChangeScript::reflashImageByIndex(int i) {
    // Stored before the range check, so an index outside the list stays selected although the
    // picture does not change.
    PSelectedIndex = i;
    reflashImageByIndex();
}

void UImageChangeScript::reflashImageByIndex() {
    // Covers a call made before onStart has taken the image.
    if (!mImage && isAttached()) {
        engine::Debug::log("re-point Image");
        mImage = getComponent<engine::Image>();
    }
    engine::Image* image = mImage.get();
    if (image == nullptr || PSelectedIndex < 0 || PSelectedIndex >= static_cast<int>(PSprites.size())) {
        return;
    }
    image->setSprite(PSprites[static_cast<std::size_t>(PSelectedIndex)]);
}

}  // namespace Assets::Scripts::UUtility::UI
