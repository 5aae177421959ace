#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Dropdown;

// An item of a shown drop-down list: choosing it (click or Enter) picks its option, Escape or B
// closes the list.
class DropdownItem : public Behaviour,
                     public IPointerClickHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ENGINE_CLONEABLE(DropdownItem)
public:
    DropdownItem() = default;
    DropdownItem(const DropdownItem&) = default;

    void setup(Dropdown* owner, int index) {
        mOwner = owner;
        mIndex = index;
    }
    int index() const { return mIndex; }

    void onPointerClick(const PointerEventData& event) override;
    void onSubmit() override;
    void onCancel() override;

private:
    Ref<Dropdown> mOwner;
    int mIndex = -1;
};

// The transparent cover behind a shown list: a click on it closes the list.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
    ENGINE_CLONEABLE(DropdownBlocker)
public:
    DropdownBlocker() = default;
    DropdownBlocker(const DropdownBlocker&) = default;

    void setOwner(Dropdown* owner) { mOwner = owner; }
    void onPointerClick(const PointerEventData& event) override;

private:
    Ref<Dropdown> mOwner;
};

}  // namespace engine
