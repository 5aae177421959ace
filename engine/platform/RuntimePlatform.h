#pragma once

namespace engine {

// The platform the program runs on. This engine runs as a Linux desktop program; the other members
// let platform checks be written and tested.
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    Android,
    IPhonePlayer,
};

}  // namespace engine
