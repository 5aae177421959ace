#include "Assets/Scripts/UUtility/Panel/UPanelPictures.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/picture/Canvas2D.h"
#include "engine/picture/Paint.h"
#include "engine/picture/Picture.h"
#include "engine/picture/Pictures.h"

namespace Assets::Scripts::UUtility::Panel {

using engine::Canvas2D;
using engine::Color;
using engine::Paint;
using engine::Picture;
using engine::Vector2;

namespace {

// The frame: an off-white card with a darker rim and a soft shadow below it; 12 pixels of room
// around it for the shadow.
Picture framePicture() {
    const int size = UPanelPictures::kFrameSize;
    Picture p(size, size);
    Canvas2D c(p);
    const float inset = 12.0f;
    const float side = static_cast<float>(size) - 2.0f * inset;
    c.setShadow(Vector2(0.0f, 5.0f), 8.0f, Color(0.0f, 0.0f, 0.0f, 0.55f));
    c.fillRoundedRect(inset, inset, side, side, 26.0f,
                      Paint::linear({0.0f, inset}, {0.0f, inset + side},
                                    {{0.0f, Color(1.0f, 1.0f, 1.0f)}, {1.0f, Color(0.90f, 0.92f, 0.96f)}}));
    c.clearShadow();
    c.strokeRoundedRect(inset + 1.5f, inset + 1.5f, side - 3.0f, side - 3.0f, 24.5f, 3.0f,
                        Color(0.20f, 0.26f, 0.40f, 0.85f));
    c.strokeRoundedRect(inset + 6.0f, inset + 6.0f, side - 12.0f, side - 12.0f, 20.0f, 1.5f,
                        Color(0.20f, 0.26f, 0.40f, 0.18f));
    return p;
}

// A rounded button in a vertical gradient from light to base, a darker rim, a soft light across
// its upper half and a drop shade under it.
Picture buttonPicture(const Color& light, const Color& base, const Color& rim) {
    const int w = UPanelPictures::kButtonWidth;
    const int h = UPanelPictures::kButtonHeight;
    Picture p(w, h);
    Canvas2D c(p);
    const float x = 4.0f;
    const float y = 3.0f;
    const float bw = static_cast<float>(w) - 8.0f;
    const float bh = static_cast<float>(h) - 10.0f;
    c.setShadow(Vector2(0.0f, 3.0f), 3.0f, Color(0.0f, 0.0f, 0.0f, 0.40f));
    c.fillRoundedRect(x, y, bw, bh, 20.0f,
                      Paint::linear({0.0f, y}, {0.0f, y + bh}, {{0.0f, light}, {1.0f, base}}));
    c.clearShadow();
    c.fillRoundedRect(
        x + 5.0f, y + 4.0f, bw - 10.0f, bh * 0.42f, 14.0f,
        Paint::linear({0.0f, y + 4.0f}, {0.0f, y + 4.0f + bh * 0.42f},
                      {{0.0f, Color(1.0f, 1.0f, 1.0f, 0.45f)}, {1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}}));
    c.strokeRoundedRect(x + 1.0f, y + 1.0f, bw - 2.0f, bh - 2.0f, 19.0f, 2.0f, rim);
    return p;
}

Picture buttonYesPicture() {
    return buttonPicture(Color(0.45f, 0.88f, 0.42f), Color(0.13f, 0.62f, 0.25f), Color(0.05f, 0.36f, 0.14f));
}

Picture buttonNoPicture() {
    return buttonPicture(Color(1.0f, 0.52f, 0.45f), Color(0.84f, 0.20f, 0.20f), Color(0.50f, 0.08f, 0.08f));
}

// A rounded card of translucent near-black with a faint light rim.
Picture toastPicture() {
    const int w = UPanelPictures::kToastWidth;
    const int h = UPanelPictures::kToastHeight;
    Picture p(w, h);
    Canvas2D c(p);
    const float inset = 4.0f;
    const float bw = static_cast<float>(w) - 2.0f * inset;
    const float bh = static_cast<float>(h) - 2.0f * inset;
    c.fillRoundedRect(inset, inset, bw, bh, 28.0f, Color(0.06f, 0.07f, 0.10f, 0.80f));
    c.strokeRoundedRect(inset + 1.0f, inset + 1.0f, bw - 2.0f, bh - 2.0f, 27.0f, 1.5f,
                        Color(1.0f, 1.0f, 1.0f, 0.22f));
    return p;
}

// The joystick's base: a dark translucent disc, a bright outer ring and a faint inner one.
Picture ringPicture() {
    const int size = UPanelPictures::kRingSize;
    Picture p(size, size);
    Canvas2D c(p);
    const Vector2 centre(static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f);
    const float r = static_cast<float>(size) * 0.5f - 6.0f;
    c.fillCircle(centre, r,
                 Paint::radial(
                     centre, r,
                     {{0.0f, Color(0.10f, 0.12f, 0.18f, 0.20f)}, {1.0f, Color(0.10f, 0.12f, 0.18f, 0.45f)}}));
    c.strokeCircle(centre, r - 3.0f, 6.0f, Color(1.0f, 1.0f, 1.0f, 0.70f));
    c.strokeCircle(centre, r * 0.55f, 2.0f, Color(1.0f, 1.0f, 1.0f, 0.22f));
    return p;
}

// The knob: a white ball shaded toward its lower edge, with a shadow and a thin rim.
Picture knobPicture() {
    const int size = UPanelPictures::kKnobSize;
    Picture p(size, size);
    Canvas2D c(p);
    const Vector2 centre(static_cast<float>(size) * 0.5f, static_cast<float>(size) * 0.5f - 3.0f);
    const float r = static_cast<float>(size) * 0.5f - 12.0f;
    c.setShadow(Vector2(0.0f, 5.0f), 6.0f, Color(0.0f, 0.0f, 0.0f, 0.45f));
    c.fillCircle(centre, r,
                 Paint::radial({centre.x - r * 0.3f, centre.y - r * 0.35f}, r * 1.4f,
                               {{0.0f, Color(1.0f, 1.0f, 1.0f)}, {1.0f, Color(0.70f, 0.74f, 0.82f)}}));
    c.clearShadow();
    c.strokeCircle(centre, r - 1.0f, 2.0f, Color(0.25f, 0.30f, 0.42f, 0.55f));
    return p;
}

}  // namespace

void UPanelPictures::registerPictures() {
    engine::Pictures::registerGenerator(kFrame, framePicture);
    engine::Pictures::registerGenerator(kButtonYes, buttonYesPicture);
    engine::Pictures::registerGenerator(kButtonNo, buttonNoPicture);
    engine::Pictures::registerGenerator(kToastBack, toastPicture);
    engine::Pictures::registerGenerator(kJoystickRing, ringPicture);
    engine::Pictures::registerGenerator(kJoystickKnob, knobPicture);
}

}  // namespace Assets::Scripts::UUtility::Panel
