#pragma once

#include <string>

namespace engine {

// The running program's build identifier (the linker's GNU build-id note, in hexadecimal): it
// changes with any change of the program's code. Empty when the program was linked without one.
std::string programBuildId();

}  // namespace engine
