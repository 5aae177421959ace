/*
 * Keeps a log of each frame's time step, screen size and events, and replays it by standing in for
 * the sources of those values. Within a frame frameTime() has to come before filter(): it opens
 * the record or picks the frame to play, and filter() then stores or replaces that frame's events.
 * endOfFrame() turns a request into a scene load or ends a replay that has run out.
 * sceneStarting() decides whether a load begins a new log or the playback, so a request passes
 * through mIsRequested, mIsStarting and mIsPlaying in that order.
 */
#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FramePoint.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneDigest.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredSettings.h"

namespace engine {

namespace {

// Focus events need telling apart because a replay remembers the last real one, while it drops the
// other device events.
bool isFocus(const InputEvent& pEvent) {
    return pEvent.type == InputEvent::Type::FocusGained || pEvent.type == InputEvent::Type::FocusLost;
}

// A press of a key, a mouse button, a finger or a controller's button.
bool isPress(const InputEvent& pEvent) {
    using Type = InputEvent::Type;
    return pEvent.type == Type::KeyDown || pEvent.type == Type::MouseDown ||
           pEvent.type == Type::FingerDown || pEvent.type == Type::ControllerButtonDown;
}

}  // namespace

InputRecorder::InputRecorder(Runtime& runtime) : mRuntime(runtime) {
    // The event filter needs an input state to sit in, so one is installed when the runtime has
    // none yet.
    InputState& input = runtime.service<InputState>() != nullptr ? *runtime.service<InputState>()
                                                                 : InputState::install(runtime);
    input.setEventFilter([this](std::vector<InputEvent>& pEvents) { filter(pEvents); });
    runtime.setFrameTimeSource([this](double pMeasured) { return frameTime(pMeasured); });
    mFrameHook = runtime.addFrameHook(FramePoint::EndOfFrame, [this](float) { endOfFrame(); });
    mSceneHook =
        runtime.world().sceneStarting().add([this](const std::string& pScene) { sceneStarting(pScene); });
}

// The callbacks capture this, so each is taken back before the recorder goes. Destroyed in
// mid-replay, it also closes the settings sandbox, as finishPlayback() will no longer run.
InputRecorder::~InputRecorder() {
    if (auto* input = mRuntime.service<InputState>()) {
        input->setEventFilter({});
    }
    mRuntime.setFrameTimeSource({});
    mRuntime.removeFrameHook(mFrameHook);
    mRuntime.world().sceneStarting().remove(mSceneHook);
    if (mIsPlaying) {
        StoredSettings::store().endSandbox();
    }
}

InputRecorder* InputRecorder::instance() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* recorder = runtime->service<InputRecorder>()) {
        return recorder;
    }
    return &runtime->emplaceService<InputRecorder>(*runtime);
}

InputRecorder* InputRecorder::find() {
    Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->service<InputRecorder>() : nullptr;
}

bool InputRecorder::isReplaying() {
    const InputRecorder* recorder = find();
    return recorder != nullptr && recorder->isPlaying();
}

void InputRecorder::setSeedHooks(SeedSource pNext, SeedUser pUse) {
    mSeedNext = std::move(pNext);
    mSeedUse = std::move(pUse);
}

void InputRecorder::setStateHooks(StateSaver pSave, StateRestorer pRestore) {
    mStateSave = std::move(pSave);
    mStateRestore = std::move(pRestore);
}

std::size_t InputRecorder::currentFrame() const {
    if (mIsPlaying) {
        return mCurrent;
    }
    return mLog.frames.empty() ? 0 : mLog.frames.size() - 1;
}

// With mEnd 10 and frame 7 playing, 2 frames are left (8 and 9). The comparison comes first
// because the unsigned subtraction would wrap around.
std::size_t InputRecorder::framesLeft() const {
    return mIsPlaying && mEnd > mCurrent ? mEnd - mCurrent - 1 : 0;
}

// Walks back from pFrame, adding up time steps until they reach pSeconds. With steps of 0.5 s,
// frame 10 and 1.0 s it passes frames 9 and 8 and returns 8.
std::size_t InputRecorder::frameSecondsBefore(std::size_t pFrame, double pSeconds) const {
    double seconds = 0.0;
    std::size_t frame = std::min(pFrame, mLog.frames.size());
    while (frame > 0 && seconds < pSeconds) {
        --frame;
        seconds += mLog.frames[frame].delta;
    }
    return frame;
}

