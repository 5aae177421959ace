#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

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
void buildMarkers(const Built& built);
void buildShop();
// The interface language and the rate, like and share prompts.
void buildOutside();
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

}  // namespace GameSceneParts
