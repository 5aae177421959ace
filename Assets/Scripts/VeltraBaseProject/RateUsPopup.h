#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class SceneNode;
class Text;
}  // namespace engine

// The rate reminder: counts playing time toward a reminder and, once it is raised (showing), shows
// its panel over every screen, the child "GroupBack", until the player answers: rate now, remind
// later or decline. Its texts are the tagged texts below it, translated each time the panel shows.
// The first one made survives scene loads; later copies remove themselves.
class RateUsPopup : public engine::Behaviour {
    ENGINE_CLONEABLE(RateUsPopup)
public:
    static constexpr const char* kDefaultSecondsKey = "POPUPSECONDS";
    static constexpr const char* kDefaultStatusKey = "RATEPOPUPPREF";

    static inline engine::Ref<RateUsPopup> instance;

    // Settings no operation reads.
    std::string appleID;
    std::string androidAppURL;
    // Stored-settings keys of the counted seconds and of the rate status.
    std::string totalSecondsElapsedPrefString = kDefaultSecondsKey;
    std::string playerPrefsString = kDefaultStatusKey;
    std::string ratedValueString = "RATED";
    std::string remindValueString = "REMIND";
    std::string declinedValueString = "DECLINE";
    // Seconds of counting before the reminder.
    std::int32_t showEveryXSeconds = 600;
    std::int32_t totalSecondsElapsed = 0;
    // The reminder is due and raised: the panel shows.
    bool showing = false;
    bool shown = false;

    // The panel, the child "GroupBack", and its first button, found on creation.
    engine::Ref<engine::SceneNode> mGameGroupBack;
    engine::Ref<engine::Button> mButtonRate;

    RateUsPopup() = default;
    RateUsPopup(const RateUsPopup& other) = default;

    // Raises the reminder.
    void Show();
    // The stored status; "REMIND" when none is stored.
    std::string GetRateStatusFromPrefs() const;
    std::int32_t GetSecondsElapsed() const;
    void SaveSecondsElapsed(std::int32_t pValue);
    // Zeroes the stored seconds and totalSecondsElapsed.
    void ResetTotalSecondsElapsed();
    // While the status is "REMIND": counts seconds of game time (stored each second) up to
    // showEveryXSeconds, then, once no run is being played, raises the reminder and starts again
    // from 0. Nothing in the game starts it.
    engine::Routine PopUpShowRoutine();

    // The panel's buttons (each plays the button sound and lowers the reminder). Rate opens the store
    // page and stores "RATED" once it opened; remind stores "REMIND"; decline stores "DECLINE".
    void onClickButton_Rate();
    void onClickButton_Remind();
    void onClickButton_Decline();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void answer(const std::string& pStatus);
    void showPanel(bool pIsShow);

    // The tagged texts below the popup with their authored texts (the translation keys).
    std::vector<std::pair<engine::Ref<engine::Text>, std::string>> mAuthoredTexts;
};
