#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// Opens the game's store page so that the player can rate it.
class RateManager : public engine::Behaviour {
    ENGINE_CLONEABLE(RateManager)
public:
    static inline engine::Ref<RateManager> instance;

    // The store pages of the game (https addresses); empty until the game is published there.
    std::string androidAppStoreUrl;
    std::string iOSAppStoreUrl;

    RateManager() = default;
    RateManager(const RateManager& other) = default;

    // Opens androidAppStoreUrl, whatever the platform; true when it opened. Without an address, or
    // when it cannot be opened, the player is told that the page is not available.
    bool rateGame();

protected:
    void onCreate() override;
};