std::size_t InputRecorder::frameSecondsAfter(std::size_t pFrame, double pSeconds) const {
    double seconds = 0.0;
    std::size_t frame = pFrame;
    while (frame < mLog.frames.size() && seconds < pSeconds) {
        seconds += mLog.frames[frame].delta;
        ++frame;
    }
    return frame;
}

// Only notes the request; endOfFrame() acts on it once the current frame is complete. A range
// given backwards becomes empty, so all of its frames run ahead.
bool InputRecorder::requestReplay(std::size_t pShownFrom, std::size_t pShownTo) {
    if (!mHasLog || mIsRequested || mIsStarting || mIsPlaying || mLog.frames.empty()) {
        return false;
    }
    mIsRequested = true;
    mShownFrom = pShownFrom;
    mShownTo = std::max(pShownFrom, pShownTo);
    return true;
}

void InputRecorder::beginLog(const std::string& pScene) {
    mLog = InputLog();
    mLog.scene = pScene;
    // The live session is started from the same seed that goes into the log, otherwise the replay
    // would draw other random numbers than the session did.
    mLog.seed = mSeedNext ? mSeedNext() : 0;
    if (mSeedUse) {
        mSeedUse(mLog.seed);
    }
    if (mStateSave) {
        mLog.state = mStateSave();
    }
    mLog.clock = mRuntime.clock();
    if (const auto* input = mRuntime.service<InputState>()) {
        mLog.devices = input->devices();
    }
    mLog.screenWidth = Screen::width();
    mLog.screenHeight = Screen::height();
    mLog.dpi = Screen::dpi();
    mLog.settings = StoredSettings::store().settings();
    mHasLog = true;
}

// Counterpart of beginLog(): what that stored is put back here, before the first recorded frame
// plays.
void InputRecorder::startPlayback() {
    mIsStarting = false;
    mIsPlaying = true;
    mIsHurried = false;
    mIsPacing = false;
    mNext = 0;
    mCurrent = 0;
    mRuntime.clock() = mLog.clock;
    if (auto* input = mRuntime.service<InputState>()) {
        input->restoreDevices(mLog.devices);
    }
    if (mRuntime.isHeadless()) {
        // A window keeps its own size; its layout sets the screen.
        Screen::setResolution(mLog.screenWidth, mLog.screenHeight);
        Screen::setDpi(mLog.dpi);
    }
    StoredSettings::store().beginSandbox(mLog.settings);
    if (mSeedUse) {
        mSeedUse(mLog.seed);
    }
    if (mStateRestore) {
        mStateRestore(mLog.state);
    }
    // Set one interval into the past, so the first frame that runs ahead is already due to be
    // drawn.
    mLastDrawn = -kSkimDrawSeconds;
}

void InputRecorder::finishPlayback() {
    mIsPlaying = false;
    mIsShowing = false;
    // Taken at the end of a frame, as mDigestAsked was, so that the two describe the same point of
    // a frame.
    mDigestEnded = sceneDigest();
    mLastMatched = mDigestEnded == mDigestAsked;
    if (!*mLastMatched) {
        Debug::logWarning("InputRecorder: the replay ended in another state than the session it replayed");
    }
    StoredSettings::store().endSandbox();
    mRuntime.setFastForward(false);
    mRuntime.setDrawsFrames(true);
    // The listeners are told from the next frameTime(), when the session is live again.
    mIsEndPending = true;
}

