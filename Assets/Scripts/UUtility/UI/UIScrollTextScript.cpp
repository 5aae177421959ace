/*
 * Fills a text inside a scroll view and logs the size of its rectangle. Creation looks up the two
 * parts by name, and the later steps rely on the references it stored. Each of them tolerates a
 * missing text by doing nothing.
 */
#include "Assets/Scripts/UUtility/UI/UIScrollTextScript.h"

#include <utility>

#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneNode.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::UI {

using Util::UGetChildUtil;

void UIScrollTextScript::onCreate() {
    mGameScrollRect = UGetChildUtil::getChildSceneNode(&node(), "ScrollRect");
    // The search starts from the ScrollRect just found, so the order of the two lookups matters;
    // the one check below reports either part missing.
    mText = UGetChildUtil::getChildComponent<engine::Text>(mGameScrollRect.get(), "Text");
    if (!mText) {
        engine::Debug::logError("UIScrollTextScript: no part ScrollRect/Text below " + node().name());
    }
}

void UIScrollTextScript::onStart() {
    logSize();
}

void UIScrollTextScript::setTextAndResize(std::string pLines) {
    if (engine::Text* text = mText.get()) {
        text->setText(std::move(pLines));
    }
    logSize();
}

void UIScrollTextScript::testResize() {
    std::string lines;
    for (int i = 0; i < 20; ++i) {
        lines += "Line" + std::to_string(i) + "\r\n";
    }
    setTextAndResize(std::move(lines));
}

// Reads the rectangle as it stands at the call and changes nothing; without a text or rectangle no
// line is logged.
void UIScrollTextScript::logSize() const {
    const engine::Text* text = mText.get();
    const engine::RectTransform* rect = text != nullptr ? text->rectTransform() : nullptr;
    if (rect != nullptr) {
        engine::Debug::log(rect->rect().size().toString());
    }
}

}  // namespace Assets::Scripts::UUtility::UI
