/*
 * Lays the game's own rotating messages over the banner ad's place. onUpdate() mirrors the ad's
 * visibility onto the strip, then places it, advances the message clock and sets the fade.
 * showMessage() is the one place that changes the message index and writes the texts. The strip is
 * looked up by name each frame, and nothing happens without it.
 */
#include "Assets/Scripts/AView/GUI/HouseBannerScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Assets/Scripts/AView/Pref/PreferencesUser.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/ScreenUtil.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/AdBannerService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::AView::GUI {

namespace {

// Accepts a null message or one without a "Body" text, and then writes nothing.
void write(engine::SceneNode* pMessage, const std::string& pText) {
    engine::SceneNode* body = pMessage != nullptr ? pMessage->findChild("Body") : nullptr;
    if (auto* text = body != nullptr ? body->getComponent<engine::Text>() : nullptr) {
        text->setText(pText);
    }
}

std::int32_t bestScore() {
    // The running score handler comes first; the saved preferences are the fallback, and 0 stands
    // for no score.
    if (const ScoreHandler* score = ScoreHandler::instance.get()) {
        return score->highScore;
    }
    const auto& data = Data::SingletonData::getLoadedInstance();
    return data != nullptr && data->PPreferencesUser != nullptr ? data->PPreferencesUser->HighScore : 0;
}

bool isBossFightOpen() {
    const auto& data = Data::SingletonData::getLoadedInstance();
    return data != nullptr && data->PPreferencesUser != nullptr && data->PPreferencesUser->ClearBigLevel >= 1;
}

}  // namespace

void HouseBannerScript::onUpdate() {
    engine::AdBannerService* ads = engine::AdBannerService::existing();
    if (ads != nullptr) {
        ads->setHouseAds(true);
    }
    engine::SceneNode* strip = node().findChild("Strip");
    if (strip == nullptr) {
        return;
    }
    const bool shown = ads != nullptr && ads->isShown();
    if (strip->activeSelf() != shown) {
        strip->setActive(shown);
    }
    if (!shown) {
        // Makes the next showing count as a new one, which restarts the clock and moves on a
        // message.
        mWasShown = false;
        return;
    }
    if (!mWasShown) {
        mWasShown = true;
        mSeconds = 0.0f;
        // The index starts at the last message, 2, so the first showing gives (2 + 1) % 3 = 0,
        // "MessageShop".
        showMessage((mMessage + 1) % kMessageCount);
    }
    // Repeated each frame, so the strip follows a change in the ad's size or position, or in the
    // canvas scale.
    place();
    mSeconds += engine::Time::unscaledDeltaTime();
    if (mSeconds >= kSecondsPerMessage) {
        // Keeps the overshoot: 4.1 seconds become 0.1 in the next message. After a long stall the
        // remainder stays below one period, but only one message is advanced.
        mSeconds = std::fmod(mSeconds, kSecondsPerMessage);
        showMessage((mMessage + 1) % kMessageCount);
    }
    // Each message fades in, and out before the next.
    engine::SceneNode* content = strip->findChild("Content");
    if (auto* group = content != nullptr ? content->getComponent<engine::CanvasGroup>() : nullptr) {
        // Takes the nearer of the two ends: at 0.15 seconds the alpha is 0.15 / 0.3 = 0.5, and it
        // is again at 3.85. In between it is clamped to 1.
        group->setAlpha(
            std::clamp(std::min(mSeconds, kSecondsPerMessage - mSeconds) / kFadeSeconds, 0.0f, 1.0f));
    }
}

void HouseBannerScript::place() {
    const engine::AdBannerService* ads = engine::AdBannerService::existing();
    const auto* canvas = getComponent<engine::Canvas>();
    // Relies on "Strip" being there; onUpdate() has checked that before it calls this.
    auto* strip = node().findChild("Strip")->getComponent<engine::RectTransform>();
    engine::SceneNode* content = node().findChild("Strip/Content");
    if (ads == nullptr || canvas == nullptr || strip == nullptr || content == nullptr) {
        return;
    }
    // Turns screen pixels into canvas units: at a scale factor of 2, a 640 pixel banner is 320
    // units wide. The lower bound prevents a division by zero.
    const float unitsPerPixel = 1.0f / std::max(canvas->scaleFactor(), 1e-3f);
    const engine::Vector2 anchor = engine::adPositionAnchor(ads->position());
    const engine::Vector2 size(static_cast<float>(ads->widthInPixels()) * unitsPerPixel,
                               static_cast<float>(ads->heightInPixels()) * unitsPerPixel);
    // With both anchors at one point, the size delta below is the strip's actual size. The pivot
    // at the same point keeps the strip against that edge or corner of the canvas.
    strip->setAnchorMin(anchor);
    strip->setAnchorMax(anchor);
    strip->setPivot(anchor);
    strip->setAnchoredPosition({0.0f, 0.0f});
    strip->setSizeDelta(size);
    // The content keeps its shape, as tall as the strip and never wider.
    const float scale = std::min(size.y / kContentHeight, size.x / kContentWidth);
    const engine::Vector3 wanted(scale, scale, 1.0f);
    // Writes the scale only when it differs, leaving the transform untouched on most frames.
    if (content->transform().localScale() != wanted) {
        content->transform().setLocalScale(wanted);
    }
}

void HouseBannerScript::showMessage(std::size_t pIndex) {
    mMessage = pIndex;
    for (std::size_t i = 0; i < kMessageCount; ++i) {
        // A message missing from the scene is skipped, but it keeps its turn in the rotation.
        if (engine::SceneNode* message = node().findChild(std::string("Strip/Content/") + kMessages[i])) {
            message->setActive(i == pIndex);
        }
    }
    // Both bodies are rewritten at every change of message, so a new best score or a newly opened
    // boss fight shows up without a restart.
    if (engine::SceneNode* boss = node().findChild("Strip/Content/MessageBoss")) {
        write(boss, ScreenUtil::translated(isBossFightOpen() ? kBossOpen : kBossLocked));
    }
    if (engine::SceneNode* best = node().findChild("Strip/Content/MessageBest")) {
        const std::int32_t score = bestScore();
        write(best, score > 0 ? std::to_string(score) : ScreenUtil::translated(kNoBestYet));
    }
}

}  // namespace Assets::Scripts::AView::GUI
