/*
 * Fades the image on its own node to one of two fixed opacities. Both public fades share fadeTo(),
 * which needs the image that onCreate() looked up.
 */
#include "Assets/Scripts/AView/GUI/BlackClearScript.h"

#include "Assets/GameEngine/AlphaTweenUtil.h"
#include "engine/core/Debug.h"
#include "engine/ui/Image.h"

namespace Assets::Scripts::AView::GUI {

namespace {

constexpr float kBlack = 1.0f;
// Just short of opaque, so a tenth of the picture behind still shows through.
constexpr float kDarkGray = 0.9f;

}  // namespace

void BlackClearScript::onCreate() {
    mImage = getComponent<engine::Image>();
}

void BlackClearScript::fadeToBlack(float pSeconds) {
    fadeTo(kBlack, pSeconds);
}

void BlackClearScript::fadeToDarkGray(float pSeconds) {
    fadeTo(kDarkGray, pSeconds);
}

void BlackClearScript::fadeTo(float pAlpha, float pSeconds) {
    // A missing image costs only a warning; the caller carries on without the fade.
    if (!mImage) {
        engine::Debug::logWarning("BlackClearScript: no Image to fade");
        return;
    }
    AlphaTweenUtil::fadeTo(mImage, pAlpha, pSeconds);
}

}  // namespace Assets::Scripts::AView::GUI
