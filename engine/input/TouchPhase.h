#pragma once

namespace engine {

// The life of a finger on the screen: Began the frame it lands, Moved or Stationary while it stays,
// Ended (or Canceled) the frame it lifts.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
