#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Sprite;

// A choice among options, by index. Setting the value clamps it to the options, shows the chosen
// option's text (and picture) in the caption (when set) and raises onValueChanged when it changed.
//
// A click or submit shows the list: the template (an inactive node holding the item, a Toggle
// whose label is itemText) is copied onto a canvas above every other, at the template's place,
// with one copy of the item per option stacked downwards and the current one on. Behind it a
// transparent blocker covers the screen. Choosing an item (click, or Enter on the selected one)
// sets the value and closes the list; a click on the blocker, Escape or B closes it unchanged.
// Without a template a click or submit moves to the next option, wrapping.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
    ENGINE_CLONEABLE(Dropdown)
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;  // null for none
    };

    Dropdown();
    // A copy does not share the original's list.
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    void remapReferences(const CloneMap& map) override;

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
    Image* captionImage() const { return mCaptionImage.get(); }
    void setCaptionImage(Image* image);
    RectTransform* templateRect() const { return mTemplate.get(); }
    // The template's node is made inactive.
    void setTemplate(RectTransform* templateRect);
    Text* itemText() const { return mItemText.get(); }
    void setItemText(Text* text) { mItemText = text; }
    Image* itemImage() const { return mItemImage.get(); }
    void setItemImage(Image* image) { mItemImage = image; }

    bool isExpanded() const { return mList.get() != nullptr; }
    // The list's root node while it is shown.
    SceneNode* listNode() const { return mList.get(); }
    void show();
    void hide();
    // Writes the current option's text into the caption.
    void refreshShownValue();

    void onPointerClick(const PointerEventData& event) override;
    void onSubmit() override;
    void onCancel() override;

    // The list's items report here.
    void chooseItem(int index);

protected:
    void onDisable() override;

private:
    void set(int value, bool notify);
    int clamp(int value) const;
    void next();

    std::vector<OptionData> mOptions;
    int mValue = -1;
    Event<int> mOnValueChanged;
    Ref<Text> mCaption;
    Ref<Image> mCaptionImage;
    Ref<RectTransform> mTemplate;
    Ref<Text> mItemText;
    Ref<Image> mItemImage;
    Ref<SceneNode> mList;
};

}  // namespace engine
