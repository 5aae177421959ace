/*
 * Gives a renderer its world box, its material and its place in the registry. Enabling registers
 * it and disabling or destroying it takes it out. The world box is cached against the transform's
 * world version, with 0 meaning none, and a local box change resets both this cache and the
 * registry's entry.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {

Vector3 absolute(const Vector3& v) {
    return {Mathf::abs(v.x), Mathf::abs(v.y), Mathf::abs(v.z)};
}

}  // namespace

// The registry fields, the visible flag and mOwnsMaterial keep their defaults, so a clone is
// unregistered until enabled and copies the shared material on its first material() call.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      mSortingLayerName(other.mSortingLayerName),
      mSortingOrder(other.mSortingOrder),
      mMaterial(other.mMaterial),
      mKeepsLocalBounds(other.mKeepsLocalBounds) {}

// A renderer freed without its disable hook leaves the registry here.
Renderer::~Renderer() {
    if (mRegistry != nullptr) {
        mRegistry->remove(*this);
    }
}

Bounds Renderer::bounds() const {
    // Without a kept local box there is no notice of its changes, so nothing can be cached.
    if (!mKeepsLocalBounds) {
        return worldBoundsOf(transform(), localBounds());
    }
    const std::uint64_t version = transform().worldVersion();
    if (version != mBoundsVersion) {
        mWorldBounds = worldBoundsOf(transform(), localBounds());
        mBoundsVersion = version;
    }
    return mWorldBounds;
}

Bounds Renderer::worldBoundsOf(const Transform& t, const Bounds& local) {
    // The box of the local box's corners: the centre goes through the node's frame, and each axis
    // of the frame adds its share of the extents.
    Bounds world;
    world.center = t.transformPoint(local.center);
    // Absolute values keep the axes from cancelling out: turned 45 degrees about z at scale 1,
    // extents (1, 1, 0) give 0.707 + 0.707 = 1.414 on x, where signed values would give 0.
    world.extents = absolute(t.transformVector(Vector3::right())) * local.extents.x +
                    absolute(t.transformVector(Vector3::up())) * local.extents.y +
                    absolute(t.transformVector(Vector3::forward())) * local.extents.z;
    return world;
}

void Renderer::localBoundsChanged() {
    mBoundsVersion = 0;
    if (mRegistry != nullptr) {
        mRegistry->localBoundsChanged(*this);
    }
}

void Renderer::setSortingLayerName(std::string name) {
    mSortingLayerName = name.empty() ? std::string(kDefaultSortingLayer) : std::move(name);
}

std::shared_ptr<Material> Renderer::material() {
    if (!mOwnsMaterial) {
        if (mMaterial) {
            auto own = std::make_shared<Material>(*mMaterial);
            own->setName(mMaterial->name() + " (Instance)");
            mMaterial = std::move(own);
        } else {
            mMaterial = std::make_shared<Material>();
        }
        mOwnsMaterial = true;
    }
    return mMaterial;
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    mMaterial = std::move(material);
    // Null is not owned, so the next material() call makes a default one.
    mOwnsMaterial = mMaterial != nullptr;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    mMaterial = std::move(material);
    mOwnsMaterial = false;
}

void Renderer::onEnable() {
    if (RenderRegistry* registry = RenderRegistry::instance()) {
        registry->add(*this);
    }
}

void Renderer::onDisable() {
    // Uses find() so that disabling never creates a registry.
    if (RenderRegistry* registry = RenderRegistry::find()) {
        registry->remove(*this);
    }
    // The registry's remove drops the list entry but leaves this flag set.
    mVisible = false;
}

}  // namespace engine
