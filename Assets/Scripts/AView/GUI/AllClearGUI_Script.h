#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::AView::GUI {

// The ending after stage 8: fireworks while the screen is active, three closing texts typed one
// after the other into "TextEnd" (74.56 s of game time in all), then "GroupEnd" with the run's
// score in "ScoreText" and the play button "ButtonPlay", which reloads the scene (so does Escape
// then). The texts are authored in Traditional Chinese and shown in the language chosen when the
// screen first comes on.
class AllClearGUI_Script : public engine::Behaviour {
    ENGINE_CLONEABLE(AllClearGUI_Script)
public:
    static constexpr const char* kFireworkPath = "PrefabObject/ThisGame/GroupFireworkEffect";
    static constexpr std::string_view kText1 = "恭喜,你做的很好,一關接著一關,全部破關了.今後也持續奔跑吧.";
    static constexpr std::string_view kText2 = "自由.........";
    static constexpr std::string_view kText3 =
        "下次不要這麼麻煩,闖紅燈罰單好好去繳罰款就好.不要再把事情搞這麼大喔. ^_^";
    // Seconds of the whole sequence, from the screen's first frame to the score.
    static constexpr float kSequenceSeconds = 74.56f;
    // Seconds over which the veil lightens from black to its opacity.
    static constexpr float kVeilSeconds = 3.0f;

    AllClearGUI_Script() = default;
    // The copy keeps the veil; it finds its own children and makes its own fireworks.
    AllClearGUI_Script(const AllClearGUI_Script& other)
        : engine::Behaviour(other), P_Veil(other.P_Veil), P_VeilAlpha(other.P_VeilAlpha) {}
    void remapReferences(const engine::CloneMap& map) override;

    // The fireworks while the screen is active; none otherwise.
    engine::Ref<engine::SceneNode> aGameFireworkGroup;
    // The veil over the field, black when the screen comes on (the all-clear faded to black); it
    // lightens to P_VeilAlpha. Set up in the scene.
    engine::Ref<engine::Image> P_Veil;
    float P_VeilAlpha = 0.5f;

    // "GroupEnd" on, with the run's score.
    void showGroupEnd();
    // Reloads the scene: the game starts afresh at the main menu.
    void OnClickButton_Play();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate() override;

private:
    engine::Ref<engine::Text> mTextEnd;
    engine::Ref<engine::SceneNode> mGroupEnd;
    engine::Sequence mSequence;
};

}  // namespace Assets::Scripts::AView::GUI