double InputRecorder::frameTime(double pMeasured) {
    if (mIsEndPending) {
        mIsEndPending = false;
        // Focus changes during the replay were held back from the input state, so the last one is
        // fed now and takes effect in the next input update.
        if (mRealFocus) {
            if (auto* input = mRuntime.service<InputState>()) {
                input->feed(*mRealFocus);
            }
            mRealFocus.reset();
        }
        mReplayEnded.invoke();
    }
    if (!mIsPlaying) {
        // The frame is opened without events; filter() adds them later in the same frame.
        if (mHasLog) {
            RecordedFrame frame;
            frame.delta = pMeasured;
            frame.screenWidth = Screen::width();
            frame.screenHeight = Screen::height();
            mLog.frames.push_back(std::move(frame));
        }
        return pMeasured;
    }
    // From here on mCurrent is the frame playing and mNext the one after it. With mEnd 3, playing
    // frame 2 leaves mNext at 3, which tells endOfFrame() to finish.
    mCurrent = mNext++;
    mIsShowing = !mIsHurried && mCurrent >= mShownFrom && mCurrent < mShownTo;
    mRuntime.setFastForward(!mIsShowing);
    // The last frame is drawn as the session's was: drawing lays out the interface, whose places the
    // state compared at the end includes.
    bool draws = mIsShowing || mNext >= mEnd;
    if (!draws) {
        // Measured from the end of the last frame drawn, so that a slow picture still leaves the
        // frames between to run ahead.
        draws = mRuntime.realtimeSinceStartup() - mLastDrawn >= kSkimDrawSeconds;
    }
    mRuntime.setDrawsFrames(draws);
    const double delta = mLog.frames[mCurrent].delta;
    if (mIsShowing && !mRuntime.isHeadless()) {
        paceShown(delta);
    }
    return delta;
}

void InputRecorder::paceShown(double pDelta) {
    // Each shown frame comes when its recorded time step has passed since the one before, however
    // fast this machine draws it now (a slower one only falls behind).
    const double now = mRuntime.realtimeSinceStartup();
    // The first shown frame only sets the starting point and does not wait.
    if (!mIsPacing) {
        mIsPacing = true;
        mShownStart = now;
        mShownPlayed = 0.0;
        return;
    }
    mShownPlayed += pDelta;
    const double ahead = mShownStart + mShownPlayed - now;
    if (ahead > 0.0) {
        // The wait is capped at a third of a second. What is left of a longer one stays in the
        // totals and is waited for in later frames.
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(ahead, kSkimDrawSeconds * 10.0)));
    } else {
        // Here ahead is zero or negative, so subtracting it moves the start later: 0.1 s behind
        // shifts it by 0.1 s.
        mShownStart -= ahead;  // behind: the next frames are timed from now
    }
}

void InputRecorder::filter(std::vector<InputEvent>& pEvents) {
    if (mIsPlaying) {
        // The real events are looked through before they are overwritten. A press only sets the
        // hurry flag, which frameTime() reads at the next frame.
        for (const InputEvent& event : pEvents) {
            if (isFocus(event)) {
                mRealFocus = event;
            } else if (isPress(event) && mIsShowing) {
                hurry();
            }
        }
        pEvents = mLog.frames[mCurrent].events;
        return;
    }
    if (mHasLog && !mLog.frames.empty()) {
        mLog.frames.back().events = pEvents;
    }
}

void InputRecorder::endOfFrame() {
    if (mIsPlaying && mRuntime.drawsFrames()) {
        mLastDrawn = mRuntime.realtimeSinceStartup();
    }
    if (mIsPlaying) {
        if (mNext >= mEnd) {
            finishPlayback();
        }
        return;
    }
    if (!mIsRequested) {
        return;
    }
    mIsRequested = false;
    // The frame the replay was asked in is already in the log, so it is played too. The shown
    // range is cut to this length.
    mEnd = mLog.frames.size();
    mShownFrom = std::min(mShownFrom, mEnd);
    mShownTo = std::min(mShownTo, mEnd);
    // Has to be taken before the load is requested, while the scene is still the one the session
    // reached.
    mDigestAsked = sceneDigest();
    mIsStarting = true;
    mRuntime.world().requestSceneLoad(mLog.scene, false);
}

void InputRecorder::sceneStarting(const std::string& pScene) {
    if (mIsStarting && pScene == mLog.scene) {
        startPlayback();
    } else {
        if (mIsPlaying) {
            // A load the replayed frames asked for: the log goes on; a load of the live session
            // begins a new one.
            return;
        }
        // Another scene than the awaited one started, so the pending replay is dropped and a new
        // log begins.
        mIsStarting = false;
        beginLog(pScene);
    }
}

}  // namespace engine
