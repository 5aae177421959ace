#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

// How loadScene treats the scenes already loaded.
enum class LoadSceneMode {
    Single,    // destroys every node not kept across loads, then builds the scene
    Additive,  // builds the scene beside the loaded ones
};

// Scenes are built by code: a builder registered under the scene's name creates its nodes (with
// SceneNode::create or Object::instantiate); their hooks run once the builder returns. A load asked
// for inside a frame or a hook happens at the end of the frame, after the pending destroys;
// otherwise at once. The registry is process-wide; the loaded scenes belong to the current runtime.
class SceneManager {
public:
    using SceneBuilder = std::function<void()>;

    SceneManager() = delete;

    static void registerScene(std::string name, SceneBuilder builder);
    static bool hasScene(std::string_view name);
    static SceneBuilder builderOf(std::string_view name);

    // An unregistered name is an error line and nothing else.
    static void loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads the active scene again.
    static void reloadActiveScene();

    static Scene* activeScene();
    static bool setActiveScene(Scene* scene);
    static std::size_t sceneCount();
    static Scene* sceneAt(std::size_t index);
    static Scene* sceneByName(std::string_view name);
};

}  // namespace engine
