/*
 * Gives access to a scene's root nodes by list and by name; the pointers handed out are borrowed,
 * as the scene owns the nodes.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneNode.h"

namespace engine {

Scene::Scene(std::string name) : mName(std::move(name)) {}

// Defined here, where SceneNode is complete, so that the owned roots can be deleted.
Scene::~Scene() = default;

std::vector<SceneNode*> Scene::rootNodes() const {
    std::vector<SceneNode*> out;
    out.reserve(mRoots.size());
    for (const auto& r : mRoots) {
        out.push_back(r.get());
    }
    return out;
}

SceneNode* Scene::findRoot(std::string_view name) const {
    for (const auto& r : mRoots) {
        if (r->name() == name) {
            return r.get();
        }
    }
    return nullptr;
}

}  // namespace engine
