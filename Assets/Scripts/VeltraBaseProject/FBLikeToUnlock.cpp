/*
 * Opens a page and, after a wait, records it as liked, with the time, in StoredSettings. LikePage
 * starts likeRoutine, which ends in markPageLiked; the query methods read the stored values back,
 * so the state outlives the object. One instance is kept across scene loads.
 */
#include "Assets/Scripts/VeltraBaseProject/FBLikeToUnlock.h"

#include <chrono>
#include <utility>

#include "Assets/Scripts/VeltraBaseProject/OutsidePageUtil.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/core/WaitSeconds.h"
#include "engine/storage/StoredSettings.h"

namespace {

// A function-local static is built on first use, so setClock does not depend on initialization
// order. While it is empty, GetCurrentTime uses the system clock.
std::function<std::int64_t()>& likeClock() {
    static std::function<std::int64_t()> sClock;
    return sClock;
}

}  // namespace

// mLikeRoutine is left out, so a copy does not take the original's running wait for its own.
FBLikeToUnlock::FBLikeToUnlock(const FBLikeToUnlock& other)
    : engine::Behaviour(other),
      facebookURL(other.facebookURL),
      playerPrefsString(other.playerPrefsString),
      likedDatePrefsString(other.likedDatePrefsString),
      CustomOnLike(other.CustomOnLike),
      currentTime(other.currentTime) {}

void FBLikeToUnlock::onCreate() {
    if (instance && instance.get() != this) {
        engine::Object::destroy(&node());
        return;
    }
    instance = this;
    engine::Object::dontDestroyOnLoad(&node());
}

void FBLikeToUnlock::LikePage() {
    // A call during the wait is dropped, so the page is not opened again and only one wait runs.
    if (isRoutineRunning(mLikeRoutine)) {
        return;
    }
    mLikeRoutine = startRoutine(likeRoutine());
}

engine::Routine FBLikeToUnlock::likeRoutine() {
    // A page already liked skips the opening and the wait but still reaches markPageLiked, which
    // renews the stored date.
    if (!Liked()) {
        // When the page does not open, nothing is stored and LikePage can be called again.
        if (!OutsidePageUtil::openPage(facebookURL, "FBLikeToUnlock.facebookURL")) {
            co_return;
        }
        co_await engine::waitSeconds(kLikeWaitSeconds);
    }
    markPageLiked();
}

void FBLikeToUnlock::markPageLiked() {
    engine::StoredSettings::setInt(playerPrefsString, 1);
    engine::StoredSettings::setInt(likedDatePrefsString, GetCurrentTime());
}

bool FBLikeToUnlock::Liked() const {
    return engine::StoredSettings::getInt(playerPrefsString) != 0;
}

std::int32_t FBLikeToUnlock::GetPageLikedDate() const {
    return engine::StoredSettings::getInt(likedDatePrefsString);
}

std::int32_t FBLikeToUnlock::GetCurrentTime() {
    // A clock given to setClock should count in seconds, as the system branch does, because the
    // result is stored as the liked date.
    const std::int64_t seconds = likeClock() ? likeClock()()
                                             : std::chrono::duration_cast<std::chrono::seconds>(
                                                   std::chrono::system_clock::now().time_since_epoch())
                                                   .count();
    return static_cast<std::int32_t>(seconds);
}

void FBLikeToUnlock::setClock(std::function<std::int64_t()> pClock) {
    likeClock() = std::move(pClock);
}

std::string FBLikeToUnlock::getLikedKey() {
    // Without an instance the default key is used, so isPageLiked can be asked before the object
    // exists.
    const FBLikeToUnlock* like = instance.get();
    return like != nullptr ? like->playerPrefsString : std::string(kDefaultLikedKey);
}

bool FBLikeToUnlock::isPageLiked() {
    return engine::StoredSettings::getInt(getLikedKey()) != 0;
}
