/*
 * Builds the widget trees of the two dialogs, the toast and the joystick in code and registers
 * each as a template. Registration sets up the pictures first, cuts one set of sprites from them,
 * and gives each template a callback that shares that set. When a callback runs, its builder fills
 * the root node it receives with components and named children. Small helpers give a node its
 * rectangle, picture or text, and both dialogs are built on the same veil and card, with buttons
 * bound to the panel component on the root.
 */
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"

#include <memory>
#include <string>

#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesNoScript.h"
#include "Assets/Scripts/UUtility/Panel/PanelYesOnlyScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPictures.h"
#include "Assets/Scripts/UUtility/UI/UIJoystickScript.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::Panel {

using engine::Color;
using engine::SceneNode;
using engine::Vector2;

namespace {

// An alpha of 0.62 darkens what lies behind the card but still lets 38 percent of it show through.
const Color kVeil(0.02f, 0.03f, 0.06f, 0.62f);
const Color kTitleColor(0.12f, 0.16f, 0.28f);
const Color kHintColor(0.26f, 0.29f, 0.38f);

// One set serves all the templates. makeSprites fills it by position, so a member added or moved
// here needs the same change there, or a picture lands on the wrong widget.
struct Sprites {
    std::shared_ptr<engine::Sprite> frame;
    std::shared_ptr<engine::Sprite> yes;
    std::shared_ptr<engine::Sprite> no;
    std::shared_ptr<engine::Sprite> toast;
    std::shared_ptr<engine::Sprite> ring;
    std::shared_ptr<engine::Sprite> knob;
};

// The rectangle covers the whole picture and the border is the same on all four sides. Twice the
// border must stay below both sizes so that a middle is left to stretch: a 96 x 72 button with
// border 30 keeps 36 x 12.
std::shared_ptr<engine::Sprite> sliced(const char* pTexture, int pWidth, int pHeight, float pBorder) {
    return engine::Sprite::createSliced(
        pTexture, engine::Rect(0.0f, 0.0f, static_cast<float>(pWidth), static_cast<float>(pHeight)),
        engine::Vector4(pBorder, pBorder, pBorder, pBorder));
}

std::shared_ptr<engine::Sprite> whole(const char* pTexture, int pSize) {
    return engine::Sprite::create(
        pTexture, engine::Rect(0.0f, 0.0f, static_cast<float>(pSize), static_cast<float>(pSize)));
}

Sprites makeSprites() {
    using P = UPanelPictures;
    return {sliced(P::kFrame, P::kFrameSize, P::kFrameSize, P::kFrameBorder),
            sliced(P::kButtonYes, P::kButtonWidth, P::kButtonHeight, P::kButtonBorder),
            sliced(P::kButtonNo, P::kButtonWidth, P::kButtonHeight, P::kButtonBorder),
            sliced(P::kToastBack, P::kToastWidth, P::kToastHeight, P::kToastBorder),
            whole(P::kJoystickRing, P::kRingSize),
            whole(P::kJoystickKnob, P::kKnobSize)};
}

// A rectangle placed by its pivot at position from the anchor point (both normalised to the parent).
engine::RectTransform* place(SceneNode& pNode, Vector2 pAnchor, Vector2 pPivot, Vector2 pPosition,
                             Vector2 pSize) {
    auto* rect = pNode.addComponent<engine::RectTransform>();
    // Both anchors sit on one point, so the size delta is the size itself and does not follow the
    // parent's size.
    rect->setAnchorMin(pAnchor);
    rect->setAnchorMax(pAnchor);
    rect->setPivot(pPivot);
    rect->setSizeDelta(pSize);
    rect->setAnchoredPosition(pPosition);
    return rect;
}

// Over the whole parent, less pInset on each side.
void stretch(SceneNode& pNode, Vector2 pInset = Vector2()) {
    auto* rect = pNode.addComponent<engine::RectTransform>();
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    // With the anchors on opposite corners the size delta is added to the parent's size, hence the
    // minus sign and the factor 2 for two sides. An inset of 10 and 6 in a 192 x 78 button gives
    // -20 and -12, which leaves 172 x 66.
    rect->setSizeDelta({-2.0f * pInset.x, -2.0f * pInset.y});
    rect->setAnchoredPosition({0.0f, 0.0f});
}

engine::Image* image(SceneNode& pNode, const std::shared_ptr<engine::Sprite>& pSprite, bool pIsSliced) {
    auto* img = pNode.addComponent<engine::Image>();
    img->setSprite(pSprite);
    img->setSliced(pIsSliced);
    return img;
}

engine::Text* text(SceneNode& pNode, int pFontSize, const Color& pColor, std::string pValue = {}) {
    auto* t = pNode.addComponent<engine::Text>();
    t->setFontSize(pFontSize);
    t->setColor(pColor);
    t->setAlignment(engine::TextAnchor::MiddleCenter);
    t->setText(std::move(pValue));
    return t;
}

// The dark veil, hidden, and the card in the middle of it with its title and hint.
SceneNode* frame(SceneNode& pRoot, const Sprites& pSprites, float pHeight) {
    stretch(pRoot);
    SceneNode* back = SceneNode::create("GroupBack", &pRoot);
    stretch(*back);
    back->addComponent<engine::Image>()->setColor(kVeil);
    // Hiding this node hides the card and its children too, while the root, which carries the
    // panel component, stays active.
    back->setActive(false);

    SceneNode* card = SceneNode::create("ImageFrame", back);
    place(*card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, pHeight});
    image(*card, pSprites.frame, true);

    SceneNode* title = SceneNode::create("TextTitle", card);
    // The pivot is the title's top edge, so it takes the band from 40 to 92 units below the top of
    // the card.
    place(*title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {420.0f, 52.0f});
    text(*title, UPanelPrefabs::kTitleFontSize, kTitleColor);

