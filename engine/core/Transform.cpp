/*
 * Keeps a node's local position, rotation and scale as the source of truth and derives the world
 * values from them on demand. Local setters store a value and call markDirty(); world getters call
 * updateWorld(), which refreshes stale ancestors first. World setters convert their input through
 * the parent's world frame and then store local values, so all changes end in markDirty().
 * Hierarchy calls are passed on to the SceneNode, which holds the parent and child links.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneNode.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// A zero divisor gives 0 instead of infinity or not-a-number, so a parent flattened on one axis
// can still be converted through.
float safeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

Vector3 divide(const Vector3& v, const Vector3& by) {
    return {safeDivide(v.x, by.x), safeDivide(v.y, by.y), safeDivide(v.z, by.z)};
}
}  // namespace

Transform* Transform::parent() const {
    SceneNode* p = mNode->parent();
    return p != nullptr ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    mNode->setParent(parent != nullptr ? &parent->node() : nullptr, worldPositionStays);
}

Transform& Transform::root() const {
    return mNode->root().transform();
}

std::size_t Transform::childCount() const {
    return mNode->childCount();
}

Transform* Transform::child(std::size_t index) const {
    SceneNode* c = mNode->child(index);
    return c != nullptr ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    SceneNode* n = mNode->findChild(path);
    return n != nullptr ? &n->transform() : nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    return mNode->isChildOf(ancestor.node());
}

int Transform::siblingIndex() const {
    return mNode->siblingIndex();
}

void Transform::setSiblingIndex(int index) {
    mNode->setSiblingIndex(index);
}

void Transform::setAsFirstSibling() {
    mNode->setSiblingIndex(0);
}

void Transform::setAsLastSibling() {
    // An index far past the end, which World::setSiblingIndex clamps to the last place.
    mNode->setSiblingIndex(1 << 30);
}

// A dirty node has only dirty descendants (a clean one has clean ancestors), so the walk stops at
// the first node already dirty, and at a clean node whose children are all dirty.
void Transform::markDirty() {
    // Set before the early return, so a change is recorded even when the node is already dirty.
    mHasChanged = true;
    if (mDirty) {
        return;
    }
    mDirty = true;
    if (mWatched) {
        // Cleared before the call, so a watch asked for inside the callback is kept. mDirty is
        // already set, so a watcher that reads the world values gets the new ones.
        mWatched = false;
        if (TransformWatcher* watcher = mNode->mWorld->transformWatcher()) {
            watcher->worldFrameChanged(*mNode);
        }
    }
    if (mChildrenDirty) {
        return;
    }
    // Set first: a child made clean again while the others are marked (by a watcher) clears it.
    mChildrenDirty = true;
    for (std::size_t i = 0; i < mNode->childCount(); ++i) {
        mNode->child(i)->transform().markDirty();
    }
}

void Transform::setHasChanged(bool changed) {
    mHasChanged = changed;
    if (!changed) {
        if (const SceneNode* p = mNode->parent()) {
            // The parent's flag promises that its children are all marked changed, which no longer
            // holds for this one. Left set, it would make markDirty() on a clean parent skip this
            // child.
            p->transform().mChildrenDirty = false;
        }
    }
}

void Transform::updateWorld() const {
    if (!mDirty) {
        return;
    }
    const SceneNode* p = mNode->parent();
    if (p == nullptr) {
        mWorldPosition = mLocalPosition;
        mWorldRotation = mLocalRotation;
        mWorldScale = mLocalScale;
    } else {
        const Transform& pt = p->transform();
        // Recursion ends at the root or the first clean ancestor, which keeps the rule that a
        // clean node has clean ancestors. This child is about to become clean, so the parent's
        // mChildrenDirty must go too.
        pt.updateWorld();
        pt.mChildrenDirty = false;
        mWorldRotation = Quaternion::normalize(pt.mWorldRotation * mLocalRotation);
        mWorldScale = Vector3::scale(pt.mWorldScale, mLocalScale);
        // With an unrotated parent at (10, 0, 0) and scale 2, local (1, 0, 0) becomes world (12,
        // 0, 0).
        mWorldPosition =
            pt.mWorldPosition + pt.mWorldRotation * Vector3::scale(pt.mWorldScale, mLocalPosition);
    }
    mDirty = false;
    ++mWorldVersion;
}

void Transform::setLocalPosition(const Vector3& position) {
    mLocalPosition = position;
    markDirty();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    mLocalRotation = Quaternion::normalize(rotation);
    markDirty();
}

void Transform::setLocalScale(const Vector3& scale) {
    mLocalScale = scale;
    markDirty();
}

Vector3 Transform::position() const {
    updateWorld();
    return mWorldPosition;
}

Quaternion Transform::rotation() const {
    updateWorld();
    return mWorldRotation;
}

Vector3 Transform::lossyScale() const {
    updateWorld();
    return mWorldScale;
}

void Transform::setPosition(const Vector3& position) {
    const Transform* p = parent();
    // The node's own scale and rotation play no part: a local position is measured in the parent's
    // frame.
    setLocalPosition(p != nullptr ? p->inverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    setLocalRotation(p != nullptr ? Quaternion::inverse(p->rotation()) * rotation : rotation);
}

void Transform::setPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    setRotation(rotation);
    setPosition(position);
}

void Transform::setWorld(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Transform* p = parent();
    // Writes the three local values before the single markDirty(), so a watcher never sees a
    // half-changed frame. World scale 6 under a parent of scale 2 is stored as 3.
    if (p == nullptr) {
        mLocalPosition = position;
        mLocalRotation = rotation;
        mLocalScale = scale;
    } else {
        mLocalPosition = p->inverseTransformPoint(position);
        mLocalRotation = Quaternion::normalize(Quaternion::inverse(p->rotation()) * rotation);
        mLocalScale = divide(scale, p->lossyScale());
    }
    markDirty();
}

void Transform::setForward(const Vector3& direction) {
    setRotation(Quaternion::lookRotation(direction));
}

void Transform::setRight(const Vector3& direction) {
    // The turn starts from the world's right axis, not from the present rotation, so any earlier
    // roll about the direction is lost.
    setRotation(Quaternion::fromToRotation(Vector3::right(), direction));
}

void Transform::setUp(const Vector3& direction) {
    setRotation(Quaternion::fromToRotation(Vector3::up(), direction));
}

void Transform::translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        setPosition(position() + translation);
    } else {
        setPosition(position() + transformDirection(translation));
    }
}

void Transform::translate(const Vector3& translation, const Transform* relativeTo) {
    setPosition(position() +
                (relativeTo != nullptr ? relativeTo->transformDirection(translation) : translation));
}

void Transform::rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the node's own axes; the world case multiplies on
        // the left, and does so with the world rotation.
        setLocalRotation(mLocalRotation * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        setLocalRotation(mLocalRotation * Quaternion::angleAxis(angle, axis));
    } else {
        setRotation(Quaternion::angleAxis(angle, axis) * rotation());
    }
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion turn = Quaternion::angleAxis(angle, axis);
    // Turns the offset from the point: a node at (3, 0, 0) turned 180 degrees about y around (1,
    // 0, 0) lands at (-1, 0, 0).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    setRotation(Quaternion::lookRotation(direction, worldUp));
}

void Transform::lookAt(const Transform& target, const Vector3& worldUp) {
    lookAt(target.position(), worldUp);
}

Vector3 Transform::transformPoint(const Vector3& point) const {
    updateWorld();
    return mWorldPosition + mWorldRotation * Vector3::scale(mWorldScale, point);
}

Vector3 Transform::inverseTransformPoint(const Vector3& point) const {
    updateWorld();
    // Undoes transformPoint() in reverse order: position, rotation, then scale. An axis with world
    // scale 0 comes back as 0.
    return divide(Quaternion::inverse(mWorldRotation) * (point - mWorldPosition), mWorldScale);
}

Vector3 Transform::inverseTransformDirection(const Vector3& direction) const {
    return Quaternion::inverse(rotation()) * direction;
}

Vector3 Transform::transformVector(const Vector3& vector) const {
    updateWorld();
    return mWorldRotation * Vector3::scale(mWorldScale, vector);
}

Vector3 Transform::inverseTransformVector(const Vector3& vector) const {
    updateWorld();
    return divide(Quaternion::inverse(mWorldRotation) * vector, mWorldScale);
}

}  // namespace engine
