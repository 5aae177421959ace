#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/UUtility/Extend_Kinetra/USequenceQueue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::UUtility::Extend_Kinetra {

// A short message that shows up, stays a while and fades out. Parts found on creation by child
// name: "GroupBack" (with a CanvasGroup whose alpha fades everything below it) / "TextToast" (a Text).
// Toasts asked for while one is showing wait in the queue until the earlier ones have faded out.
class PanelToastScript : public engine::Behaviour {
    ENGINE_CLONEABLE(PanelToastScript)
public:
    static constexpr float kDefaultKeepSeconds = 2.0f;
    static constexpr float kLongKeepSeconds = 3.0f;
    static constexpr float kDefaultFadeOutSeconds = 1.0f;

    PanelToastScript() = default;
    // The copy finds its own parts and makes its own queue on creation.
    PanelToastScript(const PanelToastScript& other) : Behaviour(other) {}

    void toast(int pFontSize, std::string pStr, float pKeepSeconds, float pFadeOutSeconds);
    // The default font size.
    void toast(std::string pStr, float pKeepSeconds, float pFadeOutSeconds);
    // The default font size, 2 s shown, 1 s fading.
    void toast(std::string pStr);
    // 2 s shown, 1 s fading.
    void toast(int pFontSize, std::string pStr);
    // The default font size, 3 s shown, 1 s fading.
    void toastLong(std::string pStr);
    // Queues the four steps of one toast: show (group active, alpha 1, font size, text), hold at alpha
    // 1 for pKeepSeconds, fade to 0 over pFadeOutSeconds, hide (alpha 0, group inactive).
    void showToast(int pFontSize, std::string pStr, float pKeepSeconds, float pFadeOutSeconds);
    // Shows pStr at once, outside the queue, and leaves it shown (default font size, alpha 1).
    void toast_Pause(std::string pStr);
    // Alpha 0 and "GroupBack" inactive; the queue is not touched.
    void hide();

    engine::Ref<engine::SceneNode> mGameGroupBack;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    engine::Ref<engine::Text> mTextToast;
    std::unique_ptr<USequenceQueue> mUSequenceQueue;
    // The font size mTextToast has, read again on every enable.
    int mDefaultFontSize = 0;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void setAlpha(float pAlpha);
    float alpha() const;
    void showNow(int pFontSize, std::string pStr);
};

}  // namespace Assets::Scripts::UUtility::Extend_Kinetra
