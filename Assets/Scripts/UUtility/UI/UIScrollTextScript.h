#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

namespace Assets::Scripts::UUtility::UI {

// A text in a scroll view: its child "ScrollRect" and that child's child "Text", found on creation.
// Each change of the text logs the size of the text's rectangle ("(w, h)").
class UIScrollTextScript : public engine::Behaviour {
    ENGINE_CLONEABLE(UIScrollTextScript)
public:
    UIScrollTextScript() = default;
    // The copy finds its own parts on creation.
    UIScrollTextScript(const UIScrollTextScript& other) : Behaviour(other) {}

    // Sets the text and logs the size of its rectangle.
    void setTextAndResize(std::string pLines);
    // A test aid: the 20 lines Line0 to Line19, each followed by "\r\n", and the size logged.
    void testResize();

    engine::Ref<engine::SceneNode> mGameScrollRect;
    engine::Ref<engine::Text> mText;

protected:
    void onCreate() override;
    // Logs the size once.
    void onStart() override;

private:
    void logSize() const;
};

}  // namespace Assets::Scripts::UUtility::UI
