/*
 * Runs a message dialog with a single button. onCreate finds the nodes and keeps the Text controls
 * of the title and hint, while the button's Text is looked up again on each show. The shorter show
 * overloads fill in defaults and end in the six-argument one, which does all the writing. A click
 * hides the panel and then runs the action kept by the last show.
 */
#include "Assets/Scripts/UUtility/Panel/PanelYesOnlyScript.h"

#include <utility>

#include "Assets/Scripts/UUtility/Panel/UPanelParts.h"
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::UUtility::Panel {

using Util::UControlUtil;
using Util::UGetChildUtil;

void PanelYesOnlyScript::onCreate() {
    mGameGroupBack = UGetChildUtil::getChildSceneNode(&node(), "GroupBack");
    mGameImageFrame = UGetChildUtil::getChildSceneNode(mGameGroupBack.get(), "ImageFrame");
    mGameTextTitle = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "TextTitle");
    mGameTextHint = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "TextHint");
    mGameButtonYesOnly = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "ButtonYesOnly");
    // The controls are taken from the nodes found just above, so these lines have to follow the
    // lookups.
    mTextTitle = UControlUtil::getText(mGameTextTitle.get());
    mTextHint = UControlUtil::getText(mGameTextHint.get());
    // Title and hint are checked by their Text control instead of their node, so a node that was
    // found but yielded no Text is reported as well.
    UPanelParts::reportMissing("PanelYesOnlyScript", node(),
                               {{"GroupBack", mGameGroupBack.get()},
                                {"ImageFrame", mGameImageFrame.get()},
                                {"TextTitle", mTextTitle.get()},
                                {"TextHint", mTextHint.get()},
                                {"ButtonYesOnly", mGameButtonYesOnly.get()}});
}

void PanelYesOnlyScript::show(int pTitleFontSize, int pContextFontSize, std::string pTitle,
                              std::string pContext, std::string pYesOnlyText,
                              std::function<void()> pActionYesOnly) {
    // Sizes are set on every show, so none carries over: after a message with 40 and 36, the
    // overloads without sizes return to 32 and 28.
    UPanelParts::setFontSize(mTextTitle.get(), pTitleFontSize);
    UPanelParts::setFontSize(mTextHint.get(), pContextFontSize);
    UPanelParts::setText(UControlUtil::getButtonText(mGameButtonYesOnly.get()), std::move(pYesOnlyText));
    UPanelParts::setText(mTextTitle.get(), std::move(pTitle));
    UPanelParts::setText(mTextHint.get(), std::move(pContext));
    mActionYesOnly = std::move(pActionYesOnly);
    UPanelParts::setActive(mGameGroupBack.get(), true);
}

void PanelYesOnlyScript::show(int pTitleFontSize, int pContextFontSize, std::string pTitle,
                              std::string pContext, std::function<void()> pActionYesOnly) {
    show(pTitleFontSize, pContextFontSize, std::move(pTitle), std::move(pContext), "了解",
         std::move(pActionYesOnly));
}

void PanelYesOnlyScript::show(std::string pTitle, std::string pContext,
                              std::function<void()> pActionYesOnly) {
    // Goes straight to the six-argument overload, so the default button text is written both here
    // and in the overload above; a change has to be made in both.
    show(kDefaultTitleFontSize, kDefaultContextFontSize, std::move(pTitle), std::move(pContext), "了解",
         std::move(pActionYesOnly));
}

void PanelYesOnlyScript::show(std::string pTitle, std::string pContext, std::string pYesOnlyText,
                              std::function<void()> pActionYesOnly) {
    show(kDefaultTitleFontSize, kDefaultContextFontSize, std::move(pTitle), std::move(pContext),
         std::move(pYesOnlyText), std::move(pActionYesOnly));
}

void PanelYesOnlyScript::hide() {
    UPanelParts::setActive(mGameGroupBack.get(), false);
}

void PanelYesOnlyScript::onClickYesOnly() {
    // Hiding comes first so that an action which calls show again leaves the new message visible.
    hide();
    UPanelParts::run(mActionYesOnly);
}

}  // namespace Assets::Scripts::UUtility::Panel
