#pragma once

namespace engine {

// The frame a translation or rotation is given in: the node's own axes or the world's.
enum class Space {
    Self,
    World,
};

}  // namespace engine
