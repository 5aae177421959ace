#include "engine/render/Screen.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The screen of one runtime, kept as its service.
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

const ScreenState* findState() {
    Runtime* runtime = Runtime::current();
    return runtime != nullptr ? runtime->service<ScreenState>() : nullptr;
}

ScreenState* state() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (auto* s = runtime->service<ScreenState>()) {
        return s;
    }
    return &runtime->emplaceService<ScreenState>();
}

}  // namespace

int Screen::width() {
    const ScreenState* s = findState();
    return s != nullptr ? s->width : kDefaultWidth;
}

int Screen::height() {
    const ScreenState* s = findState();
    return s != nullptr ? s->height : kDefaultHeight;
}

float Screen::dpi() {
    const ScreenState* s = findState();
    return s != nullptr ? s->dpi : kDefaultDpi;
}

void Screen::setResolution(int pWidth, int pHeight) {
    if (pWidth < 1 || pHeight < 1) {
        Debug::logError("Screen.setResolution: refused " + std::to_string(pWidth) + " x " +
                        std::to_string(pHeight));
        return;
    }
    if (ScreenState* s = state()) {
        s->width = pWidth;
        s->height = pHeight;
    }
}

void Screen::setDpi(float pDpi) {
    if (!(pDpi > 0.0f) || !std::isfinite(pDpi)) {
        Debug::logError("Screen.setDpi: refused a density that is not positive");
        return;
    }
    if (ScreenState* s = state()) {
        s->dpi = pDpi;
    }
}

}  // namespace engine
