#pragma once

#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click or submit flips it (while interactable); in a group, turning one on
// turns the others off, and the last one on stays on unless the group allows switching off.
// onValueChanged is raised with the new value whenever the value changes. The graphic (the check
// mark), when set, is enabled exactly while the toggle is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_CLONEABLE(Toggle)
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    void remapReferences(const CloneMap& map) override;

    bool isOn() const { return mIsOn; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    Event<bool>& onValueChanged() { return mOnValueChanged; }

    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);
    Graphic* graphic() const { return mGraphic.get(); }
    void setGraphic(Graphic* graphic);

    void onPointerClick(const PointerEventData& event) override;
    void onSubmit() override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class ToggleGroup;

    void set(bool on, bool notify);
    void showGraphic();
    void flip();

    bool mIsOn = false;
    Event<bool> mOnValueChanged;
    Ref<ToggleGroup> mGroup;
    Ref<Graphic> mGraphic;
};

}  // namespace engine
