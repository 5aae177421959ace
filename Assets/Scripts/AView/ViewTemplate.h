#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace Assets::Scripts::AView {

// A skeleton to start a screen component from: the set-up steps and a button handler that tells the
// buttons apart by the name of the selected control.
class ViewTemplate : public engine::Behaviour {
    ENGINE_CLONEABLE(ViewTemplate)
public:
    static constexpr const char* kButtonName = "Button (0)";

    ViewTemplate() = default;
    ViewTemplate(const ViewTemplate& other) = default;

    void setBeforeStart() {}
    void setViewByXXX() {}
    void resetUI() {}
    // Bound to buttons: compares the selected control's name with "Button (0)". Nothing selected
    // counts as any other name.
    void onClickButtonGenericByName();

protected:
    void onCreate() override {}
    // Writes "ViewTemplate Start".
    void onStart() override;
    void onUpdate() override {}
};

}  // namespace Assets::Scripts::AView
