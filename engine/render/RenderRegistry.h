#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Renderer;
class Runtime;

// The runtime's drawing state, shared by the headless and the SDL backends: the enabled cameras
// and renderers, and the sorting layers. Made on first use as a service of the current runtime; at
// the render point of every frame it decides which renderers are visible (Renderer::isVisible).
class RenderRegistry {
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

private:
    Runtime& mRuntime;
    std::uint64_t mHook = 0;
    // Each renderer leaves the list when it is disabled or freed.
    std::vector<Renderer*> mRenderers;
    std::vector<Renderer*> mVisible;
    bool mVisibleStale = false;  // a renderer left since the pass
    std::vector<Ref<Camera>> mCameras;
    std::vector<std::string> mSortingLayers;
};

}  // namespace engine
