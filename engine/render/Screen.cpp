/*
 * Holds the screen size and density as a service of the current runtime, behind static calls.
 * Reads never create the service and report the defaults while it is missing; the setters create
 * it on their first accepted value. An atomic pointer remembers the last state found, and is used
 * only when that state belongs to the runtime asked about.
 */
#include "engine/render/Screen.h"

#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// The screen of one runtime, kept as its service.
struct ScreenState {
    explicit ScreenState(const Runtime& owner) : runtime(&owner) {}
    ~ScreenState();
    ScreenState(const ScreenState&) = delete;
    ScreenState& operator=(const ScreenState&) = delete;

    const Runtime* runtime;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
};

// The state found last, so that the many reads of a frame (every rectangle of the interface) do not
// search the runtime's services; it forgets the state as that goes with its runtime.
std::atomic<ScreenState*> sFound{nullptr};

// Clears the shortcut only if it still points here, so the destruction of one runtime's state does
// not drop another's.
ScreenState::~ScreenState() {
    ScreenState* self = this;
    sFound.compare_exchange_strong(self, nullptr);
}

ScreenState* findState(Runtime* runtime) {
    if (runtime == nullptr) {
        return nullptr;
    }
    ScreenState* s = sFound.load(std::memory_order_acquire);
    // The current runtime may have changed since the last call; comparing the owner sends such a
    // call to the service search.
    if (s != nullptr && s->runtime == runtime) {
        return s;
    }
    s = runtime->service<ScreenState>();
    // A missing state is not remembered, so one made later is found by the next call.
    if (s != nullptr) {
        sFound.store(s, std::memory_order_release);
    }
    return s;
}

const ScreenState* findState() {
    return findState(Runtime::current());
}

ScreenState* state() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        return nullptr;
    }
    if (ScreenState* s = findState(runtime)) {
        return s;
    }
    return &runtime->emplaceService<ScreenState>(*runtime);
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
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // refused too; infinity needs the second test.
    if (!(pDpi > 0.0f) || !std::isfinite(pDpi)) {
        Debug::logError("Screen.setDpi: refused a density that is not positive");
        return;
    }
    if (ScreenState* s = state()) {
        s->dpi = pDpi;
    }
}

}  // namespace engine
