#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TransformWatcher.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderGrid.h"

namespace engine {

class Camera;
class Renderer;
class Runtime;
class SceneNode;
class Transform;

// The runtime's drawing state, shared by the headless and the SDL backends: the enabled cameras
// and renderers, and the sorting layers. Made on first use as a service of the current runtime; at
// the render point of every frame it decides which renderers are visible (Renderer::isVisible).
//
// A renderer whose world box stayed the same over a few passes goes into a grid of cells, which
// the pass looks at only where a camera sees; the transform watch (TransformWatcher) and a change
// of the local box take it out again. The rest are checked one by one each pass, from a packed list
// that holds each one's transform and boxes: a renderer that moved costs the new box and the test
// against each camera; its flags, content and layer are read only when a camera sees the box.
class RenderRegistry final : private TransformWatcher {
public:
    explicit RenderRegistry(Runtime& runtime);
    ~RenderRegistry();
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;

    // The current runtime's registry, made when missing; null without a runtime.
    static RenderRegistry* instance();
    // The same, without making one.
    static RenderRegistry* find();

    // Kept by Renderer and Camera as they are enabled and disabled.
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void add(Camera& camera);
    void remove(Camera& camera);

    // Enabled cameras on active nodes, in the order they were enabled.
    std::vector<Camera*> cameras() const;
    // Enabled renderers on active nodes (in no fixed order).
    std::vector<Renderer*> renderers() const;
    // Renderers that were enabled on active nodes and are not yet disabled (in no fixed order).
    std::size_t rendererCount() const { return mRenderers.size(); }
    // The renderers the last visibility pass found visible and that are still registered, in the
    // order of renderers().
    const std::vector<Renderer*>& visibleRenderers();

    // The visibility pass: run at FramePoint::Render, and by tests that need it outside a frame.
    // Without an enabled camera every renderer is invisible, and nothing is walked once they are.
    void updateVisibility();

    // The drawing order of the sorting layers, back to front; "Default" is always among them (first
    // unless placed). An unknown name draws as "Default".
    void setSortingLayers(std::vector<std::string> names);
    const std::vector<std::string>& sortingLayers() const { return mSortingLayers; }
    int sortingLayerIndex(std::string_view name) const;

    // Renderers kept in the grid (the rest are checked one by one each pass).
    std::size_t griddedCount() const { return mGrid.size(); }

private:
    friend class Renderer;

    // Passes with the same world box before a renderer goes into the grid.
    static constexpr int kSettlePasses = 3;

    // A renderer checked each pass, with what the pass reads of it.
    struct Loose {
        Renderer* renderer = nullptr;
        const Transform* transform = nullptr;
        // For a renderer that keeps its local box (the rest derive both each pass).
        bool keepsLocal = false;
        bool localStale = true;
        Bounds local;
        Bounds world;
        // The transform's world version the world box was derived at (0: none), the one it had
        // at the last pass, and for how many passes it stayed the same.
        std::uint64_t version = 0;
        std::uint64_t settledVersion = 0;
        int settledFrames = 0;
    };

    void worldFrameChanged(SceneNode& node) override;
    // Told by a registered renderer that keeps its local box when that box changed.
    void localBoundsChanged(Renderer& renderer);
    // Out of the grid, back to the renderers checked each pass.
    void loosen(Renderer& renderer);
    void addLoose(Renderer& renderer);
    void removeLoose(Renderer& renderer);
    // The world box of a kept local box, derived again when the transform changed.
    static const Bounds& currentBox(Loose& entry);
    // The loose renderer's box stayed the same for long enough: into the grid.
    void settle(Loose& entry);

    Runtime& mRuntime;
    std::uint64_t mHook = 0;
    // Each renderer leaves the list when it is disabled or freed.
    std::vector<Renderer*> mRenderers;
    // Registered renderers outside the grid.
    std::vector<Loose> mLoose;
    RenderGrid mGrid;
    std::vector<const RenderGrid::Slot*> mCandidates;
    std::vector<Renderer*> mVisible;
    bool mVisibleStale = false;  // a visible renderer left since the pass
    std::vector<Ref<Camera>> mCameras;
    std::vector<std::string> mSortingLayers;
};

}  // namespace engine
