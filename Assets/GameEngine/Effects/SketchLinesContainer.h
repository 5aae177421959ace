#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

// The parent of every sprite copy a trail leaves behind (SketchFadeEffect).
class SketchLinesContainer : public engine::Behaviour {
    ENGINE_CLONEABLE(SketchLinesContainer)
public:
    // The container created last.
    static inline engine::Ref<SketchLinesContainer> instance;

    SketchLinesContainer() = default;
    SketchLinesContainer(const SketchLinesContainer& other) = default;

protected:
    void onCreate() override;
};
