#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Assets/Scripts/AView/Review/RunSummary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
}

namespace Assets::Scripts::AView::Review {

// Keeps the story of the run going on from the run's events: the coins and items the car took (each
// once), the police wrecked, the cause of each lost life; each frame it looks for police cars and
// hazards (missiles, bombs, bullets, the laser) within kCloseCallDistance of the car, and counts
// a close call for each that leaves again, or is wrecked, without having touched the car. When the
// run ends it takes the score, the stage reached and the time, and raises RunEvents::summaryReady
// (not for a replayed run).
class RunSummaryScript : public engine::Behaviour {
    ENGINE_CLONEABLE(RunSummaryScript)
public:
    static inline engine::Ref<RunSummaryScript> instance;
    // Field units between the centres of the car and of the thing passing by (a car is 1.5 long).
    static constexpr float kCloseCallDistance = 3.0f;
    // Farther than this again, the thing has passed.
    static constexpr float kPassedDistance = 3.5f;

    RunSummaryScript() = default;
    // The copy starts without a run and listens on its own creation.
    RunSummaryScript(const RunSummaryScript& other) : engine::Behaviour(other) {}

    // The run going on, or the last one that ended.
    const RunSummary& summary() const { return mSummary; }
    bool isRunGoing() const { return mIsRunGoing; }
    // Whether a run has ended since the scene was loaded.
    bool hasEndedRun() const { return mHasEndedRun; }
    // The recorded frame (engine::InputRecorder) in which the run's last life was lost; none before,
    // or when the run ended otherwise.
    const std::optional<std::size_t>& finalHitFrame() const { return mFinalHitFrame; }

protected:
    void onCreate() override;
    void onDestroy() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    struct Passing {
        engine::Ref<engine::SceneNode> node;
        bool touched = false;
    };

    void startRun(GameState pMode);
    void touched(const engine::SceneNode& pNode);
    void endRun();
    // Whether pNode was counted already; counts it otherwise.
    bool countOnce(const engine::SceneNode& pNode);
    Passing* passing(const engine::SceneNode& pNode);

    RunSummary mSummary;
    bool mIsRunGoing = false;
    bool mHasEndedRun = false;
    std::optional<std::size_t> mFinalHitFrame;
    std::vector<engine::Ref<engine::SceneNode>> mTaken;
    std::vector<Passing> mPassing;
    engine::Event<GameState>::Id mStartedId = 0;
    engine::Event<const engine::SceneNode&>::Id mTouchedId = 0;
    engine::Event<const std::string&>::Id mLostId = 0;
    engine::Event<>::Id mWreckedId = 0;
    engine::Event<>::Id mEndedId = 0;
};

}  // namespace Assets::Scripts::AView::Review
