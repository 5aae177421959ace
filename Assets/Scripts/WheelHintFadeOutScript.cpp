/*
 * Finds the pictures and texts of the two steering button hints by their node names and fades them
 * out together. onCreate fills the references, so it has to run before fadeout, which starts a
 * separate tween for each graphic. A graphic that was not found is skipped, and the others still
 * fade.
 */
#include "Assets/Scripts/WheelHintFadeOutScript.h"

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Assets::Scripts::UUtility::Util::UGetChildUtil;

// A copy starts with the original's references, which the map turns to the copied graphics. A new
// reference field needs its line here too.
void WheelHintFadeOutScript::remapReferences(const engine::CloneMap& map) {
    map.remap(mImageL);
    map.remap(mImageR);
    map.remap(mChildTextL);
    map.remap(mChildTextR);
    map.remap(mChildImageL);
    map.remap(mChildImageR);
    map.remap(mChildKeyL);
    map.remap(mChildKeyR);
}

void WheelHintFadeOutScript::onCreate() {
    instance = this;
    mImageL = UGetChildUtil::getChildComponent<engine::Image>(&node(), "ImageLeft");
    mImageR = UGetChildUtil::getChildComponent<engine::Image>(&node(), "ImageRight");
    mChildTextL = UGetChildUtil::getChildComponent<engine::Text>(&node(), "ImageLeft", "Text");
    mChildTextR = UGetChildUtil::getChildComponent<engine::Text>(&node(), "ImageRight", "Text");
    mChildImageL = UGetChildUtil::getChildComponent<engine::Image>(&node(), "ImageLeft", "Image");
    mChildImageR = UGetChildUtil::getChildComponent<engine::Image>(&node(), "ImageRight", "Image");
    mChildKeyL = UGetChildUtil::getChildComponent<engine::Text>(&node(), "ImageLeft", "Key");
    mChildKeyR = UGetChildUtil::getChildComponent<engine::Text>(&node(), "ImageRight", "Key");
}

namespace {

void fadeToZero(const engine::Ref<engine::Graphic>& pGraphic, float pSeconds) {
    auto* graphic = pGraphic.get();
    if (graphic == nullptr) {
        return;
    }
    // pGraphic can be a temporary converted from a Ref to an Image or Text, so the tween's
    // functions capture this copy, which outlives the call.
    engine::Ref<engine::Graphic> target = pGraphic;
    // The fade starts from the present alpha, so a half-transparent graphic does not flash up
    // first. The colour is read anew at each step and only its alpha replaced, which keeps a tint
    // changed meanwhile.
    engine::Tween::to([target] { return target ? target->color().a : 0.0f; },
                      [target](float a) {
                          if (auto* g = target.get()) {
                              engine::Color c = g->color();
                              c.a = a;
                              g->setColor(c);
                          }
                      },
                      0.0f, pSeconds)
        .setLink(*graphic);
}

}  // namespace

void WheelHintFadeOutScript::fadeout() {
    fadeToZero(mImageL, kFadeSeconds);
    fadeToZero(mImageR, kFadeSeconds);
    fadeToZero(mChildTextL, kFadeSeconds);
    fadeToZero(mChildTextR, kFadeSeconds);
    fadeToZero(mChildImageL, kFadeSeconds);
    fadeToZero(mChildImageR, kFadeSeconds);
    fadeToZero(mChildKeyL, kFadeSeconds);
    fadeToZero(mChildKeyR, kFadeSeconds);
}
