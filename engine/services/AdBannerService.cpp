/*
 * Keeps the state of one banner and works out the pixels it covers. createBanner, loadAd, show and
 * hide set flags that together decide whether it is shown, and the inset methods report its height
 * only in that case. Sizes go from dp to pixels through the static overloads, which the member
 * overloads call with the current Screen's values.
 */
#include "engine/services/AdBannerService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

constexpr float kDpPerInch = 160.0f;
// Adaptive banners take at most this share of the screen's height.
constexpr float kMaxAdaptiveHeightShare = 0.15f;
// Adaptive height = width / this, within the size's bounds.
constexpr float kAdaptiveWidthPerHeight = 6.4f;

// 320 dpi gives 2 pixels per dp. A density that is zero, negative or not finite counts as 1, which
// also keeps the divisions by this scale valid.
float pixelsPerDp(float pDpi) {
    return std::isfinite(pDpi) && pDpi > 0.0f ? pDpi / kDpPerInch : 1.0f;
}

}  // namespace

AdBannerService* AdBannerService::current() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        Debug::logError("AdBannerService: no runtime");
        return nullptr;
    }
    if (auto* existing = runtime->service<AdBannerService>()) {
        return existing;
    }
    return &runtime->emplaceService<AdBannerService>();
}

AdBannerService* AdBannerService::existing() {
    Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->service<AdBannerService>() : nullptr;
}

void AdBannerService::initialize(const std::function<void()>& pOnInitialized) {
    mIsInitialized = true;
    if (pOnInitialized) {
        pOnInitialized();
    }
}

void AdBannerService::createBanner(std::string_view pAdUnitId, const AdSize& pSize, AdPosition pPosition) {
    destroyBanner();
    mHasBanner = true;
    mIsLoaded = false;
    mIsVisible = true;
    mAdUnitId = std::string(pAdUnitId);
    mSize = pSize;
    mPosition = pPosition;
}

void AdBannerService::loadAd() {
    if (!mHasBanner) {
        return;
    }
    // A failed load also clears an earlier success, so a banner that was shown leaves the screen.
    if (mAdUnitId.empty()) {
        mIsLoaded = false;
        mOnAdFailedToLoad.invoke("No ad unit id");
        return;
    }
    mIsLoaded = true;
    mOnAdLoaded.invoke();
}

void AdBannerService::show() {
    if (mHasBanner) {
        mIsVisible = true;
    }
}

void AdBannerService::hide() {
    if (mHasBanner) {
        mIsVisible = false;
    }
}

void AdBannerService::setPosition(AdPosition pPosition) {
    if (mHasBanner) {
        mPosition = pPosition;
    }
}

// The size and position keep their last values, so readers must check the banner's flags before
// relying on them.
void AdBannerService::destroyBanner() {
    mHasBanner = false;
    mIsLoaded = false;
    mIsVisible = false;
    mAdUnitId.clear();
}

int AdBannerService::widthInPixels(const AdSize& pSize, int pScreenWidth, float pDpi) {
    if (pSize.widthDp == AdSize::kFullWidth) {
        return std::max(pScreenWidth, 0);
    }
    const int width = static_cast<int>(std::lround(static_cast<float>(pSize.widthDp) * pixelsPerDp(pDpi)));
    // A 320 dp banner at 320 dpi is 640 pixels, cut to 600 on a screen that wide. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(width, 0, std::max(pScreenWidth, 0));
}

int AdBannerService::heightInPixels(const AdSize& pSize, int pScreenWidth, int pScreenHeight, float pDpi) {
    const float scale = pixelsPerDp(pDpi);
    float heightDp = static_cast<float>(pSize.heightDp);
    if (pSize.isAdaptive) {
        const float widthDp = static_cast<float>(widthInPixels(pSize, pScreenWidth, pDpi)) / scale;
        // A full-width banner on a 1080 x 1920 screen at 480 dpi is 360 dp wide; 360 / 6.4 rounds
        // to 56 dp, or 168 pixels.
        heightDp = std::clamp(std::round(widthDp / kAdaptiveWidthPerHeight),
                              static_cast<float>(AdSize::kMinAdaptiveHeightDp),
                              static_cast<float>(AdSize::kMaxAdaptiveHeightDp));
        // Applied after the bounds, so the screen share wins over the minimum: a screen 640 pixels
        // high at 2 pixels per dp allows only 48 dp.
        heightDp = std::min(heightDp,
                            std::floor(static_cast<float>(pScreenHeight) * kMaxAdaptiveHeightShare / scale));
    }
    const int height = static_cast<int>(std::lround(std::max(heightDp, 0.0f) * scale));
    return std::clamp(height, 0, std::max(pScreenHeight, 0));
}

int AdBannerService::widthInPixels() const {
    return mHasBanner ? widthInPixels(mSize, Screen::width(), Screen::dpi()) : 0;
}

int AdBannerService::heightInPixels() const {
    return mHasBanner ? heightInPixels(mSize, Screen::width(), Screen::height(), Screen::dpi()) : 0;
}

// Center belongs to neither edge, so a centred banner reserves no room here or at the top.
int AdBannerService::bottomInsetPixels() const {
    const bool bottom = mPosition == AdPosition::Bottom || mPosition == AdPosition::BottomLeft ||
                        mPosition == AdPosition::BottomRight;
    return isShown() && bottom ? heightInPixels() : 0;
}

int AdBannerService::topInsetPixels() const {
    const bool top =
        mPosition == AdPosition::Top || mPosition == AdPosition::TopLeft || mPosition == AdPosition::TopRight;
    return isShown() && top ? heightInPixels() : 0;
}

}  // namespace engine
