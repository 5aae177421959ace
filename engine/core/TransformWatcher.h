#pragma once

namespace engine {

class SceneNode;

// Told by the World when the world frame of a watched transform is about to change (see
// Transform::watchWorldFrame): for caches kept from world frames that must hear of a change without
// looking at every transform each frame.
class TransformWatcher {
public:
    // The node's world frame (or one above it) changed; the watch is over.
    virtual void worldFrameChanged(SceneNode& node) = 0;

protected:
    TransformWatcher() = default;
    ~TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = default;
    TransformWatcher& operator=(const TransformWatcher&) = default;
};

}  // namespace engine
