#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

// Opens the game's social page so that the player can like it, and remembers the like in the
// stored settings. The first one made survives scene loads; later copies remove themselves.
class FBLikeToUnlock : public engine::Behaviour {
    ENGINE_CLONEABLE(FBLikeToUnlock)
public:
    static constexpr const char* kDefaultLikedKey = "FACEBOOKLIKED";
    static constexpr const char* kDefaultLikedDateKey = "FACEBOOKLIKEDDATE";
    // Seconds on the page before the like counts.
    static constexpr float kLikeWaitSeconds = 2.0f;

    static inline engine::Ref<FBLikeToUnlock> instance;

    // The page to like (an https address); empty until the game has one.
    std::string facebookURL;
    // Stored-settings keys of the liked flag and of the time of the like.
    std::string playerPrefsString = kDefaultLikedKey;
    std::string likedDatePrefsString = kDefaultLikedDateKey;
    // Set up in the scene; nothing raises it.
    engine::Event<> CustomOnLike;
    double currentTime = 0.0;

    FBLikeToUnlock() = default;
    FBLikeToUnlock(const FBLikeToUnlock& other);

    // Not liked yet: opens the page and, once it opened, marks it liked 2 s later (a page that
    // cannot be opened marks nothing). Liked already: marks it again at once. A press while the
    // page is opening is passed over.
    void LikePage();
    // The stored liked flag is not 0.
    bool Liked() const;
    // The stored time of the last like, in seconds since 1970-01-01 00:00 UTC.
    std::int32_t GetPageLikedDate() const;
    // Now in whole seconds since 1970-01-01 00:00 UTC, truncated to 32 bits.
    static std::int32_t GetCurrentTime();
    // The clock GetCurrentTime reads, in seconds since 1970 UTC (tests); empty: the system clock.
    static void setClock(std::function<std::int64_t()> pClock);

    // The liked flag's key: the like component's, or the default key when there is none.
    static std::string getLikedKey();
    // The stored flag under getLikedKey() is not 0.
    static bool isPageLiked();

protected:
    void onCreate() override;

private:
    engine::Routine likeRoutine();
    // Stores 1 under the liked key and the current time under the date key.
    void markPageLiked();

    engine::RoutineHandle mLikeRoutine;
};
