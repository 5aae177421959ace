#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/platform/RuntimePlatform.h"

namespace engine {
class AdBannerService;
}

namespace Assets::Scripts::UUtility::Extend_Billbo {

// The one banner at the bottom of the screen, kept across scene loads: made and loaded once on the
// first frame and hidden; the game shows and hides it around its screens. A copy made later (a
// reloaded scene) destroys its own node at once.
class S_BillboScript : public engine::Behaviour {
    ENGINE_CLONEABLE(S_BillboScript)
public:
    // Ad unit ids, settings of the build (none built in).
    std::string PBillboBannerID_Android;
    std::string PBillboBannerID_IOS;
    // The ad network's banner view; null before the first request.
    engine::AdBannerService* bannerView = nullptr;

    static inline engine::Ref<S_BillboScript> mInstance;

    S_BillboScript() = default;
    S_BillboScript(const S_BillboScript& other);

    static S_BillboScript* getInstance();

    void requestBanner();
    void showBanner();
    void hideBanner();
    void showBanner_BottomLeft();

    // The ad unit id for the platform: the Android or iOS setting, else "unexpected_platform".
    std::string adUnitIdFor(engine::RuntimePlatform pPlatform) const;

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace Assets::Scripts::UUtility::Extend_Billbo
