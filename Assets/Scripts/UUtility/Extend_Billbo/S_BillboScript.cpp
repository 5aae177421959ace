/*
 * Keeps one banner component across scenes and drives the engine's banner service through it. The
 * first instance registers itself in onCreate, then onStart requests the banner and hides it. The
 * show and hide calls do nothing until a request has set bannerView.
 */
#include "Assets/Scripts/UUtility/Extend_Billbo/S_BillboScript.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/platform/Application.h"
#include "engine/services/AdBannerService.h"
#include "engine/services/AdSize.h"

namespace Assets::Scripts::UUtility::Extend_Billbo {

// bannerView is left out, so a copy starts at null until it makes a request of its own.
S_BillboScript::S_BillboScript(const S_BillboScript& other)
    : engine::Behaviour(other),
      PBillboBannerID_Android(other.PBillboBannerID_Android),
      PBillboBannerID_IOS(other.PBillboBannerID_IOS) {}

// Null until a first instance has run onCreate, so callers must check the result.
S_BillboScript* S_BillboScript::getInstance() {
    return mInstance.get();
}

void S_BillboScript::onCreate() {
    if (!mInstance) {
        mInstance = this;
        engine::Object::dontDestroyOnLoad(this);
    } else {
        // The whole node goes, not just this component, so anything else placed on it goes too.
        engine::Object::destroy(&node());
    }
}

void S_BillboScript::onStart() {
    engine::Debug::log(node().name() + " Start");
    engine::AdBannerService* ads = engine::AdBannerService::current();
    if (ads == nullptr) {
        return;
    }
    ads->initialize([] {});
    requestBanner();
    // Must follow the request, because hideBanner does nothing while bannerView is null.
    hideBanner();
}

std::string S_BillboScript::adUnitIdFor(engine::RuntimePlatform pPlatform) const {
    switch (pPlatform) {
        case engine::RuntimePlatform::Android:
            return PBillboBannerID_Android;
        case engine::RuntimePlatform::IPhonePlayer:
            return PBillboBannerID_IOS;
        default:
            return "unexpected_platform";
    }
}

void S_BillboScript::requestBanner() {
    // The old banner is destroyed before another is created. The pointer is cleared before the
    // service check, so it stays null when there is no service.
    if (bannerView != nullptr) {
        bannerView->destroyBanner();
        bannerView = nullptr;
    }
    engine::AdBannerService* ads = engine::AdBannerService::current();
    if (ads == nullptr) {
        return;
    }
    const std::string adUnitId = adUnitIdFor(engine::Application::platform());
    const engine::AdSize size = engine::AdSize::anchoredAdaptivePortrait(engine::AdSize::kFullWidth);
    ads->createBanner(adUnitId, size, engine::AdPosition::Bottom);
    bannerView = ads;
    bannerView->loadAd();
}

void S_BillboScript::showBanner() {
    if (bannerView != nullptr) {
        bannerView->show();
    }
}

void S_BillboScript::hideBanner() {
    if (bannerView != nullptr) {
        bannerView->hide();
    }
}

void S_BillboScript::showBanner_BottomLeft() {
    if (bannerView != nullptr) {
        // showBanner sets no position of its own; of the methods here, requestBanner is the one
        // that asks for Bottom.
        bannerView->setPosition(engine::AdPosition::BottomLeft);
        bannerView->show();
    }
}

}  // namespace Assets::Scripts::UUtility::Extend_Billbo
