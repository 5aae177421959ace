/*
 * Keeps tweens in creation order and drives them once per update. An update first collects the
 * playing tweens into mPass, then advances them from there, so callbacks can add to mTweens
 * meanwhile. Killed tweens and those adopted by a sequence stay listed but are passed over until
 * sweep drops them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

// Not owned; the destructor clears it if it still points to the dying manager.
TweenManager* sCurrent = nullptr;

}  // namespace

bool detail::registerTween(TweenManager* manager, const std::shared_ptr<TweenCore>& core) {
    // An explicit manager wins over the current one.
    TweenManager* target = manager != nullptr ? manager : TweenManager::current();
    if (target == nullptr) {
        tweenError("no tween manager is current: the tween is not created");
        return false;
    }
    target->add(core);
    return true;
}

TweenManager::~TweenManager() {
    if (sCurrent == this) {
        sCurrent = nullptr;
    }
    // Release outside the container: a tween's last owner may run destructors of captured state.
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    tweens.swap(mTweens);
}

TweenManager* TweenManager::current() {
    return sCurrent;
}

void TweenManager::setCurrent(TweenManager* manager) {
    sCurrent = manager;
}

void TweenManager::add(std::shared_ptr<detail::TweenCore> core) {
    if (core) {
        mTweens.push_back(std::move(core));
    }
}

void TweenManager::update(float deltaTime) {
    // A nested update would clear mPass while the outer one is iterating it.
    if (mUpdating) {
        detail::tweenError("update ignored: the tween manager is already updating");
        return;
    }
    mUpdating = true;
    // The pass takes the tweens playing when it begins, in creation order: tweens created or
    // played by a callback during it wait for the next update.
    mPass.clear();
    for (const auto& core : mTweens) {
        if (core->isKilled() || core->isInSequence()) {
            continue;
        }
        if (!core->isLinkAlive()) {
            core->kill(false);
            continue;
        }
        if (core->isPlaying()) {
            mPass.push_back(core);
        }
    }
    for (const auto& core : mPass) {
        // Checked again because an earlier callback in this pass may have killed, paused or
        // adopted this tween, or destroyed its link target.
        if (core->isKilled() || core->isInSequence() || !core->isPlaying()) {
            continue;
        }
        if (!core->isLinkAlive()) {
            core->kill(false);
            continue;
        }
        core->advance(deltaTime);
    }
    mPass.clear();
    mUpdating = false;
    sweep();
}

void TweenManager::sweep() {
    std::vector<std::shared_ptr<detail::TweenCore>> dropped;
    // Stable, because the order of mTweens is the update order. Adopted tweens can go too: the
    // sequence's step holds its own reference.
    auto keep = std::stable_partition(mTweens.begin(), mTweens.end(),
                                      [](const auto& c) { return !c->isKilled() && !c->isInSequence(); });
    dropped.assign(std::make_move_iterator(keep), std::make_move_iterator(mTweens.end()));
    mTweens.erase(keep, mTweens.end());
    // dropped is released here, after the list is consistent again.
}

int TweenManager::killAll(bool complete) {
    int killed = 0;
    // The count is fixed first, so tweens created by the callbacks are not killed. Index and
    // copied pointer are used because such an addition may reallocate mTweens.
    const std::size_t count = mTweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<detail::TweenCore> core = mTweens[i];
        if (core->isKilled() || core->isInSequence()) {
            continue;
        }
        core->kill(complete);
        ++killed;
    }
    // During an update, removal is left to the sweep at its end, since update may be iterating
    // mTweens.
    if (!mUpdating) {
        sweep();
    }
    return killed;
}

// Filters because killed and adopted tweens remain in the list until the next sweep.
std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        mTweens.begin(), mTweens.end(), [](const auto& c) { return !c->isKilled() && !c->isInSequence(); }));
}

}  // namespace engine
