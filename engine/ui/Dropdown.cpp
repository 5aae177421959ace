#include "engine/ui/Dropdown.h"

#include <utility>

#include "engine/ui/Text.h"

namespace engine {

int Dropdown::clamp(int value) const {
    if (mOptions.empty()) {
        return -1;
    }
    const int last = static_cast<int>(mOptions.size()) - 1;
    return value < 0 ? 0 : (value > last ? last : value);
}

void Dropdown::setOptions(std::vector<OptionData> options) {
    mOptions = std::move(options);
    mValue = clamp(mValue);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) {
        mOptions.push_back({t, {}});
    }
    mValue = clamp(mValue);
    refreshShownValue();
}

void Dropdown::clearOptions() {
    mOptions.clear();
    mValue = -1;
    refreshShownValue();
}

void Dropdown::set(int value, bool notify) {
    const int v = clamp(value);
    if (v == mValue) {
        return;
    }
    mValue = v;
    refreshShownValue();
    if (notify) {
        mOnValueChanged.invoke(mValue);
    }
}

void Dropdown::setCaptionText(Text* text) {
    mCaption = text;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    if (Text* caption = mCaption.get()) {
        caption->setText(mValue >= 0 ? mOptions[static_cast<std::size_t>(mValue)].text : std::string());
    }
}

void Dropdown::next() {
    if (isActiveAndEnabled() && isInteractable() && !mOptions.empty()) {
        setValue((mValue + 1) % static_cast<int>(mOptions.size()));
    }
}

void Dropdown::onPointerClick(const PointerEventData& /*event*/) {
    next();
}

void Dropdown::onSubmit() {
    next();
}

}  // namespace engine
