#pragma once

namespace engine {

class Runtime;

// What a platform backend does for the frame loop. The runtime calls, each frame: beginFrame (poll
// devices, feed input; gives the seconds since the previous frame), render after onLateUpdate and
// the render hooks, present after onGui. nowSeconds is the backend's monotonic clock.
class IBackend {
public:
    virtual ~IBackend() = default;

    // Once, when the runtime is current.
    virtual void attach(Runtime& runtime) { (void)runtime; }
    virtual double beginFrame(Runtime& runtime) = 0;
    virtual void render(Runtime& runtime) { (void)runtime; }
    virtual void present(Runtime& runtime) { (void)runtime; }
    virtual double nowSeconds() const = 0;
    // A request to end run() (the window was closed).
    virtual bool quitRequested() const { return false; }
    // Once, before the runtime goes.
    virtual void detach(Runtime& runtime) { (void)runtime; }
};

}  // namespace engine
