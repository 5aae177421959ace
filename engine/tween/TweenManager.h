#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Owns the running tweens and sequences and advances them by game time. Its owner installs it
// as the current manager, through which Tween::to and Sequence::create create tweens.
// An update visits the tweens playing when it began, in creation order; tweens created or
// played during it wait for the next update, and killed ones are dropped after it.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Drops every tween without calling anything; handles then report them inactive.
    ~TweenManager();

    static TweenManager* current();
    static void setCurrent(TweenManager* manager);

    // Advances every playing tween by deltaTime seconds of game time. Tweens whose link reports
    // their target gone are killed first, without completing.
    void update(float deltaTime);

    template <class Getter, class Setter>
    Tween to(Getter getter, Setter setter, const detail::TweenValueOf<Getter>& end, float duration) {
        return Tween::to(std::move(getter), std::move(setter), end, duration, this);
    }
    Sequence sequence() { return Sequence::create(this); }

    // Kills every tween (completing each first when complete is set); returns how many.
    int killAll(bool complete = false);
    // Top-level tweens and sequences not killed yet.
    std::size_t activeCount() const;

    void add(std::shared_ptr<detail::TweenCore> core);

private:
    void sweep();

    std::vector<std::shared_ptr<detail::TweenCore>> mTweens;
    std::vector<std::shared_ptr<detail::TweenCore>> mPass;
    bool mUpdating = false;
};

}  // namespace engine
