/*
 * Keeps a chosen index in step with its options and caption, and builds the pop-up list as a
 * separate tree of nodes. Choosing an item and stepping to the next option both go through set,
 * which clamps, refreshes the caption and then notifies. show copies the template under a new root
 * canvas and fills it with items that report back through chooseItem. mList refers to that root
 * and doubles as the open state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/DropdownParts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

// The list lies on top only while other canvases keep to lower sorting orders.
constexpr int kListSortingOrder = 30000;

// Child indexes from root down to node; false when node is not in root's tree.
bool pathFrom(const SceneNode& root, const SceneNode* node, std::vector<int>& path) {
    path.clear();
    for (const SceneNode* n = node; n != nullptr; n = n->parent()) {
        if (n == &root) {
            // The indexes were gathered from node upwards, so they are turned round to read from
            // root down. When node is root itself the path is empty.
            std::reverse(path.begin(), path.end());
            return true;
        }
        path.push_back(n->siblingIndex());
    }
    return false;
}

// Walks a path from pathFrom in another tree of the same shape. Gives null when an index has no
// child there, and root itself for an empty path.
SceneNode* follow(SceneNode* root, const std::vector<int>& path) {
    SceneNode* n = root;
    for (int i : path) {
        if (n == nullptr || i < 0 || static_cast<std::size_t>(i) >= n->childCount()) {
            return nullptr;
        }
        n = n->child(static_cast<std::size_t>(i));
    }
    return n;
}

// Finds the counterpart of a template component inside a copy: the path from templateRoot to the
// original's node is replayed from the copy's root. Gives null when the original is unset,
// detached or outside templateRoot.
template <class T>
T* componentAt(SceneNode* root, const SceneNode& templateRoot, const T* original) {
    std::vector<int> path;
    if (original == nullptr || !original->isAttached() || !pathFrom(templateRoot, &original->node(), path)) {
        return nullptr;
    }
    SceneNode* n = follow(root, path);
    return n != nullptr ? n->getComponent<T>() : nullptr;
}

}  // namespace

Dropdown::Dropdown() = default;

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      mOptions(other.mOptions),
      mValue(other.mValue),
      mOnValueChanged(other.mOnValueChanged),
      mCaption(other.mCaption),
      mCaptionImage(other.mCaptionImage),
      mTemplate(other.mTemplate),
      mItemText(other.mItemText),
      mItemImage(other.mItemImage) {}

Dropdown::~Dropdown() = default;

void Dropdown::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    map.remap(mCaption);
    map.remap(mCaptionImage);
    map.remap(mTemplate);
    map.remap(mItemText);
    map.remap(mItemImage);
}

// With three options, 5 becomes 2 and -4 becomes 0; without options the result is -1.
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
    // Options added to an empty dropdown turn -1 into 0, so the first one becomes current without
    // an event.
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
    // Compared after clamping, so asking for 9 while the last of three options is current raises
    // nothing.
    if (v == mValue) {
        return;
    }
    // The value and caption are updated before the event, so listeners see the new state.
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

void Dropdown::setCaptionImage(Image* image) {
    mCaptionImage = image;
    refreshShownValue();
}

void Dropdown::setTemplate(RectTransform* templateRect) {
    mTemplate = templateRect;
    if (templateRect != nullptr) {
        templateRect->node().setActive(false);
    }
}

void Dropdown::refreshShownValue() {
    // Indexing relies on mValue having been clamped to the current options, so code that changes
    // mOptions must clamp before calling this.
    const OptionData* option = mValue >= 0 ? &mOptions[static_cast<std::size_t>(mValue)] : nullptr;
    if (Text* caption = mCaption.get()) {
        caption->setText(option != nullptr ? option->text : std::string());
    }
    if (Image* image = mCaptionImage.get()) {
        image->setSprite(option != nullptr ? option->image : nullptr);
        image->setEnabled(option != nullptr && option->image != nullptr);
    }
}

void Dropdown::show() {
    RectTransform* templateRect = mTemplate.get();
    const RectTransform* own = getComponent<RectTransform>();
    Canvas* canvas = own != nullptr ? own->canvas() : nullptr;
    if (isExpanded() || !isActiveAndEnabled() || !isInteractable() || mOptions.empty() ||
        templateRect == nullptr || canvas == nullptr) {
        return;
    }
    SceneNode& templateNode = templateRect->node();
    SceneNode* protoOriginal = nullptr;
    if (Text* t = mItemText.get(); t != nullptr && t->isAttached()) {
        if (Toggle* toggle = t->node().getComponentInParent<Toggle>(true)) {
            protoOriginal = &toggle->node();
        }
    }
    std::vector<int> protoPath;
    // An empty path means the template itself is the Toggle, which leaves no parent inside the
    // list to hold the items. These checks come before any node is created, so a refusal leaves
    // nothing behind.
    if (protoOriginal == nullptr || !pathFrom(templateNode, protoOriginal, protoPath) || protoPath.empty()) {
        Debug::logWarning(
            "Dropdown: the item text must sit in a Toggle inside the template; no list is shown");
        return;
    }
    const float scale = canvas->scaleFactor();
    const std::array<Vector3, 4> corners = templateRect->getWorldCorners();

    // A canvas above every other, a full-screen blocker on it, then the list where the template is.
    SceneNode* root = SceneNode::create("Dropdown List");
    root->addComponent<RectTransform>();
    root->addComponent<Canvas>()->setSortingOrder(kListSortingOrder);
    auto* scaler = root->addComponent<CanvasScaler>();
    // The new canvas takes over the present scale of the dropdown's canvas as a fixed factor, so
    // sizes copied from the template look the same on it.
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->setConstantScaleFactor(scale);
    // Created before the list, so as the earlier sibling it is drawn below it.
    SceneNode* blockerNode = SceneNode::create("Blocker", root);
    auto* blockerRect = blockerNode->addComponent<RectTransform>();
    blockerRect->setAnchorMin({0.0f, 0.0f});
    blockerRect->setAnchorMax({1.0f, 1.0f});
    blockerRect->setSizeDelta({0.0f, 0.0f});
    blockerNode->addComponent<Image>()->setColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    blockerNode->addComponent<DropdownBlocker>()->setOwner(this);

    SceneNode* list = Object::instantiate(&templateNode, root);
    list->setName("List");
    list->setActive(true);
    auto* listRect = list->getComponent<RectTransform>();
    // With anchors and pivot at the lower left, the anchored position is simply the list's
    // lower-left corner in canvas units. A corner at 200 with a scale of 2 lands at 100.
    listRect->setAnchorMin({0.0f, 0.0f});
    listRect->setAnchorMax({0.0f, 0.0f});
    listRect->setPivot({0.0f, 0.0f});
    const Vector2 lowerLeft(corners[0].x / scale, corners[0].y / scale);
    const Vector2 size((corners[2].x - corners[0].x) / scale, (corners[2].y - corners[0].y) / scale);
    listRect->setSizeDelta(size);
    listRect->setAnchoredPosition(lowerLeft);

    // The copy has the template's structure, so the path found in the template leads to the same
    // item here.
    SceneNode* proto = follow(list, protoPath);
    SceneNode* content = proto->parent();
    auto* protoRect = proto->getComponent<RectTransform>();
    const float itemHeight = protoRect != nullptr ? protoRect->rect().height : 0.0f;
    const Vector2 protoPosition = protoRect != nullptr ? protoRect->anchoredPosition() : Vector2();
    const auto count = static_cast<int>(mOptions.size());
    SceneNode* current = nullptr;
    for (int i = 0; i < count; ++i) {
        const OptionData& option = mOptions[static_cast<std::size_t>(i)];
        SceneNode* item = Object::instantiate(proto, content);
        item->setName("Item " + std::to_string(i) + ": " + option.text);
        if (auto* r = item->getComponent<RectTransform>()) {
            // Item i hangs i heights below the first: with a height of 20, item 3 sits 60 lower.
            r->setAnchoredPosition(protoPosition - Vector2(0.0f, itemHeight * static_cast<float>(i)));
        }
        // The label and picture references point into the template, so paths are measured from the
        // original item and followed from this copy.
        if (Text* label = componentAt(item, *protoOriginal, mItemText.get())) {
            label->setText(option.text);
        }
        if (Image* picture = componentAt(item, *protoOriginal, mItemImage.get())) {
            picture->setSprite(option.image);
            picture->setEnabled(option.image != nullptr);
        }
        if (auto* toggle = item->getComponent<Toggle>()) {
            // Set without notifying, so that building the list does not count as a choice.
            toggle->setIsOnWithoutNotify(i == mValue);
        }
        item->addComponent<DropdownItem>()->setup(this, i);
        if (i == mValue) {
            current = item;
        }
    }
    // Done after the loop, so that the items are copied from it before it is switched off.
    proto->setActive(false);

    // The content grows to hold every item; a list taller than it needs shrinks, keeping its top.
    const float grow = itemHeight * static_cast<float>(count - 1);
    auto* contentRect = content->getComponent<RectTransform>();
    if (contentRect != nullptr && content != list) {
        contentRect->setSizeDelta(contentRect->sizeDelta() + Vector2(0.0f, grow));
        const RectTransform* viewport =
            content->parent() != nullptr ? content->parent()->getComponent<RectTransform>() : nullptr;
        if (viewport != nullptr) {
            // A viewport of 150 over content of 100 leaves 50 to spare. The list loses 50 in
            // height and, as its pivot is at the bottom, moves up by 50 to keep its top in place.
            const float spare = viewport->rect().height - contentRect->rect().height;
            if (spare > 0.0f) {
                listRect->setSizeDelta(listRect->sizeDelta() - Vector2(0.0f, spare));
                listRect->setAnchoredPosition(listRect->anchoredPosition() + Vector2(0.0f, spare));
            }
        }
    }
    mList = root;
    if (EventSystem* es = EventSystem::current(); es != nullptr && current != nullptr) {
        es->setSelectedGameObject(current);
    }
}

void Dropdown::hide() {
    SceneNode* list = mList.get();
    if (list == nullptr) {
        return;
    }
    // Cleared before the destroy, so isExpanded is false at once and a nested call to hide returns
    // early.
    mList.reset();
    Object::destroy(list);
    // Focus goes back to the dropdown only while it can be used, since onDisable closes the list
    // too.
    if (isActiveAndEnabled()) {
        select();
    }
}

void Dropdown::chooseItem(int index) {
    // Listeners run while the list is still open. Choosing the current item again raises no event
    // but still closes the list.
    setValue(index);
    hide();
}

void Dropdown::onDisable() {
    Selectable::onDisable();
    // The list has a root of its own outside this node's tree, so it must be closed explicitly.
    hide();
}

void Dropdown::onCancel() {
    hide();
}

void Dropdown::next() {
    if (isActiveAndEnabled() && isInteractable() && !mOptions.empty()) {
        // With three options, 2 wraps to 0.
        setValue((mValue + 1) % static_cast<int>(mOptions.size()));
    }
}

void Dropdown::onPointerClick(const PointerEventData& /*event*/) {
    if (mTemplate.get() == nullptr) {
        next();
    } else {
        show();
    }
}

void Dropdown::onSubmit() {
    onPointerClick(PointerEventData{});
}

}  // namespace engine
