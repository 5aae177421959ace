/*
 * Ties an object's life to its slot in the ObjectTable and forwards destruction, scene persistence
 * and instantiation to the current runtime's world. The instantiate overloads reduce to two
 * helpers, one for prefabs and one for live nodes, each taking a Placement that says how to
 * position the result. Destroy requests for null or dead objects, or without a current runtime, do
 * nothing, while a failed instantiation logs an error and gives null.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Gives null for a component that is not attached, which makes destroying it a no-op.
// Runtime::current() is dereferenced unchecked, so callers test it first.
World* worldOf(Object* object) {
    if (dynamic_cast<SceneNode*>(object) != nullptr) {
        return &Runtime::current()->world();
    }
    if (auto* component = dynamic_cast<Component*>(object); component != nullptr && component->isAttached()) {
        return &Runtime::current()->world();
    }
    return nullptr;
}

World* currentWorld() {
    Runtime* r = Runtime::current();
    if (r == nullptr) {
        Debug::logError("No runtime is current");
        return nullptr;
    }
    return &r->world();
}

// Takes a pointer so that an empty shared_ptr from the overloads below ends in the null check
// here.
SceneNode* instantiateWith(const Prefab* prefab, const World::Placement& placement) {
    if (prefab == nullptr) {
        Debug::logError("The prefab you want to instantiate is null");
        return nullptr;
    }
    World* world = currentWorld();
    return world != nullptr ? world->instantiate(*prefab, placement) : nullptr;
}

SceneNode* cloneWith(const SceneNode* original, const World::Placement& placement) {
    if (original == nullptr || !original->isAlive()) {
        Debug::logError("The node you want to instantiate is null");
        return nullptr;
    }
    World* world = currentWorld();
    return world != nullptr ? world->clone(*original, placement) : nullptr;
}

// Position and rotation stay at their defaults here; the mode tells the world where to take the
// placement from.
World::Placement underParent(SceneNode* parent) {
    World::Placement p;
    p.mode = parent != nullptr ? World::Placement::Mode::Parent : World::Placement::Mode::Template;
    p.parent = parent;
    return p;
}

// The mode stays World even with a parent, so the position and rotation are not local to it.
World::Placement atWorld(const Vector3& position, const Quaternion& rotation, SceneNode* parent) {
    World::Placement p;
    p.mode = World::Placement::Mode::World;
    p.parent = parent;
    p.position = position;
    p.rotation = rotation;
    return p;
}

}  // namespace

Object::Object() : mHandle(ObjectTable::allocate(this)) {}

// The copy takes neither the source's handle nor its destroy request, so Refs to the source never
// resolve to the copy.
Object::Object(const Object& /*other*/) : mHandle(ObjectTable::allocate(this)) {}

Object::~Object() {
    ObjectTable::release(mHandle);
}

// Makes isAlive false while the memory remains. mHandle keeps its old value, and the destructor's
// second release is ignored because the slot's generation has moved on.
void Object::releaseHandle() {
    ObjectTable::release(mHandle);
}

void Object::destroy(Object* object, float delaySeconds) {
    // isAlive reads the object's own handle, so the pointer must still refer to memory that has
    // not been freed.
    if (object == nullptr || Runtime::current() == nullptr || !object->isAlive()) {
        return;
    }
    if (World* world = worldOf(object)) {
        world->destroy(*object, delaySeconds);
    }
}

void Object::destroyImmediate(Object* object) {
    if (object == nullptr || Runtime::current() == nullptr || !object->isAlive()) {
        return;
    }
    if (World* world = worldOf(object)) {
        world->destroyImmediate(*object);
    }
}

void Object::dontDestroyOnLoad(Object* object) {
    if (object == nullptr || Runtime::current() == nullptr || !object->isAlive()) {
        return;
    }
    SceneNode* node = dynamic_cast<SceneNode*>(object);
    // A component stands for its node; an unattached one has none, so the call does nothing.
    if (node == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object);
            component != nullptr && component->isAttached()) {
            node = &component->node();
        }
    }
    if (node != nullptr) {
        Runtime::current()->world().dontDestroyOnLoad(*node);
    }
}

SceneNode* Object::instantiate(const Prefab& prefab, SceneNode* parent) {
    return instantiateWith(&prefab, underParent(parent));
}

SceneNode* Object::instantiate(const std::shared_ptr<const Prefab>& prefab, SceneNode* parent) {
    return instantiateWith(prefab.get(), underParent(parent));
}

SceneNode* Object::instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               SceneNode* parent) {
    return instantiateWith(&prefab, atWorld(position, rotation, parent));
}

SceneNode* Object::instantiate(const std::shared_ptr<const Prefab>& prefab, const Vector3& position,
                               const Quaternion& rotation, SceneNode* parent) {
    return instantiateWith(prefab.get(), atWorld(position, rotation, parent));
}

SceneNode* Object::instantiate(const SceneNode* original, SceneNode* parent) {
    return cloneWith(original, underParent(parent));
}

SceneNode* Object::instantiate(const SceneNode* original, const Vector3& position, const Quaternion& rotation,
                               SceneNode* parent) {
    return cloneWith(original, atWorld(position, rotation, parent));
}

}  // namespace engine
