/*
 * Implements tree queries and searches on nodes, and hands changes to the World. Activation,
 * reparenting, ordering and attaching components go through mWorld, while parent walks and child
 * lookups read the links directly. The static searches start from the current runtime's world,
 * take a list of nodes from collectNodes and filter it; without a runtime they return null or an
 * empty list.
 */
#include "engine/core/SceneNode.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {

World* currentWorld() {
    Runtime* r = Runtime::current();
    return r != nullptr ? &r->world() : nullptr;
}

// Splits at each slash and keeps empty parts: "A/B" gives "A" and "B", "A/" gives "A" and "". Even
// an empty path yields one part, so callers may use front(). The parts are views into path and
// must not outlive its text.
std::vector<std::string_view> splitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return parts;
}

// Follows the names below node through active direct children.
SceneNode* followActive(SceneNode* node, const std::vector<std::string_view>& parts, std::size_t from) {
    // With from equal to the number of parts the loop does not run and node itself is the answer,
    // as for a search by a single name.
    for (std::size_t i = from; i < parts.size() && node != nullptr; ++i) {
        SceneNode* next = nullptr;
        for (std::size_t c = 0; c < node->childCount(); ++c) {
            SceneNode* child = node->child(c);
            // The first active match is taken and not revisited: if two siblings share the name, a
            // path that continues only below the second is not found from here.
            if (child->activeInHierarchy() && child->name() == parts[i]) {
                next = child;
                break;
            }
        }
        node = next;
    }
    return node;
}

}  // namespace

SceneNode::SceneNode(World& world, std::string name)
    : mWorld(&world), mName(std::move(name)), mTransform(*this) {}

SceneNode::~SceneNode() = default;

SceneNode* SceneNode::create(std::string name, SceneNode* parent) {
    World* world = currentWorld();
    if (world == nullptr) {
        Debug::logError("SceneNode.create: no runtime is current");
        return nullptr;
    }
    return world->createNode(std::move(name), parent);
}

void SceneNode::setActive(bool active) {
    mWorld->setActive(*this, active);
}

void SceneNode::setParent(SceneNode* parent, bool worldPositionStays) {
    mWorld->setParent(*this, parent, worldPositionStays);
}

SceneNode& SceneNode::root() {
    SceneNode* n = this;
    while (n->mParent != nullptr) {
        n = n->mParent;
    }
    return *n;
}

const SceneNode& SceneNode::root() const {
    const SceneNode* n = this;
    while (n->mParent != nullptr) {
        n = n->mParent;
    }
    return *n;
}

Scene* SceneNode::scene() const {
    // mScene is kept on root nodes only, hence the walk to the top. A detached node has no scene.
    return mDetached ? nullptr : root().mScene;
}

bool SceneNode::isChildOf(const SceneNode& ancestor) const {
    // Starts at the parent, so a node is not a child of itself.
    for (const SceneNode* n = mParent; n != nullptr; n = n->mParent) {
        if (n == &ancestor) {
            return true;
        }
    }
    return false;
}

// Descends one level per name, comparing with direct children only and taking the first match
// without backtracking. Unlike find, it ignores the active flag, and a leading slash has no
// special meaning: it yields an empty first name.
SceneNode* SceneNode::findChild(std::string_view path) const {
    const SceneNode* node = this;
    for (std::string_view part : splitPath(path)) {
        const SceneNode* next = nullptr;
        for (const auto& c : node->mChildren) {
            if (c->mName == part) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
    }
    // The const comes only from the walking pointer; children are owned as mutable nodes, so
    // casting it away is legal.
    return node == this ? nullptr : const_cast<SceneNode*>(node);
}

int SceneNode::siblingIndex() const {
    // Siblings are the parent's children or, for a root, the scene's roots. A node with neither
    // reports 0, the same as a first sibling.
    const auto* list =
        mParent != nullptr ? &mParent->mChildren : (mScene != nullptr ? &mScene->mRoots : nullptr);
    if (list == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void SceneNode::setSiblingIndex(int index) {
    mWorld->setSiblingIndex(*this, index);
}

Component* SceneNode::attachComponent(std::unique_ptr<Component> component) {
    return mWorld->attachComponent(*this, std::move(component));
}

SceneNode* SceneNode::find(std::string_view nameOrPath) {
    World* world = currentWorld();
    if (world == nullptr || nameOrPath.empty()) {
        return nullptr;
    }
    const bool fromRoot = nameOrPath.front() == '/';
    // For "/UI/Panel" the slash is dropped and the parts are "UI" and "Panel"; only parentless
    // nodes named "UI" may start the path. Without the slash a start at any depth will do.
    const std::vector<std::string_view> parts = splitPath(fromRoot ? nameOrPath.substr(1) : nameOrPath);
    std::vector<SceneNode*> nodes;
    world->collectNodes(nodes, false);
    for (SceneNode* n : nodes) {
        if ((fromRoot && n->mParent != nullptr) || n->mName != parts.front()) {
            continue;
        }
        // Begins at part 1 because n has already matched part 0. When the rest of the path fails
        // below this node, the loop goes on to the next node of the same name.
        if (SceneNode* found = followActive(n, parts, 1)) {
            return found;
        }
    }
    return nullptr;
}

SceneNode* SceneNode::findWithTag(std::string_view tag) {
    World* world = currentWorld();
    if (world == nullptr) {
        return nullptr;
    }
    std::vector<SceneNode*> nodes;
    // False leaves inactive nodes out, so a tagged node that is switched off is not found.
    world->collectNodes(nodes, false);
    const auto it = std::find_if(nodes.begin(), nodes.end(), [&](SceneNode* n) { return n->mTag == tag; });
    return it != nodes.end() ? *it : nullptr;
}

std::vector<SceneNode*> SceneNode::findNodesWithTag(std::string_view tag) {
    std::vector<SceneNode*> out;
    World* world = currentWorld();
    if (world == nullptr) {
        return out;
    }
    std::vector<SceneNode*> nodes;
    world->collectNodes(nodes, false);
    for (SceneNode* n : nodes) {
        if (n->mTag == tag) {
            out.push_back(n);
        }
    }
    return out;
}

// The result is a snapshot of plain pointers: later changes to the tree do not disturb a loop over
// it, but it does not keep the nodes alive.
std::vector<SceneNode*> SceneNode::allNodes(bool includeInactive) {
    std::vector<SceneNode*> out;
    if (World* world = currentWorld()) {
        world->collectNodes(out, includeInactive);
    }
    return out;
}

void SceneNode::sendTrigger(ContactHook hook, const TriggerContact& contact) {
    mWorld->sendTrigger(*this, hook, contact);
}

void SceneNode::sendCollision(ContactHook hook, const Collision& collision) {
    mWorld->sendCollision(*this, hook, collision);
}

}  // namespace engine
