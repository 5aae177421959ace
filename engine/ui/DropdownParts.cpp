/*
 * Passes clicks, submit and cancel on a shown list's items, and clicks on its cover, to the owning
 * Dropdown, doing nothing when the owner reference yields null.
 */
#include "engine/ui/DropdownParts.h"

#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::onPointerClick(const PointerEventData& /*event*/) {
    if (Dropdown* d = mOwner.get()) {
        d->chooseItem(mIndex);
    }
}

void DropdownItem::onSubmit() {
    if (Dropdown* d = mOwner.get()) {
        d->chooseItem(mIndex);
    }
}

void DropdownItem::onCancel() {
    if (Dropdown* d = mOwner.get()) {
        d->hide();
    }
}

void DropdownBlocker::onPointerClick(const PointerEventData& /*event*/) {
    if (Dropdown* d = mOwner.get()) {
        d->hide();
    }
}

}  // namespace engine
