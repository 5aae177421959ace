/*
 * Plays the game by feeding key and finger events into the input state, as a player's device
 * would. Each frame onUpdate picks one job: lift the finger of the last tap, close a tutorial or
 * pause screen, steer the car, or press the button that starts the next run. Steering adds up
 * pushes from threats and pulls from pickups into a wanted heading and holds the arrow key that
 * turns the car towards it. The held key and the pending press are remembered between frames so
 * that the matching up event can be sent later.
 */
#include "Assets/Scripts/AView/Autoplay/AutoplayBot.h"

#include <array>
#include <cmath>
#include <string_view>

#include "Assets/GameEngine/Plane.h"
#include "Assets/Scripts/VeltraBaseProject/GUIScripts/GUIManager.h"
#include "Assets/Scripts/VeltraBaseProject/VeltraGameManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::AView::Autoplay {

namespace {

constexpr float kDegrees = 57.2957795f;
// Frames of a wandering turn to one side, and of driving straight between.
constexpr int kWanderTurnFrames = 40;
constexpr int kWanderStraightFrames = 90;

void feed(const engine::InputEvent& pEvent) {
    if (engine::InputState* input = engine::InputState::instance()) {
        input->feed(pEvent);
    }
}

bool isThreat(std::string_view pTag) {
    return pTag == "Police" || pTag == "Missile" || pTag == "Bomb" || pTag == "FallBomb" ||
           pTag == "Bullet" || pTag == "Laser" || pTag == "Tank" || pTag == "Boss";
}

// Searches depth first, a child's whole subtree before the next sibling, so with duplicate names
// the first in that order wins.
const engine::SceneNode* findBelow(const engine::SceneNode& pNode, std::string_view pName) {
    for (std::size_t i = 0; i < pNode.childCount(); ++i) {
        const engine::SceneNode* child = pNode.child(i);
        if (child->name() == pName) {
            return child;
        }
        if (const engine::SceneNode* found = findBelow(*child, pName)) {
            return found;
        }
    }
    return nullptr;
}

// The button named pName below the screen, while the screen shows and it can be pressed.
const engine::Button* shownButton(const engine::Ref<engine::SceneNode>& pScreen, std::string_view pName) {
    const engine::SceneNode* screen = pScreen.get();
    const engine::SceneNode* node =
        screen != nullptr && screen->activeInHierarchy() ? findBelow(*screen, pName) : nullptr;
    const auto* button = node != nullptr ? node->getComponent<engine::Button>() : nullptr;
    return button != nullptr && button->isActiveAndEnabled() && button->interactable() ? button : nullptr;
}

}  // namespace

// Without this the last arrow key would stay down in the input state after the bot stops.
void AutoplayBot::onDisable() {
    holdKey(engine::KeyCode::None);
}

// Sends events only when the key changes, the old key's release before the new key's press, so the
// bot never holds two keys down. KeyCode::None means no key.
void AutoplayBot::holdKey(engine::KeyCode pKey) {
    if (pKey == mHeld) {
        return;
    }
    if (mHeld != engine::KeyCode::None) {
        feed({engine::InputEvent::Type::KeyUp, mHeld});
    }
    if (pKey != engine::KeyCode::None) {
        feed({engine::InputEvent::Type::KeyDown, pKey});
    }
    mHeld = pKey;
}

// Needs a call every frame while a button shows: the time adds up only for the same button and
// starts again when another one, or null, is passed. Unscaled time lets the wait run out even on a
// screen that stops the game clock.
void AutoplayBot::clickWhenShown(const engine::Button* pButton) {
    if (pButton != mWaitingOn) {
        mWaitingOn = pButton;
        mShownSeconds = 0.0f;
    }
    if (pButton == nullptr) {
        return;
    }
    mShownSeconds += engine::Time::unscaledDeltaTime();
    if (mShownSeconds < kScreenWaitSeconds) {
        return;
    }
    const auto* rect = pButton->getComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const std::array<engine::Vector3, 4> c = rect->getWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the middle: x of 100 and 300
    // gives a press at 200.
    mPressX = (c[0].x + c[2].x) * 0.5f;
    mPressY = (c[0].y + c[2].y) * 0.5f;
    feed({engine::InputEvent::Type::FingerDown, engine::KeyCode::None, 0, mPressX, mPressY});
    mIsPressing = true;
    mWaitingOn = nullptr;
}

void AutoplayBot::onUpdate() {
    if (engine::InputRecorder::isReplaying()) {
        // A replay plays the recorded inputs; a press now would hurry it.
        return;
    }
    // Handled before any screen is looked at, so the finger lifts even if the press closed the
    // screen it landed on.
    if (mIsPressing) {
        // The finger lifts on the next frame, as a tap.
        feed({engine::InputEvent::Type::FingerUp, engine::KeyCode::None, 0, mPressX, mPressY});
        mIsPressing = false;
        return;
    }
    const GUIManager* screens = GUIManager::instance.get();
    const VeltraGameManager* game = VeltraGameManager::instance.get();
    if (screens == nullptr || game == nullptr) {
        return;
    }
    // steer and wantedHeading use Plane::instance without a check, so this test has to stay ahead
    // of them. A time scale of zero counts as not driving.
    const bool isDriving = (game->gameState == GameState::game || game->gameState == GameState::bossmode) &&
                           Plane::instance && engine::Time::timeScale() > 0.0f;
    if (const engine::Button* close = shownButton(screens->tutorialGUI, "ButtonClose")) {
        holdKey(engine::KeyCode::None);
        clickWhenShown(close);
    } else if (const engine::Button* resume = shownButton(screens->pauseGUI, "ButtonResume")) {
        // The bot never pauses; a run paused by the window losing its focus goes on as a player would.
        holdKey(engine::KeyCode::None);
        clickWhenShown(resume);
    } else if (isDriving) {
        clickWhenShown(nullptr);
        steer();
    } else {
        holdKey(engine::KeyCode::None);
        const engine::Button* button = shownButton(screens->gameOverGUI, "ButtonPlay");
        if (button == nullptr) {
            button = shownButton(screens->AllClearGUI, "ButtonPlay");
        }
        if (button == nullptr && game->gameState == GameState::menu) {
            button = shownButton(screens->mainMenuGUI, "StartButton");
        }
        clickWhenShown(button);
    }
}

