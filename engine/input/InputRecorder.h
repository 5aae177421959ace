#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/input/InputLog.h"

namespace engine {

class Runtime;

// The input layer's record of the session and its replay; a service of the runtime.
//
// Each scene loaded in place of the others begins a new log: the clock, the devices, the screen and
// the stored settings as they stand, and a seed from the seed hooks (the program's random source
// starts from it). Every frame after, the recorder keeps the frame's time step, the screen's size and
// the events the input state applied. Given the same seed, time steps and events, a deterministic
// program goes the same way again.
//
// A replay loads the log's scene again at the end of the frame it was asked in, puts the clock, the
// devices and (headless) the screen back as they were when the log began, the program's state
// through the state hooks, lets the stored settings read as they
// were then (changes stay in memory until it ends), starts the random source from the log's seed,
// and plays the recorded frames in place of the devices and the backend's clock: the frames asked
// for in real time on screen (each when its recorded time step has passed; headless at once), the others run
// ahead as fast as they can (one drawn every kSkimDrawSeconds of wall time after the last one drawn, and the
// last, no sound). The devices' own events are left out meanwhile (a press while frames are shown in real
// time hurries the rest). When the last recorded frame has played, the session goes on live from the state
// the replay came to, recording again into the same log; the replay compares the scene's digest at its end
// with the digest at the end of the frame it was asked in.
class InputRecorder {
public:
    // A seed for a new log.
    using SeedSource = std::function<std::uint64_t()>;
    // Starts the program's random source from a log's seed.
    using SeedUser = std::function<void(std::uint64_t)>;
    // The program's own state that a scene load starts from (requests waiting for the scene), kept
    // with a new log and put back before its replay loads the scene again.
    using StateSaver = std::function<std::string()>;
    using StateRestorer = std::function<void(const std::string&)>;

    static constexpr double kSkimDrawSeconds = 1.0 / 30.0;

    explicit InputRecorder(Runtime& runtime);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The current runtime's recorder, made (and hooked into the input state, the frame and scene
    // loads) on first use; null without a runtime.
    static InputRecorder* instance();
    // The recorder when there is one.
    static InputRecorder* find();
    // A replay plays on the current runtime.
    static bool isReplaying();

    void setSeedHooks(SeedSource pNext, SeedUser pUse);
    void setStateHooks(StateSaver pSave, StateRestorer pRestore);

    // Whether a log began (a scene was loaded since the recorder was made).
    bool hasLog() const { return mHasLog; }
    const InputLog& log() const { return mLog; }
    // Frames recorded since the log began.
    std::size_t recordedFrames() const { return mLog.frames.size(); }
    // The index in the log of the frame going on: the one recorded now, or the one playing.
    std::size_t currentFrame() const;
    // The first frame of those that last pSeconds up to pFrame (not included), by their recorded
    // time steps; 0 when the log holds less.
    std::size_t frameSecondsBefore(std::size_t pFrame, double pSeconds) const;
    // The frame after those that last pSeconds from pFrame on; at most the number recorded.
    std::size_t frameSecondsAfter(std::size_t pFrame, double pSeconds) const;

    // Replays the log from the next frame on (see above): frames [pShownFrom, pShownTo) in real time,
    // the others ahead. False (nothing changes) without a log, while a replay is asked for or plays,
    // or before the first recorded frame.
    bool requestReplay(std::size_t pShownFrom, std::size_t pShownTo);
    bool isPlaying() const { return mIsPlaying; }
    // The recorded frame playing now, and how many are still to come after it.
    std::size_t playingFrame() const { return mCurrent; }
    std::size_t framesLeft() const;
    // The frame playing now is one of those shown in real time.
    bool isShowingFrame() const { return mIsPlaying && mIsShowing; }
    // The rest of the replay runs ahead.
    void hurry() { mIsHurried = true; }
    // Whether the last replay ended in the state of the frame it was asked in; none before the
    // first ended.
    std::optional<bool> lastReplayMatched() const { return mLastMatched; }
    // Raised at the start of the first live frame after a replay.
    Event<>& replayEnded() { return mReplayEnded; }

private:
    void beginLog(const std::string& pScene);
    void startPlayback();
    void finishPlayback();
    double frameTime(double pMeasured);
    void paceShown(double pDelta);
    void filter(std::vector<InputEvent>& pEvents);
    void endOfFrame();
    void sceneStarting(const std::string& pScene);

    Runtime& mRuntime;
    SeedSource mSeedNext;
    SeedUser mSeedUse;
    StateSaver mStateSave;
    StateRestorer mStateRestore;
    InputLog mLog;
    bool mHasLog = false;
    std::uint64_t mFrameHook = 0;
    Event<const std::string&>::Id mSceneHook = 0;

    // The replay.
    bool mIsRequested = false;
    bool mIsStarting = false;
    bool mIsPlaying = false;
    bool mIsShowing = false;
    bool mIsHurried = false;
    bool mIsEndPending = false;
    bool mIsPacing = false;
    double mShownStart = 0.0;
    double mShownPlayed = 0.0;
    std::size_t mShownFrom = 0;
    std::size_t mShownTo = 0;
    std::size_t mNext = 0;
    std::size_t mCurrent = 0;
    std::size_t mEnd = 0;
    double mLastDrawn = 0.0;
    std::uint64_t mDigestAsked = 0;
    std::uint64_t mDigestEnded = 0;
    std::optional<InputEvent> mRealFocus;
    std::optional<bool> mLastMatched;
    Event<> mReplayEnded;
};

}  // namespace engine
