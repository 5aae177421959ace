#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when clicked or submitted while active, enabled and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_CLONEABLE(Button)
public:
    Button() = default;
    Button(const Button&) = default;

    Event<>& onClick() { return mOnClick; }

    void onPointerClick(const PointerEventData& event) override;
    void onSubmit() override;

private:
    void press();

    Event<> mOnClick;
};

}  // namespace engine