    SceneNode* hint = SceneNode::create("TextHint", card);
    // Subtracting 230 keeps the gaps the same for any card height. At 380 the hint is 150 high and
    // spans 131 to 281 from the bottom, between the buttons' top at 112 and the title's lower edge
    // at 288; at 360 it is 130 high, with the same gaps of 19 and 7.
    place(*hint, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 16.0f}, {420.0f, pHeight - 230.0f});
    text(*hint, UPanelPrefabs::kHintFontSize, kHintColor);
    return card;
}

// Handler is a pointer to a member function of Panel taking no arguments, so one template serves
// both dialog classes. The panel component must exist before this is called.
template <class Panel, class Handler>
void button(SceneNode& pCard, const char* pName, const std::shared_ptr<engine::Sprite>& pSprite, float pX,
            float pWidth, const char* pLabel, Panel* pPanel, Handler pHandler) {
    SceneNode* node = SceneNode::create(pName, &pCard);
    place(*node, {0.5f, 0.0f}, {0.5f, 0.0f}, {pX, 34.0f}, {pWidth, 78.0f});
    image(*node, pSprite, true);
    auto* control = node->addComponent<engine::Button>();
    // The listener keeps a Ref and asks it for the panel at each click, so a click does nothing
    // once the Ref yields null.
    control->onClick().add([panel = engine::Ref<Panel>(pPanel), pHandler] {
        if (Panel* p = panel.get()) {
            (p->*pHandler)();
        }
    });
    SceneNode* label = SceneNode::create("Text", node);
    stretch(*label, {10.0f, 6.0f});
    text(*label, UPanelPrefabs::kButtonFontSize, Color::white(), pLabel);
}

void buildYesNo(SceneNode& pRoot, const Sprites& pSprites) {
    // Added before the card because the buttons below bind to this pointer.
    auto* panel = pRoot.addComponent<PanelYesNoScript>();
    SceneNode* card = frame(pRoot, pSprites, 380.0f);
    // Two 192 wide buttons centred at -106 and 106 span -202 to -10 and 10 to 202, which leaves 20
    // between them and 38 to each edge of the 480 wide card.
    button(*card, "ButtonNo", pSprites.no, -106.0f, 192.0f, "否", panel, &PanelYesNoScript::onClickNo);
    button(*card, "ButtonYes", pSprites.yes, 106.0f, 192.0f, "是", panel, &PanelYesNoScript::onClickYes);
}

void buildYesOnly(SceneNode& pRoot, const Sprites& pSprites) {
    auto* panel = pRoot.addComponent<PanelYesOnlyScript>();
    SceneNode* card = frame(pRoot, pSprites, 360.0f);
    button(*card, "ButtonYesOnly", pSprites.yes, 0.0f, 240.0f, "了解", panel,
           &PanelYesOnlyScript::onClickYesOnly);
}

void buildToast(SceneNode& pRoot, const Sprites& pSprites) {
    stretch(pRoot);
    SceneNode* back = SceneNode::create("GroupBack", &pRoot);
    // The pivot is the centre here, so the card spans 182 to 278 above the bottom edge.
    place(*back, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 230.0f}, {460.0f, 96.0f});
    auto* group = back->addComponent<engine::CanvasGroup>();
    group->setAlpha(0.0f);
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
    // The picture itself is also taken out of pointer hits, in addition to the group's setting
    // above.
    image(*back, pSprites.toast, true)->setRaycastTarget(false);
    back->setActive(false);
    SceneNode* label = SceneNode::create("TextToast", back);
    stretch(*label, {24.0f, 10.0f});
    text(*label, UPanelPrefabs::kToastFontSize, Color::white());
    pRoot.addComponent<Extend_Kinetra::PanelToastScript>();
}

void buildJoystick(SceneNode& pRoot, const Sprites& pSprites) {
    place(pRoot, {0.0f, 0.0f}, {0.5f, 0.5f}, {160.0f, 180.0f}, {240.0f, 240.0f});
    engine::Image* base = image(pRoot, pSprites.ring, false);
    SceneNode* knobNode = SceneNode::create("Knob", &pRoot);
    place(*knobNode, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f});
    engine::Image* knob = image(*knobNode, pSprites.knob, false);
    // The knob lies over the base, so it gives up pointer hits and leaves them to the base image
    // on the root.
    knob->setRaycastTarget(false);
    auto* joystick = pRoot.addComponent<UI::UIJoystickScript>();
    joystick->radius = UPanelPrefabs::kJoystickRadius;
    // The script gets both images by direct assignment, so they have to be built before this
    // point.
    joystick->ImgBg = base;
    joystick->ImgJoystick = knob;
}

}  // namespace

void UPanelPrefabs::registerPrefabs() {
    // Must come first: the sprites made next refer to these pictures by name.
    UPanelPictures::registerPictures();
    // The callbacks hold shared ownership, so the sprites outlive this function, and const keeps
    // one builder from changing what the others use.
    const auto sprites = std::make_shared<const Sprites>(makeSprites());
    engine::Prefab::registerPrefab(kPanelYesNo, [sprites](SceneNode& root) { buildYesNo(root, *sprites); });
    engine::Prefab::registerPrefab(kPanelYesOnly,
                                   [sprites](SceneNode& root) { buildYesOnly(root, *sprites); });
    engine::Prefab::registerPrefab(kPanelToast, [sprites](SceneNode& root) { buildToast(root, *sprites); });
    engine::Prefab::registerPrefab(kJoystick, [sprites](SceneNode& root) { buildJoystick(root, *sprites); });
}

}  // namespace Assets::Scripts::UUtility::Panel