engine::Vector3 AutoplayBot::wantedHeading(const engine::Vector3& pAt) const {
    engine::Vector3 away;
    engine::Vector3 toward;
    const engine::Scene* scene = engine::SceneManager::activeScene();
    for (std::size_t i = 0; scene != nullptr && i < scene->rootCount(); ++i) {
        const engine::SceneNode* node = scene->root(i);
        if (!node->activeInHierarchy()) {
            continue;
        }
        const engine::Vector3 at = node->transform().position();
        const float dx = at.x - pAt.x;
        const float dz = at.z - pAt.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        // Guards the divisions below and also leaves out the car itself, should it be among the
        // roots.
        if (distance < 0.01f) {
            continue;
        }
        const std::string& tag = node->tag();
        if (isThreat(tag) && distance < kThreatRadius) {
            // Nearer threats weigh more, with the square of their nearness.
            const float weight = 1.0f / (distance * distance * distance);
            // The offset times 1/d³ has length 1/d²: a threat 2 units away pushes with 0.25, one
            // 10 units away with 0.01.
            away.x -= dx * weight;
            away.z -= dz * weight;
        } else if (tag == "Banana" && distance < 4.0f) {
            const float weight = 0.3f / (distance * distance * distance);
            away.x -= dx * weight;
            away.z -= dz * weight;
        } else if ((tag == "Bonus" || tag == "Point") && distance < kPickupRadius) {
            const float weight = (tag == "Bonus" ? 0.05f : 0.02f) / (distance * distance);
            // The pull has length 0.05/d for a Bonus and 0.02/d for a Point, so a Bonus 5 units
            // away draws as much as a Point at 2, both 0.01.
            toward.x += dx * weight;
            toward.z += dz * weight;
        }
    }
    const float threat = std::sqrt(away.x * away.x + away.z * away.z);
    // Pickups only count while no threat is close.
    if (threat <= 0.004f) {
        // This is zero when no pickup is in range either, which steer takes as the sign to weave.
        // A lone threat drops to the 0.004 limit at about 15.8 units.
        return toward;
    }
    // Half away from the threats and half across their line, on the side nearer the car's heading: a
    // homing car that is only fled from catches up, one that is crossed overshoots.
    const engine::Vector3 forward = Plane::instance->transform().forward();
    // The push turned by a quarter. With away (0, 1) and the car facing (1, 0) in x and z, across
    // is first (-1, 0), points against the heading and is flipped to (1, 0); the result is (0.5,
    // 0.5).
    engine::Vector3 across(-away.z, 0.0f, away.x);
    if (across.x * forward.x + across.z * forward.z < 0.0f) {
        across = engine::Vector3(away.z, 0.0f, -away.x);
    }
    return engine::Vector3((away.x + across.x) * 0.5f, 0.0f, (away.z + across.z) * 0.5f);
}

void AutoplayBot::steer() {
    const engine::Transform& car = Plane::instance->transform();
    const engine::Vector3 at = car.position();
    const engine::Vector3 forward = car.forward();
    const engine::Vector3 wanted = wantedHeading(at);
    const float length = std::sqrt(wanted.x * wanted.x + wanted.z * wanted.z);
    if (length < 1e-6f) {
        // Nothing near: a slow weave, so that the field ahead keeps changing.
        if (--mWanderFrames <= 0) {
            const bool turning = mWanderKey == engine::KeyCode::None;
            mWanderFrames = turning ? kWanderTurnFrames : kWanderStraightFrames;
            mWanderKey = turning ? (engine::Time::frameCount() % 2 == 0 ? engine::KeyCode::LeftArrow
                                                                        : engine::KeyCode::RightArrow)
                                 : engine::KeyCode::None;
        }
        holdKey(mWanderKey);
        return;
    }
    // Turning right (a positive turn about the vertical axis) brings the heading towards the right.
    const float side = wanted.x * forward.z - wanted.z * forward.x;
    const float ahead = wanted.x * forward.x + wanted.z * forward.z;
    // A car facing (0, 1) with (1, 0) wanted has side 1 and ahead 0, which gives 90 degrees and
    // the right arrow. The length of wanted cancels out. Inside the dead band no key is held,
    // which keeps small errors from flipping between left and right.
    const float angle = std::atan2(side, ahead) * kDegrees;
    if (angle > kSteerDeadBand) {
        holdKey(engine::KeyCode::RightArrow);
    } else if (angle < -kSteerDeadBand) {
        holdKey(engine::KeyCode::LeftArrow);
    } else {
        holdKey(engine::KeyCode::None);
    }
}

}  // namespace Assets::Scripts::AView::Autoplay
