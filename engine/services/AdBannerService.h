#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/services/AdPosition.h"
#include "engine/services/AdSize.h"

namespace engine {

// The ad network of this platform: one banner view at a time, drawn by the SDL layer as a marked
// strip (a dark bar with a thin border and "Ad" / "Advertisement") while it is shown, unless the
// app fills the strip with house ads of its own. Nothing is fetched: a load succeeds for any
// non-empty ad unit id.
//
// States: no banner -> createBanner -> created, visible (a new view is visible, as an SDK's is)
// -> loadAd -> loaded (onAdLoaded) or failed (onAdFailedToLoad, empty ad unit id). Show and hide
// switch visibility at any time while a banner exists; an unloaded banner draws nothing.
// destroyBanner goes back to no banner. Every call without a banner does nothing.
//
// A service of the runtime: current() finds it or makes it.
class AdBannerService {
public:
    AdBannerService() = default;

    // The current runtime's service, made on first use; null (error line) without a runtime.
    static AdBannerService* current();
    // The current runtime's service if it was made, else null (no line): for the drawing.
    static AdBannerService* existing();

    // The SDK's start: marks the service initialised and calls the callback (if any) at once.
    void initialize(const std::function<void()>& pOnInitialized = {});
    bool isInitialized() const { return mIsInitialized; }

    // Makes the one banner view (replacing any existing one, which is destroyed first). It is
    // visible and not loaded. The id may be empty; loading then fails.
    void createBanner(std::string_view pAdUnitId, const AdSize& pSize, AdPosition pPosition);
    // Loads an ad: raises onAdLoaded, or onAdFailedToLoad with a message when the ad unit id is
    // empty. Before the listeners run the state is set.
    void loadAd();
    void show();
    void hide();
    void setPosition(AdPosition pPosition);
    void destroyBanner();

    bool hasBanner() const { return mHasBanner; }
    bool isLoaded() const { return mHasBanner && mIsLoaded; }
    // Visible (shown and not hidden since), whether loaded or not.
    bool isVisible() const { return mHasBanner && mIsVisible; }
    // On screen: visible and loaded; this is what the SDL layer draws.
    bool isShown() const { return isVisible() && mIsLoaded; }
    const std::string& adUnitId() const { return mAdUnitId; }
    // House ads: the app draws its own messages where the banner is shown, and the platform draws
    // no placeholder there. Kept across banners.
    void setHouseAds(bool pIsOn) { mHasHouseAds = pIsOn; }
    bool hasHouseAds() const { return mHasHouseAds; }
    const AdSize& size() const { return mSize; }
    AdPosition position() const { return mPosition; }

    // The banner's size in screen pixels for the current Screen (0 without a banner).
    int widthInPixels() const;
    int heightInPixels() const;
    // The pixels the banner takes at the bottom (or top) of the screen while shown, else 0: the
    // room screens keep free for their controls.
    int bottomInsetPixels() const;
    int topInsetPixels() const;

    // The banner's size in pixels for a screen of that size and density.
    static int widthInPixels(const AdSize& pSize, int pScreenWidth, float pDpi);
    static int heightInPixels(const AdSize& pSize, int pScreenWidth, int pScreenHeight, float pDpi);

    Event<>& onAdLoaded() { return mOnAdLoaded; }
    Event<const std::string&>& onAdFailedToLoad() { return mOnAdFailedToLoad; }

private:
    bool mIsInitialized = false;
    bool mHasBanner = false;
    bool mIsLoaded = false;
    bool mIsVisible = false;
    bool mHasHouseAds = false;
    std::string mAdUnitId;
    AdSize mSize;
    AdPosition mPosition = AdPosition::Bottom;
    Event<> mOnAdLoaded;
    Event<const std::string&> mOnAdFailedToLoad;
};

}  // namespace engine
