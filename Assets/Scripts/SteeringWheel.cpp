/*
 * Turns touches on a picture into a steering angle. onStart finds the picture and its rectangle,
 * hooks the pointer events and computes the screen centre from which pointer angles are measured.
 * A press records the pointer's angle, each drag adds the change since the last event to
 * wheelAngle, and a release takes off whole turns. onUpdate winds a released wheel back to 0 and
 * draws the angle, while skid drives the same wheelAngle through a tween.
 */
#include "Assets/Scripts/SteeringWheel.h"

#include <cmath>

#include "Assets/Scripts/CUtility/Util/CRandomUtil.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using Assets::Scripts::CUtility::Util::CRandomUtil;

namespace {

constexpr float kSkidMin = 270.0f;
constexpr float kSkidMax = 335.0f;
constexpr float kFullTurn = 360.0f;

}  // namespace

// The hold, the previous pointer angle, the centre and the tween start fresh in a clone; its own
// onStart finds the rectangle and centre.
SteeringWheel::SteeringWheel(const SteeringWheel& other)
    : engine::Behaviour(other),
      UI_Element(other.UI_Element),
      wheelReleasedSpeed(other.wheelReleasedSpeed),
      wheelAngle(other.wheelAngle) {}

void SteeringWheel::remapReferences(const engine::CloneMap& map) {
    map.remap(UI_Element);
    map.remap(rectT);
}

void SteeringWheel::onCreate() {
    instance = this;
}

void SteeringWheel::onStart() {
    if (!UI_Element) {
        UI_Element = getComponent<engine::Graphic>();
    }
    if (auto* picture = UI_Element.get()) {
        rectT = picture->rectTransform();
    }
    if (!rectT) {
        engine::Debug::logWarning("SteeringWheel: no picture to steer with");
        return;
    }
    InitEventsSystem();
    computeCenterPoint();
}

void SteeringWheel::InitEventsSystem() {
    auto* picture = UI_Element.get();
    if (picture == nullptr) {
        return;
    }
    engine::SceneNode& pictureNode = picture->node();
    auto* trigger = pictureNode.getComponent<engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = pictureNode.addComponent<engine::EventTrigger>();
    }
    // The handlers capture a reference instead of this, so an event that arrives after the wheel
    // is gone does nothing.
    engine::Ref<SteeringWheel> self(this);
    trigger->addListener(engine::EventTriggerType::PointerDown, [self](const engine::PointerEventData& e) {
        if (auto* wheel = self.get()) {
            wheel->PressEvent(e);
        }
    });
    trigger->addListener(engine::EventTriggerType::Drag, [self](const engine::PointerEventData& e) {
        if (auto* wheel = self.get()) {
            wheel->DragEvent(e);
        }
    });
    trigger->addListener(engine::EventTriggerType::PointerUp, [self](const engine::PointerEventData& e) {
        if (auto* wheel = self.get()) {
            wheel->ReleaseEvent(e);
        }
    });
}

void SteeringWheel::computeCenterPoint() {
    // The corners are screen points already: every canvas is a screen-space overlay.
    const auto corners = rectT->getWorldCorners();
    const engine::Vector2 bottomLeft(corners[0].x, corners[0].y);
    const engine::Vector2 topRight(corners[2].x, corners[2].y);
    centerPoint = engine::Vector2(bottomLeft.x + (topRight.x - bottomLeft.x) / 2.0f,
                                  bottomLeft.y + (topRight.y - bottomLeft.y) / 2.0f);
}

float SteeringWheel::pointerAngle(engine::Vector2 pPosition) const {
    const engine::Vector2 up(0.0f, 1.0f);
    const engine::Vector2 to(pPosition.x - centerPoint.x, pPosition.y - centerPoint.y);
    const double lengths = static_cast<double>(up.magnitude()) * static_cast<double>(to.magnitude());
    // A pointer on the centre has no direction, and the division below would be by zero.
    if (lengths < 1e-15) {
        return 0.0f;
    }
    double cosine = (static_cast<double>(up.x) * to.x + static_cast<double>(up.y) * to.y) / lengths;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
    // From 0 to 180 on either side: straight left and straight right both give 90, so DragEvent
    // has to look at the side itself.
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

void SteeringWheel::PressEvent(const engine::PointerEventData& eventData) {
    wheelBeingHeld = true;
    wheelPrevAngle = pointerAngle(eventData.position);
}

void SteeringWheel::DragEvent(const engine::PointerEventData& eventData) {
    const engine::Vector2 position = eventData.position;
    const float angle = pointerAngle(position);
    if (engine::Vector2::distance(position, centerPoint) > kDeadZone) {
        // Clockwise movement raises the unsigned angle on the right half and lowers it on the
        // left, hence the opposite signs. From 30 to 50 on the right adds 20, and so does 120 to
        // 100 on the left.
        if (position.x > centerPoint.x) {
            wheelAngle += angle - wheelPrevAngle;
        } else {
            wheelAngle -= angle - wheelPrevAngle;
        }
    }
    // Also updated inside the dead zone, so that leaving it does not add the whole change at once.
    wheelPrevAngle = angle;
}

void SteeringWheel::ReleaseEvent(const engine::PointerEventData& eventData) {
    // Counts the movement up to the release point before letting go.
    DragEvent(eventData);
    wheelBeingHeld = false;
    // Leaves less than one turn to unwind and keeps the sign: 800 becomes 440, then 80.
    while (wheelAngle >= kFullTurn) {
        wheelAngle -= kFullTurn;
    }
    while (wheelAngle <= -kFullTurn) {
        wheelAngle += kFullTurn;
    }
}

void SteeringWheel::onUpdate() {
    if (!wheelBeingHeld && std::fabs(wheelAngle) >= engine::Mathf::epsilon * 8.0f) {
        const float step = wheelReleasedSpeed * engine::Time::deltaTime();
        // Stops at 0 instead of overshooting. At 200 degrees per second and 0.02 s a frame the
        // step is 4, so 10 goes to 6, 2, then 0.
        if (step > std::fabs(wheelAngle)) {
            wheelAngle = 0.0f;
        } else {
            wheelAngle += wheelAngle > 0.0f ? -step : step;
        }
    }
    if (auto* picture = UI_Element.get()) {
        picture->transform().setLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -wheelAngle));
    }
}

void SteeringWheel::skid(float pSeconds) {
    wheelBeingHeld = false;
    float target = wheelAngle + CRandomUtil::getFloat(kSkidMin, kSkidMax);
    // The draw is 0 to 99, so each direction is equally likely. The sum is negated, current angle
    // included: 10 plus a draw of 300 ends at 310 or -310.
    if (CRandomUtil::getInt(100) >= 50) {
        target = -target;
    }
    engine::Ref<SteeringWheel> self(this);
    mSkidTween = engine::Tween::to([self] { return self ? self->wheelAngle : 0.0f; },
                                   [self](float angle) {
                                       if (auto* wheel = self.get()) {
                                           wheel->wheelAngle = angle;
                                       }
                                   },
                                   target, pSeconds)
                     .setEase(engine::Ease::InOutFlash)
                     .setLink(*this);
}
