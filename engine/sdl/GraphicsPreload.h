#pragma once

#include <thread>

namespace engine {

// Loads the OpenGL libraries on a helper thread (libGL, Mesa's GLX library and its DRI driver, where
// they are installed) while the main thread opens the display, so that making the renderer finds
// them loaded and relocated. The libraries stay loaded for the life of the process; any that is
// missing is passed over.
class GraphicsPreload {
public:
    GraphicsPreload() = default;
    ~GraphicsPreload() { wait(); }
    GraphicsPreload(const GraphicsPreload&) = delete;
    GraphicsPreload& operator=(const GraphicsPreload&) = delete;

    // Starts the loading, once.
    void start();
    // Returns once the loading started has ended.
    void wait();

private:
    std::thread mThread;
    bool mStarted = false;
};

}  // namespace engine
