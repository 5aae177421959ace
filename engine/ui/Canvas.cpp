/*
 * Works out a canvas's scale and size, which graphics belong to it and the order in which canvases
 * stack. Lookups in the node tree are cached against the tree's stamp, while enabled and active
 * states are tested on every call. The enable hooks keep a shared list of canvases, which
 * canvasesInDrawOrder prunes, filters and sorts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneNode.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace engine {

const CanvasScaler* Canvas::scaler() const {
    const std::uint64_t stamp = Runtime::current() != nullptr ? node().treeStamp() : 0;
    // A stamp of 0 means that no Runtime is current; it never counts as a match, so the component
    // is then looked up on each call.
    if (stamp == 0 || stamp != mScalerStamp) {
        mScaler = getComponent<CanvasScaler>();
        mScalerStamp = stamp;
    }
    return mScaler;
}

// A detached canvas, or one whose scaler is disabled, falls back to 1. With a factor of 2, a 1920
// by 1080 screen gives a size of 960 by 540.
float Canvas::scaleFactor() const {
    const CanvasScaler* s = isAttached() ? scaler() : nullptr;
    return s != nullptr && s->enabled() ? s->scaleFactor() : 1.0f;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / s;
}

std::vector<Graphic*> Canvas::graphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    if (!isActiveAndEnabled()) {
        return out;
    }
    // Which graphics lie below and which canvas each belongs to change only with the structure of
    // this canvas's tree: found again only then.
    const std::uint64_t stamp = Runtime::current() != nullptr ? node().treeStamp() : 0;
    if (stamp == 0 || stamp != mGraphicsStamp) {
        mGraphics.clear();
        for (Graphic* g : getComponentsInChildren<Graphic>()) {
            // A graphic under a nested canvas meets that canvas first on the way up, so it is left
            // out here.
            if (g->node().getComponentInParent<Canvas>(true) == this) {
                mGraphics.push_back(g);
            }
        }
        mGraphicsStamp = stamp;
    }
    out.reserve(mGraphics.size());
    for (Graphic* g : mGraphics) {
        // The cache also holds disabled graphics, so switching one on or off needs no new search.
        if (g->isActiveAndEnabled()) {
            out.push_back(g);
        }
    }
    return out;
}

namespace {

// The enabled canvases, kept by their hooks, so that the pointer and the drawing do not walk the
// scene every frame.
std::vector<Ref<Canvas>>& enabledCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// The node's place in tree order: its scene's index (kept-across-loads last), then the sibling
// indexes from its root down.
std::vector<int> treeKey(const SceneNode& node) {
    // The second child of the first root in scene 0 gets {0, 0, 1}. Keys compare element by
    // element and a parent's key is a prefix of its child's, so the parent sorts first.
    std::vector<int> key;
    for (const SceneNode* n = &node; n != nullptr; n = n->parent()) {
        key.push_back(n->siblingIndex());
    }
    int sceneIndex = std::numeric_limits<int>::max();
    const Scene* scene = node.scene();
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
        if (SceneManager::sceneAt(i) == scene) {
            sceneIndex = static_cast<int>(i);
        }
    }
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

void Canvas::onEnable() {
    enabledCanvases().emplace_back(this);
}

void Canvas::onDisable() {
    auto& list = enabledCanvases();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<Canvas>& r) { return r.get() == nullptr || r.get() == this; }),
               list.end());
}

std::vector<Canvas*> Canvas::canvasesInDrawOrder() {
    auto& list = enabledCanvases();
    // The loop below uses each reference without a null check, so dead ones must go first.
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const Ref<Canvas>& r) { return r.get() == nullptr; }),
        list.end());
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (const Ref<Canvas>& r : list) {
        Canvas* c = r.get();
        if (c->isActiveAndEnabled()) {
            entries.push_back({c, treeKey(c->node())});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) {
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        }
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) {
        out.push_back(e.canvas);
    }
    return out;
}

}  // namespace engine
