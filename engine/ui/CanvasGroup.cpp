/*
 * Combines the group settings that apply to a node by folding over the groups met on the way up to
 * its root. Nothing is cached, so a change shows in the next query, and a node without enabled
 * groups gets 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/SceneNode.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Calls visit for each enabled group from node upward, until one ignores its parents.
template <class F>
void walkGroups(const SceneNode& node, F&& visit) {
    for (const SceneNode* n = &node; n != nullptr; n = n->parent()) {
        bool stop = false;
        for (const CanvasGroup* g : n->getComponents<CanvasGroup>()) {
            if (!g->enabled()) {
                continue;
            }
            visit(*g);
            // Tested only after the loop, so other enabled groups on the same node still count.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) {
    if (std::isfinite(alpha)) {
        mAlpha = Mathf::clamp01(alpha);
    }
}

float CanvasGroup::effectiveAlpha(const SceneNode& node) {
    float a = 1.0f;
    // Nested alphas of 0.5 and 0.5 give 0.25.
    walkGroups(node, [&a](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::effectiveInteractable(const SceneNode& node) {
    bool v = true;
    walkGroups(node, [&v](const CanvasGroup& g) { v = v && g.interactable(); });
    return v;
}

bool CanvasGroup::effectiveBlocksRaycasts(const SceneNode& node) {
    bool v = true;
    walkGroups(node, [&v](const CanvasGroup& g) { v = v && g.blocksRaycasts(); });
    return v;
}

}  // namespace engine
