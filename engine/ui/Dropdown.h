#pragma once

#include <string>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A choice among options, by index. Setting the value clamps it to the options, shows the chosen
// option's text in the caption (when set) and raises onValueChanged when it changed. A click or
// submit moves to the next option, wrapping (no drop-down list is shown).
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_CLONEABLE(Dropdown)
public:
    struct OptionData {
        std::string text;
        std::string image;  // sprite name; empty for none
    };

    Dropdown() = default;
    Dropdown(const Dropdown&) = default;

    const std::vector<OptionData>& options() const { return mOptions; }
    // Replaces the options; the value is clamped to them (without notifying).
    void setOptions(std::vector<OptionData> options);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();

    // -1 only while there are no options.
    int value() const { return mValue; }
    void setValue(int value) { set(value, true); }
    void setValueWithoutNotify(int value) { set(value, false); }
    Event<int>& onValueChanged() { return mOnValueChanged; }

    Text* captionText() const { return mCaption.get(); }
    void setCaptionText(Text* text);
    // Writes the current option's text into the caption.
    void refreshShownValue();

    void onPointerClick(const PointerEventData& event) override;
    void onSubmit() override;

private:
    void set(int value, bool notify);
    int clamp(int value) const;
    void next();

    std::vector<OptionData> mOptions;
    int mValue = -1;
    Event<int> mOnValueChanged;
    Ref<Text> mCaption;
};

}  // namespace engine
