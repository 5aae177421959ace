#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Space.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneNode;

// Position, rotation and scale of a node relative to its parent; the world values are derived
// through the parent chain and cached (a change marks the node and its subtree dirty). Angles are in
// degrees; euler angles follow Quaternion::euler (z, then x, then y). The world frame composes
// translation, rotation and per-axis scale without shear: the lossy scale is the product of the
// local scales.
class Transform {
public:
    explicit Transform(SceneNode& node) : mNode(&node) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneNode& node() const { return *mNode; }
    Transform* parent() const;
    // See SceneNode::setParent.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root() const;
    std::size_t childCount() const;
    Transform* child(std::size_t index) const;
    // The node reached by a path of direct-child names ("A/B"), inactive ones included.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling();
    void setAsLastSibling();

    const Vector3& localPosition() const { return mLocalPosition; }
    void setLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return mLocalRotation; }
    void setLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return mLocalScale; }
    void setLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const { return mLocalRotation.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(Quaternion::euler(degrees)); }

    Vector3 position() const;
    void setPosition(const Vector3& position);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    void setPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::euler(degrees)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the node so that its z (x, y) axis points along the direction.
    void setForward(const Vector3& direction);
    void setRight(const Vector3& direction);
    void setUp(const Vector3& direction);

    // Moves by translation given in the node's axes (Self: rotated, not scaled) or the world's.
    void translate(const Vector3& translation, Space relativeTo = Space::Self);
    void translate(float x, float y, float z, Space relativeTo = Space::Self) {
        translate(Vector3(x, y, z), relativeTo);
    }
    // Moves by translation given in another node's axes (the world's when null).
    void translate(const Vector3& translation, const Transform* relativeTo);
    // Turns by euler angles about the node's axes (Self) or the world's.
    void rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        rotate(Vector3(x, y, z), relativeTo);
    }
    void rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Turns about the world axis through point, moving the position along.
    void rotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Turns the forward axis toward the point; the up axis toward worldUp. Nothing for the own
    // position.
    void lookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // Local point to world point (scale, rotation, position) and back.
    Vector3 transformPoint(const Vector3& point) const;
    Vector3 inverseTransformPoint(const Vector3& point) const;
    // Local direction to world direction (rotation only) and back.
    Vector3 transformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 inverseTransformDirection(const Vector3& direction) const;
    // Local vector to world vector (rotation and scale) and back.
    Vector3 transformVector(const Vector3& vector) const;
    Vector3 inverseTransformVector(const Vector3& vector) const;

    // Set by every change of the local values; cleared by its reader.
    bool hasChanged() const { return mHasChanged; }
    void setHasChanged(bool changed);

    // Counts the times the world values were derived anew (after a change of this node or of one
    // above it); never 0. A cache of values derived from the world frame is current while this
    // stays the same.
    std::uint64_t worldVersion() const {
        if (mDirty) {
            updateWorld();
        }
        return mWorldVersion;
    }

    // Asks to hear of the next change of the world values: the World's transform watcher is told
    // once (TransformWatcher), when this node or one above it next changes.
    void watchWorldFrame() const {
        worldVersion();
        mWatched = true;
    }

private:
    friend class SceneNode;
    friend class World;

    // Marks this node's world values and its subtree's stale.
    void markDirty();
    void updateWorld() const;
    // The local values that put this node at the given world values under the current parent.
    void setWorld(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    SceneNode* mNode;
    Vector3 mLocalPosition;
    Quaternion mLocalRotation;
    Vector3 mLocalScale = Vector3::one();
    mutable Vector3 mWorldPosition;
    mutable Quaternion mWorldRotation;
    mutable Vector3 mWorldScale = Vector3::one();
    mutable std::uint64_t mWorldVersion = 0;
    mutable bool mDirty = true;
    // Every child is dirty and marked changed, so marking this node dirty again need not visit them
    // (a dirty node's descendants are all dirty). Cleared when a child's world values are derived
    // anew or its changed mark is cleared.
    mutable bool mChildrenDirty = false;
    mutable bool mWatched = false;
    bool mHasChanged = true;
};

}  // namespace engine
