#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;
class RenderRegistry;
class Transform;

// The base of everything drawn in the world: the enabled flag, the drawing order (sorting layer and
// order within it), the material and the world bounds. Visibility is decided once a frame, at the
// render point, by the cameras (see RenderRegistry): a renderer is visible when it is enabled on an
// active node, has something to draw, and its bounds meet the view volume of some enabled camera
// whose culling mask holds the node's layer.
//
// Materials follow the copy-on-first-access rule: sharedMaterial() is the material as assigned,
// possibly shared with other renderers; the first material() call replaces it with this renderer's
// own copy, which both calls give from then on. A cloned renderer shares its original's material
// until it asks for its own.
class Renderer : public Behaviour {
public:
    static constexpr const char* kDefaultSortingLayer = "Default";

    ~Renderer() override;

    // Decided at the last render point; false before the first one and while disabled.
    bool isVisible() const { return mVisible; }
    // The box around what is drawn, in world space. Kept between calls while neither the node's
    // world frame nor (for a renderer that keeps its local box, see keepLocalBounds) the local box
    // changed.
    Bounds bounds() const;
    // The same box in the node's own space.
    virtual Bounds localBounds() const = 0;
    // False when there is nothing to draw (a sprite renderer without a sprite): never visible.
    virtual bool hasContent() const { return true; }

    const std::string& sortingLayerName() const { return mSortingLayerName; }
    // An empty name selects the default layer.
    void setSortingLayerName(std::string name);
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int order) { mSortingOrder = order; }

    // This renderer's own material, copied from the shared one on first access (a new default
    // material when none is assigned). Never null.
    std::shared_ptr<Material> material();
    // Assigns a material as this renderer's own: material() gives it without copying.
    void setMaterial(std::shared_ptr<Material> material);
    // The material in use, shared or own; null when none was assigned.
    const std::shared_ptr<Material>& sharedMaterial() const { return mMaterial; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    bool hasOwnMaterial() const { return mOwnsMaterial; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    void onEnable() override;
    void onDisable() override;

    // For a renderer whose local box changes only through its own setters, which then call
    // localBoundsChanged: the world box is derived again only when either changed.
    void keepLocalBounds() { mKeepsLocalBounds = true; }
    void localBoundsChanged();

private:
    friend class RenderRegistry;
    friend class RenderGrid;

    static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);

    // The box of a local box's corners in the transform's world frame.
    static Bounds worldBoundsOf(const Transform& transform, const Bounds& local);

    std::string mSortingLayerName = kDefaultSortingLayer;
    int mSortingOrder = 0;
    std::shared_ptr<Material> mMaterial;
    bool mOwnsMaterial = false;
    bool mVisible = false;
    bool mKeepsLocalBounds = false;
    RenderRegistry* mRegistry = nullptr;
    std::size_t mRegistryIndex = kNotRegistered;
    // The world box and the transform's world version it was derived at (0: none).
    mutable Bounds mWorldBounds;
    mutable std::uint64_t mBoundsVersion = 0;
    // The registry's bookkeeping: the place in its list of renderers checked every frame, or in
    // its grid of those that stay in place.
    std::size_t mLooseIndex = kNotRegistered;
    bool mInGrid = false;
    std::uint64_t mGridKey = 0;
    std::size_t mGridIndex = 0;
};

}  // namespace engine
