/*
 * Turns the image taken on creation a little on each update, scaled by the frame time so the speed
 * does not depend on the frame rate.
 */
#include "Assets/Scripts/UUtility/UI/UImageRotateScript.h"

#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::UUtility::UI {

void UImageRotateScript::onCreate() {
    mImage = getComponent<engine::Image>();
}

void UImageRotateScript::onUpdate() {
    engine::Image* image = mImage.get();
    if (image == nullptr) {
        return;
    }
    engine::Transform& imageTransform = image->transform();
    const float z = imageTransform.eulerAngles().z;
    // At speed 5, a frame of 0.02 s subtracts 6 degrees; x and y are reset to 0.
    imageTransform.setLocalEulerAngles(
        engine::Vector3(0.0f, 0.0f, z - PRotateSpeed * engine::Time::deltaTime() * 60.0f));
}

}  // namespace Assets::Scripts::UUtility::UI
