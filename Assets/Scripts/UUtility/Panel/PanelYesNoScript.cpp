/*
 * Runs a yes/no question: the nodes are looked up once on creation, filled in by show, and a click
 * hides the panel and runs the matching action. onCreate has to run before show, because show
 * works on the refs it fills. Hiding does not clear the actions; they stay until the next show
 * replaces them.
 */
#include "Assets/Scripts/UUtility/Panel/PanelYesNoScript.h"

#include <utility>

#include "Assets/Scripts/UUtility/Panel/UPanelParts.h"
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "Assets/Scripts/UUtility/Util/UGetChildUtil.h"
#include "engine/core/SceneNode.h"

namespace Assets::Scripts::UUtility::Panel {

using Util::UGetChildUtil;

void PanelYesNoScript::onCreate() {
    // The order follows the tree: GroupBack first, then ImageFrame, then the four parts below it.
    // In another order a lookup would start from a ref not yet filled.
    mGameGroupBack = UGetChildUtil::getChildSceneNode(&node(), "GroupBack");
    mGameImageFrame = UGetChildUtil::getChildSceneNode(mGameGroupBack.get(), "ImageFrame");
    mGameTextTitle = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "TextTitle");
    mGameTextHint = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "TextHint");
    mGameButtonYes = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "ButtonYes");
    mGameButtonNo = UGetChildUtil::getChildSceneNode(mGameImageFrame.get(), "ButtonNo");
    UPanelParts::reportMissing("PanelYesNoScript", node(),
                               {{"GroupBack", mGameGroupBack.get()},
                                {"ImageFrame", mGameImageFrame.get()},
                                {"TextTitle", mGameTextTitle.get()},
                                {"TextHint", mGameTextHint.get()},
                                {"ButtonYes", mGameButtonYes.get()},
                                {"ButtonNo", mGameButtonNo.get()}});
}

void PanelYesNoScript::show(std::string pTitle, std::string pContext, std::string pYesText,
                            std::string pNoText, std::function<void()> pActionYes,
                            std::function<void()> pActionNo) {
    UPanelParts::setText(Util::UControlUtil::getButtonText(mGameButtonYes.get()), std::move(pYesText));
    UPanelParts::setText(Util::UControlUtil::getButtonText(mGameButtonNo.get()), std::move(pNoText));
    UPanelParts::setText(Util::UControlUtil::getText(mGameTextTitle.get()), std::move(pTitle));
    UPanelParts::setText(Util::UControlUtil::getText(mGameTextHint.get()), std::move(pContext));
    // Both actions are replaced on every show, so passing an empty one clears what the previous
    // question left.
    mActionYes = std::move(pActionYes);
    mActionNo = std::move(pActionNo);
    // Activated last, so the panel appears with its new texts and actions already in place.
    UPanelParts::setActive(mGameGroupBack.get(), true);
}

void PanelYesNoScript::show(std::string pTitle, std::string pContext, std::function<void()> pActionYes,
                            std::function<void()> pActionNo) {
    show(std::move(pTitle), std::move(pContext), "是", "否", std::move(pActionYes), std::move(pActionNo));
}

void PanelYesNoScript::hide() {
    UPanelParts::setActive(mGameGroupBack.get(), false);
}

void PanelYesNoScript::onClickYes() {
    // If the action asks a follow-up question through show, GroupBack becomes active after this
    // hide; in the reverse order, hide would close the new question at once.
    hide();
    UPanelParts::run(mActionYes);
}

void PanelYesNoScript::onClickNo() {
    hide();
    UPanelParts::run(mActionNo);
}

}  // namespace Assets::Scripts::UUtility::Panel
