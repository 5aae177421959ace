#pragma once

namespace engine {

// The platform a runtime drives. Headless draws nothing, plays nothing, takes input from the test
// and advances time by a fixed frame time; SDL opens a window and reads the real devices.
enum class Backend {
    Headless,
    SDL,
};

}  // namespace engine
