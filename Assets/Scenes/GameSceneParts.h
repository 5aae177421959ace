#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class SceneNode;
class Sprite;
class Text;
}  // namespace engine

// The pieces the scene builder puts together, one function per part of the scene.
namespace GameSceneParts {

struct Built {
    engine::SceneNode* camera = nullptr;
    engine::SceneNode* canvas = nullptr;
    engine::SceneNode* controls = nullptr;
    engine::SceneNode* inGame = nullptr;
    engine::SceneNode* gameOver = nullptr;
    engine::SceneNode* mainMenu = nullptr;
    engine::SceneNode* language = nullptr;
    engine::SceneNode* shop = nullptr;
    engine::SceneNode* pause = nullptr;
    engine::SceneNode* tutorial = nullptr;
    engine::SceneNode* oneMoreChance = nullptr;
    engine::SceneNode* allClear = nullptr;
};

void buildCameras(Built& built);
void buildGround();
void buildManagers(Built& built);
void buildSpawners();
void buildCanvas(Built& built);
void buildControls(Built& built);
void buildJoystick(Built& built);
void buildInGameDisplay(Built& built);
void buildScreens(Built& built);
void buildMainMenu(Built& built);
void buildLanguageScreen(Built& built);
// The screens over a run: pause, game over, one more chance, tutorial, and the ending.
void buildRunScreens(Built& built);
// The boss selection of the main menu, its child "PanelSelectBoss".
void buildBossPanel(engine::SceneNode* menu);
// The ending after stage 8.
void buildEndingScreen(Built& built);
void buildMarkers(const Built& built);
// The shop's showroom and camera, and its screen (GameSceneShop.cpp).
void buildShop();
void buildShopScreen(Built& built);
// The interface language and the rate, like and share prompts.
void buildOutside();
// The game's own messages where the banner ad shows (GameSceneBanner.cpp).
void buildBanner();
// The shop's newest vehicle, the last of its strip: its title (in Traditional Chinese), look and
// price in special points.
struct VehicleOnSale {
    const char* title;
    const char* look;
    int price;
};
VehicleOnSale newestVehicle();
// The cloud field and the trails' container; after the managers, so that the car stands when the
// clouds are made about it.
void buildSceneEffects();

// The cloud field: a cloud passing over the car every few seconds. A disc smaller than the
// clouds' own default keeps the field to a thousand clouds for the same look; it jumps after the car
// well before the car nears its edge (the screen reaches 17 units from the car at most).
inline constexpr int kCloudCount = 1000;
inline constexpr float kCloudRadius = 400.0f;
inline constexpr float kCloudJumpDistance = 250.0f;

// Interface helpers: a rectangle anchored at `anchor` of its parent (normalised), its pivot at
// `position` from there, `size` canvas units.
engine::SceneNode* rect(const std::string& name, engine::SceneNode* parent, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size);
// Over the whole parent.
engine::SceneNode* stretch(const std::string& name, engine::SceneNode* parent);
engine::Image* image(engine::SceneNode* node, const char* picture, int width, int height,
                     float border = 0.0f);
engine::Text* text(engine::SceneNode* node, const std::string& words, int size);
std::shared_ptr<engine::Sprite> sprite(const char* picture, int width, int height, float border = 0.0f);

// The menus' widgets (GameSceneWidgets.cpp), anchored at the bottom centre of their parent unless
// stated.
inline const engine::Color kMenuGold(1.0f, 0.86f, 0.3f);
inline const engine::Color kMenuPale(0.93f, 0.96f, 1.0f);
inline constexpr engine::Vector2 kMenuBottom(0.5f, 0.0f);
inline constexpr engine::Vector2 kMenuMiddle(0.5f, 0.5f);
inline constexpr engine::Vector2 kMenuTop(0.5f, 1.0f);
// A text drawn bold; the language table translates it unless the screen writes it itself.
engine::Text* words(engine::SceneNode* node, const std::string& authored, int size,
                    const engine::Color& colour,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                    bool translatable = true);
// A picture that lets the pointer through.
engine::Image* plain(engine::SceneNode* node, const char* picture, int width, int height,
                     float border = 0.0f);
// The element pops in with an overshoot after pDelay unscaled seconds.
void popIn(engine::SceneNode* node, float pDelay, float pOvershoot = 0.15f);
// A pill button with an icon on the left and a caption "Text" beside it; pictureSize is the pill
// picture's size in pixels.
engine::Button* pillButton(engine::SceneNode* parent, const std::string& name, const char* picture,
                           engine::Vector2 pictureSize, engine::Vector2 size, float border,
                           engine::Vector2 position, const char* icon, const std::string& caption,
                           int captionSize);
// A round icon button with its name "Label" below it.
engine::Button* roundButton(engine::SceneNode* parent, const std::string& name, const char* picture,
                            const std::string& caption, engine::Vector2 position,
                            engine::Vector2 anchor = kMenuBottom);
// The frame that shows the keyboard's selection, drawn over the rest of the screen.
void selectionFrame(engine::SceneNode* screen);
// Calls the screen's handler when the button is clicked, while the screen lives.
template <class Screen>
void bind(engine::Button* button, const engine::Ref<Screen>& screen, void (Screen::*handler)()) {
    button->onClick().add([screen, handler] {
        if (Screen* s = screen.get()) {
            (s->*handler)();
        }
    });
}
// A ribbon across the screen ("Ribbon", ends unstretched) with its title "TextTitle", popping in
// after pDelay.
void titleRibbon(engine::SceneNode* screen, const char* picture, float y, const std::string& title, int size,
                 const engine::Color& colour, float pDelay);
// Round buttons in a row at height y, spaced out over those shown (RowLayoutScript on the screen),
// each calling its handler of the target; they pop in one after the other from pDelay.
template <class T>
struct RoundButtonOf {
    const char* name;
    const char* picture;
    const char* caption;
    void (T::*handler)();
};
template <class T>
void roundButtonRow(engine::SceneNode* screen, T* target, std::initializer_list<RoundButtonOf<T>> buttons,
                    float width, float y, float pDelay);
// A veil over the parent screen with a framed panel in the middle: the ranking, "PanelRank".
// Hidden until shown.
void rankPanel(engine::SceneNode* parent);

// Lays out the row (GameSceneWidgets.cpp).
void addRoundButtonToRow(engine::SceneNode* screen, engine::Button* button, float width, float y,
                         float pDelay);

template <class T>
void roundButtonRow(engine::SceneNode* screen, T* target, std::initializer_list<RoundButtonOf<T>> buttons,
                    float width, float y, float pDelay) {
    for (const RoundButtonOf<T>& b : buttons) {
        engine::Button* button = roundButton(screen, b.name, b.picture, b.caption, {0.0f, y});
        bind(button, engine::Ref<T>(target), b.handler);
        addRoundButtonToRow(screen, button, width, y, pDelay);
        pDelay += 0.05f;
    }
}

}  // namespace GameSceneParts
