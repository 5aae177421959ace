#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::UUtility::test {

// A component with no behaviour, to find nodes by.
struct Marker : engine::Component {};

}  // namespace Assets::Scripts::UUtility::test
