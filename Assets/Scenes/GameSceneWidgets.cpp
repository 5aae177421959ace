// The menus' building blocks: bold texts, plain pictures, the pop-in entry, pill and round buttons
// and the keyboard's selection frame.
#include <string>

#include "Assets/Art/ArtNames.h"
#include "Assets/Scenes/GameSceneParts.h"
#include "Assets/Scripts/AView/GUI/RowLayoutScript.h"
#include "Assets/Scripts/AView/GUI/SelectionFrameScript.h"
#include "Assets/Scripts/AView/GUI/TextStyleScript.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/Enlarge.h"
#include "Assets/Scripts/VeltraBaseProject/GUIEffects/GUIElement.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace GameSceneParts {

// Provides the small pieces the menus are assembled from, each adding components to a node or
// creating a child under a given parent. Text goes through words(), untouchable pictures through
// plain() and entry animation through popIn(); the pill and round buttons and the ribbon are
// composed from these. The button makers return a Button with no handler, so the caller has to
// bind one and add any pop-in itself. Round buttons can also be gathered into a row whose layout
// component lives on the screen.
Text* words(SceneNode* node, const std::string& authored, int size, const Color& colour, TextAnchor alignment,
            bool translatable) {
    Text* t = text(node, authored, size);
    t->setColor(colour);
    t->setAlignment(alignment);
    if (translatable) {
        node->setTag("Language");
    }
    node->addComponent<Assets::Scripts::AView::GUI::TextStyleScript>();
    return t;
}

Image* plain(SceneNode* node, const char* picture, int width, int height, float border) {
    Image* img = image(node, picture, width, height, border);
    // Without this, an icon lying on a button could take the touch meant for the button beneath
    // it.
    img->setRaycastTarget(false);
    return img;
}

// Call it once per node, since each call adds a new pair of components. Enlarge describes the
// effect and GUIElement holds the delay and the list that refers to it, so the effect is created
// first.
void popIn(SceneNode* node, float pDelay, float pOvershoot) {
    auto* enlarge = node->addComponent<Enlarge>();
    enlarge->enlargmentVelocity = 5.0f;
    enlarge->maxDilatationOffset = pOvershoot;
    auto* element = node->addComponent<GUIElement>();
    element->secondsToWaitToStart = pDelay;
    element->spawnEffects = {Ref<GUIEffect>(enlarge)};
}

Button* pillButton(SceneNode* parent, const std::string& name, const char* picture, Vector2 pictureSize,
                   Vector2 size, float border, Vector2 position, const char* icon, const std::string& caption,
                   int captionSize) {
    SceneNode* node = rect(name, parent, kMenuBottom, position, size);
    image(node, picture, static_cast<int>(pictureSize.x), static_cast<int>(pictureSize.y), border);
    auto* b = node->addComponent<Button>();
    // The layout derives from the button's size. For 300 x 104 the icon is 58.24 wide and starts
    // at 18, the text starts at 80.24, and its box is 203.76 wide, ending 16 short of the right
    // edge.
    const float iconSize = size.y * 0.56f;
    plain(rect("Icon", node, {0.0f, 0.5f}, {18.0f + iconSize * 0.5f, 4.0f}, {iconSize, iconSize}), icon, 64,
          64);
    const float textLeft = 22.0f + iconSize;
    SceneNode* label = rect("Text", node, {0.0f, 0.5f}, {textLeft + (size.x - textLeft - 16.0f) * 0.5f, 4.0f},
                            {size.x - textLeft - 16.0f, size.y - 30.0f});
    words(label, caption, captionSize, Color::white());
    return b;
}

Button* roundButton(SceneNode* parent, const std::string& name, const char* picture,
                    const std::string& caption, Vector2 position, Vector2 anchor) {
    SceneNode* node = rect(name, parent, anchor, position, {80.0f, 80.0f});
    image(node, picture, 96, 96);
    auto* b = node->addComponent<Button>();
    // The caption hangs below the round picture: its centre is 16 under the lower edge and its
    // half height 13, which leaves a gap of 3.
    words(rect("Label", node, kMenuBottom, {0.0f, -16.0f}, {88.0f, 26.0f}), caption, 15, kMenuPale);
    return b;
}

void selectionFrame(SceneNode* screen) {
    SceneNode* frame = stretch("SelectionFrame", screen);
    Image* img = plain(frame, ArtNames::kMenuSelectFrame, 128, 128, 44.0f);
    // The frame covers the whole screen at first, so its image starts disabled and nothing shows
    // until it is enabled.
    img->setEnabled(false);
    frame->addComponent<Assets::Scripts::AView::GUI::SelectionFrameScript>();
}

void titleRibbon(SceneNode* screen, const char* picture, float y, const std::string& title, int size,
                 const Color& colour, float pDelay) {
    SceneNode* ribbon = rect("Ribbon", screen, kMenuMiddle, {0.0f, y}, {508.0f, 98.0f});
    auto* band = ribbon->addComponent<Image>();
    // Sliced by hand because only the left and right ends, 48 pixels each, are borders here, while
    // plain() takes a single border value. The middle stretches to the ribbon's width.
    band->setSprite(
        Sprite::createSliced(picture, Rect(0.0f, 0.0f, 256.0f, 96.0f), Vector4(48.0f, 0.0f, 48.0f, 0.0f)));
    band->setSliced(true);
    band->setRaycastTarget(false);
    words(rect("TextTitle", ribbon, kMenuMiddle, {0.0f, 2.0f}, {380.0f, 78.0f}), title, size, colour);
    popIn(ribbon, pDelay, 0.1f);
}

void addRoundButtonToRow(SceneNode* screen, Button* button, float width, float y, float pDelay) {
    auto* row = screen->getComponent<Assets::Scripts::AView::GUI::RowLayoutScript>();
    // The first button creates the layout and later ones join it, so a screen has one such row.
    // Width and y are overwritten on every call; pass the same values for all buttons of a row.
    if (row == nullptr) {
        row = screen->addComponent<Assets::Scripts::AView::GUI::RowLayoutScript>();
    }
    row->P_Width = width;
    row->P_Y = y;
    row->P_Items.emplace_back(button->getComponent<RectTransform>());
    popIn(&button->node(), pDelay, 0.2f);
}

}  // namespace GameSceneParts
