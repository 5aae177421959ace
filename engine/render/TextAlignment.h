#pragma once

namespace engine {

// How the lines of a text line up with one another.
enum class TextAlignment { Left, Center, Right };

}  // namespace engine
