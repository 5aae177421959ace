#pragma once

#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView::GUI {

// The game's own messages in the banner strip: while the banner ad is shown, its child "Strip"
// covers the banner's place and shows one message of "Strip/Content" at a time ("MessageShop": the
// shop's newest vehicle; "MessageBoss": boss fights, with a "Body" that says whether they are open;
// "MessageBest": the best score to beat in its "Body"), each for kSecondsPerMessage, fading from one
// to the next. Each showing of the banner starts at the message after the one last shown. Runs on
// unscaled time, so also on the pause screen. The platform is told to draw no placeholder there.
class HouseBannerScript : public engine::Behaviour {
    ENGINE_CLONEABLE(HouseBannerScript)
public:
    static constexpr float kSecondsPerMessage = 4.0f;
    static constexpr float kFadeSeconds = 0.3f;
    // The size of "Strip/Content" in canvas units, scaled to the strip's height.
    static constexpr float kContentWidth = 540.0f;
    static constexpr float kContentHeight = 84.0f;
    static constexpr const char* kMessages[] = {"MessageShop", "MessageBoss", "MessageBest"};
    static constexpr std::size_t kMessageCount = std::size(kMessages);

    // The texts of the boss message and of the best score without one, authored in Traditional
    // Chinese.
    static constexpr const char* kBossOpen = "挑戰你打敗過的魔王";
    static constexpr const char* kBossLocked = "通過第1關就能挑戰魔王";
    static constexpr const char* kNoBestYet = "快去挑戰吧！";

    HouseBannerScript() = default;
    HouseBannerScript(const HouseBannerScript&) = default;

    // The message on show (an index into kMessages).
    std::size_t messageShown() const { return mMessage; }

protected:
    void onUpdate() override;

private:
    // The strip over the banner's place, its content scaled to its height.
    void place();
    // Shows message pIndex alone, its texts written for now.
    void showMessage(std::size_t pIndex);

    bool mWasShown = false;
    std::size_t mMessage = kMessageCount - 1;
    float mSeconds = 0.0f;
};

}  // namespace Assets::Scripts::AView::GUI
