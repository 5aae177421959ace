#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView {

// The smallest skeleton of a screen component: its creation and first-frame steps.
class ViewTemplate2 : public engine::Behaviour {
    ENGINE_CLONEABLE(ViewTemplate2)
public:
    ViewTemplate2() = default;
    ViewTemplate2(const ViewTemplate2& other) = default;

protected:
    void onCreate() override {}
    void onStart() override {}
};

}  // namespace Assets::Scripts::AView
