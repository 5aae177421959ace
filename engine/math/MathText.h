#pragma once

#include <string>

namespace engine::detail {

// Fixed-point text of a float in the invariant culture ("1.50", never "1,50"). A value that
// rounds to zero prints without a minus sign.
std::string formatFixed(float value, int decimals);

}  // namespace engine::detail
