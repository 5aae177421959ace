#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// The share hook. This platform has no share sheet, so sharing tells the player it is not
// available rather than doing nothing.
class ShareManager : public engine::Behaviour {
    ENGINE_CLONEABLE(ShareManager)
public:
    static inline engine::Ref<ShareManager> instance;

    // The text a share would carry; no operation uses it yet.
    std::string shareMessage;

    ShareManager() = default;
    ShareManager(const ShareManager& other) = default;

    // Shows that sharing is not available.
    void share();

protected:
    void onCreate() override;
};
