/*
 * Builds the run summary from the static run events and a search of the scene in each late update.
 * onCreate subscribes the handlers; startRun clears the record and opens the run, and counting
 * goes on just while mIsRunGoing holds. mPassing links the two sources: touched marks an entry,
 * and onLateUpdate later removes it, counting a close call if it was unmarked. endRun closes the
 * run, takes the score and stage, and hands the summary to the listeners.
 */
#include "Assets/Scripts/AView/Review/RunSummaryScript.h"

#include <algorithm>
#include <string_view>

#include "Assets/GameEngine/Plane.h"
#include "Assets/Scripts/AView/Review/RunEvents.h"
#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/InGameGUI.h"
#include "Assets/Scripts/VeltraBaseProject/ScoreHandler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/InputRecorder.h"

namespace Assets::Scripts::AView::Review {

namespace {

// The tags that can make a close call. FallBomb and Tank are absent, so neither is ever tracked in
// mPassing, though causeName knows both.
bool isHazard(const engine::SceneNode& pNode) {
    const std::string& tag = pNode.tag();
    return tag == "Police" || tag == "Missile" || tag == "Bomb" || tag == "Bullet" || tag == "Laser";
}

bool isItem(std::string_view pTag) {
    return pTag == "Bonus" || pTag == "Banana" || pTag == "Ball" || pTag == "Box" || pTag == "Trash";
}

// Distance on the ground plane.
float groundDistance(const engine::Vector3& pA, const engine::Vector3& pB) {
    const float dx = pA.x - pB.x;
    const float dz = pA.z - pB.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void RunSummaryScript::onCreate() {
    instance = this;
    mStartedId = RunEvents::runStarted.add([this](GameState pMode) { startRun(pMode); });
    mTouchedId = RunEvents::carTouched.add([this](const engine::SceneNode& pNode) { touched(pNode); });
    mLostId = RunEvents::lifeLost.add([this](const std::string& pCause) {
        if (!mIsRunGoing) {
            return;
        }
        mSummary.livesLost.push_back({pCause, mSummary.seconds});
        const Plane* car = Plane::instance.get();
        const engine::InputRecorder* recorder = engine::InputRecorder::find();
        // Only a loss that leaves no lives marks the final frame, and just while the recorder has
        // a log to point into.
        if (car != nullptr && car->getLifeCount() <= 0 && recorder != nullptr && recorder->hasLog()) {
            mFinalHitFrame = recorder->currentFrame();
        }
    });
    mWreckedId = RunEvents::policeWrecked.add([this] { mSummary.policeWrecked += mIsRunGoing ? 1 : 0; });
    mEndedId = RunEvents::runEnded.add([this] { endRun(); });
}

// The events are static and outlive this object, and the handlers capture this, so a handler left
// behind would be called on a destroyed object.
void RunSummaryScript::onDestroy() {
    RunEvents::runStarted.remove(mStartedId);
    RunEvents::carTouched.remove(mTouchedId);
    RunEvents::lifeLost.remove(mLostId);
    RunEvents::policeWrecked.remove(mWreckedId);
    RunEvents::runEnded.remove(mEndedId);
}

void RunSummaryScript::startRun(GameState pMode) {
    mSummary = RunSummary();
    mSummary.seed = Assets::Scripts::CUtility::Util::CRandomUtil::getSeed();
    mSummary.mode = pMode;
    mTaken.clear();
    mPassing.clear();
    mFinalHitFrame.reset();
    mIsRunGoing = true;
}

bool RunSummaryScript::countOnce(const engine::SceneNode& pNode) {
    // Emptied references go first, so the list does not keep growing with nodes that are gone.
    std::erase_if(mTaken, [](const engine::Ref<engine::SceneNode>& pTaken) { return !pTaken; });
    const bool counted =
        std::any_of(mTaken.begin(), mTaken.end(),
                    [&](const engine::Ref<engine::SceneNode>& pTaken) { return pTaken.get() == &pNode; });
    if (!counted) {
        mTaken.emplace_back(const_cast<engine::SceneNode*>(&pNode));
    }
    return counted;
}

RunSummaryScript::Passing* RunSummaryScript::passing(const engine::SceneNode& pNode) {
    for (Passing& p : mPassing) {
        if (p.node.get() == &pNode) {
            return &p;
        }
    }
    return nullptr;
}

void RunSummaryScript::touched(const engine::SceneNode& pNode) {
    if (!mIsRunGoing) {
        return;
    }
    if (isHazard(pNode)) {
        if (Passing* p = passing(pNode)) {
            p->touched = true;
        } else {
            // A hazard touched before the search has seen it is entered as touched already, so the
            // search does not add it afresh and its leaving counts nothing.
            mPassing.push_back(
                {engine::Ref<engine::SceneNode>(const_cast<engine::SceneNode*>(&pNode)), true});
        }
    } else if (pNode.tag() == "Point" && !countOnce(pNode)) {
        // countOnce records the node as it checks, so a second contact with the same coin adds
        // nothing.
        ++mSummary.coins;
    } else if (isItem(pNode.tag()) && !countOnce(pNode)) {
        ++mSummary.items;
    }
}

void RunSummaryScript::onUpdate() {
    if (mIsRunGoing) {
        mSummary.seconds += engine::Time::deltaTime();
    }
}

void RunSummaryScript::onLateUpdate() {
    const Plane* car = Plane::instance.get();
    if (!mIsRunGoing || car == nullptr || car->getLifeCount() <= 0) {
        mPassing.clear();
        return;
    }
    const engine::Vector3 at = car->transform().position();
    // The predicate also does the counting, once for each untouched entry it removes. A hazard
    // that comes to 2.9 is entered, stays at 3.2 and leaves at 3.6 as one close call; the gap
    // between the two distances keeps one hovering near 3 from being counted again and again.
    std::erase_if(mPassing, [&](const Passing& pPassing) {
        const engine::SceneNode* node = pPassing.node.get();
        const bool passed = node == nullptr || !node->activeInHierarchy() ||
                            groundDistance(node->transform().position(), at) > kPassedDistance;
        if (passed && !pPassing.touched) {
            ++mSummary.closeCalls;
        }
        return passed;
    });
    const engine::Scene* scene = engine::SceneManager::activeScene();
    // Only the scene's root nodes are looked at; a hazard placed below a parent is not found here.
    for (std::size_t i = 0; scene != nullptr && i < scene->rootCount(); ++i) {
        engine::SceneNode* node = scene->root(i);
        // The distance first: it rules out nearly every node at the cost of a few multiplications.
        if (groundDistance(node->transform().position(), at) < kCloseCallDistance &&
            node->activeInHierarchy() && isHazard(*node) && passing(*node) == nullptr) {
            mPassing.push_back({engine::Ref<engine::SceneNode>(node), false});
        }
    }
}

void RunSummaryScript::endRun() {
    // A second end event for the same run is ignored, so its summary goes out at most once.
    if (!mIsRunGoing) {
        return;
    }
    mIsRunGoing = false;
    mHasEndedRun = true;
    mPassing.clear();
    if (const ScoreHandler* score = ScoreHandler::instance.get()) {
        mSummary.score = score->score;
    }
    if (const InGameGUI* display = InGameGUI::instance.get()) {
        mSummary.stage = display->mLevelData.getLevelString();
    }
    if (!engine::InputRecorder::isReplaying()) {
        RunEvents::summaryReady.invoke(mSummary);
    }
}

}  // namespace Assets::Scripts::AView::Review
