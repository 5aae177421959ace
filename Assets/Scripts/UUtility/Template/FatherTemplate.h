#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::UUtility::Template {

// A skeleton to start a component from: its creation, first-frame and per-frame steps.
class FatherTemplate : public engine::Behaviour {
    ENGINE_CLONEABLE(FatherTemplate)
public:
    FatherTemplate() = default;
    FatherTemplate(const FatherTemplate& other) = default;

protected:
    void onCreate() override {}
    void onStart() override {}
    void onUpdate() override {}
};

}  // namespace Assets::Scripts::UUtility::Template
