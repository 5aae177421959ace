/*
 * Drives a yes/no dialog built from its prefab, by simulated clicks on the canvas and once by
 * calling its handler directly. show fills in the texts, takes one action for each button and
 * switches GroupBack on; a click on either button switches it off and then runs that button's
 * action, if there is one. The panel's root node stays active throughout, and visibility is read
 * from GroupBack alone. The last test builds an incomplete panel by hand to check that it still
 * works with parts missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/UUtility/Panel/PanelYesNoScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Text.h"
#include "tests/UUtility/Panel/PanelCanvasFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Panel::PanelYesNoScript;
using Panel::UPanelPrefabs;
using Util::UControlUtil;

class PanelYesNoScriptTest : public PanelCanvasFixture {
protected:
    PanelYesNoScriptTest() {
        // The prefab must be registered before it can be loaded. The step after creation gives the
        // new panel one frame before the test body starts.
        UPanelPrefabs::registerPrefabs();
        engine::SceneNode* node =
            engine::Object::instantiate(engine::Resources::loadPrefab(UPanelPrefabs::kPanelYesNo), mCanvas);
        mPanel = node->getComponent<PanelYesNoScript>();
        mRuntime.step();
    }
    bool shown() const { return mPanel->mGameGroupBack->activeSelf(); }
    // A node without a text would give a null pointer here, so this is for parts known to carry
    // one.
    static std::string textOf(const engine::Ref<engine::SceneNode>& node) {
        return UControlUtil::getText(node.get())->text();
    }
    static std::string buttonTextOf(const engine::Ref<engine::SceneNode>& node) {
        return UControlUtil::getButtonText(node.get())->text();
    }

    PanelYesNoScript* mPanel = nullptr;
};

TEST_F(PanelYesNoScriptTest, ShowFillsTheTextsAndTheShortFormSaysYesAndNo) {
    ASSERT_NE(mPanel, nullptr);
    EXPECT_FALSE(shown());
    mPanel->show("Title", "Hint", "Sure", "Never", nullptr, nullptr);
    EXPECT_TRUE(shown());
    EXPECT_EQ(textOf(mPanel->mGameTextTitle), "Title");
    EXPECT_EQ(textOf(mPanel->mGameTextHint), "Hint");
    EXPECT_EQ(buttonTextOf(mPanel->mGameButtonYes), "Sure");
    EXPECT_EQ(buttonTextOf(mPanel->mGameButtonNo), "Never");

    mPanel->hide();
    EXPECT_FALSE(shown());
    // The component sits on the root, which has to stay active while the visible part is hidden.
    EXPECT_TRUE(mPanel->node().activeSelf()) << "only GroupBack is switched";
    mPanel->show("Quit?", "Really", nullptr, nullptr);
    // The form without button labels must set its own, or "Sure" and "Never" from the previous
    // call would remain.
    EXPECT_EQ(buttonTextOf(mPanel->mGameButtonYes), "是");
    EXPECT_EQ(buttonTextOf(mPanel->mGameButtonNo), "否");
    EXPECT_EQ(textOf(mPanel->mGameTextTitle), "Quit?");
    EXPECT_TRUE(mLog.empty());
}

TEST_F(PanelYesNoScriptTest, YesHidesBeforeItsActionSoAnActionMayShowAgain) {
    std::vector<std::string> calls;
    mPanel->show(
        "Continue?", "One more chance",
        [this, &calls] {
            // Records whether the panel was already hidden when the action began. Hiding after the
            // action would undo the show call that follows.
            calls.push_back(shown() ? "yes while shown" : "yes while hidden");
            // This replaces the panel's texts and actions while the first yes action is still
            // running. The inner action captures the test's local vector by reference, which stays
            // valid after the outer action has returned.
            mPanel->show(
                "Next", "Another question", [&calls] { calls.push_back("second yes"); }, nullptr);
        },
        [&calls] { calls.push_back("no"); });
    clickNode(*mPanel->mGameButtonYes);
    EXPECT_EQ(calls, std::vector<std::string>{"yes while hidden"});
    EXPECT_TRUE(shown()) << "the action showed the panel again";
    EXPECT_EQ(textOf(mPanel->mGameTextTitle), "Next");

    // The same button now has to run the second action; the first one must not run again.
    clickNode(*mPanel->mGameButtonYes);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes while hidden", "second yes"}));
    EXPECT_FALSE(shown());
}

TEST_F(PanelYesNoScriptTest, NoRunsOnlyTheNoActionAndAMissingActionOnlyHides) {
    int yes = 0;
    int no = 0;
    mPanel->show(
        "A", "B", [&yes] { ++yes; }, [&no] { ++no; });
    clickNode(*mPanel->mGameButtonNo);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(shown());
    // Clicks the same place on the screen as before; with GroupBack off, the button there must not
    // receive it.
    clickNode(*mPanel->mGameButtonNo);
    EXPECT_EQ(no, 1) << "a hidden panel takes no clicks";

    // Null stands for no action: the click still has to close the panel, and the earlier counting
    // action must be gone, so the count stays at 1.
    mPanel->show("A", "B", nullptr, nullptr);
    clickNode(*mPanel->mGameButtonNo);
    EXPECT_FALSE(shown());
    EXPECT_EQ(no, 1);
}

TEST_F(PanelYesNoScriptTest, MissingPartsAreWrittenOnCreationAndPassedOver) {
    engine::SceneNode* root = engine::SceneNode::create("PanelBroken");
    engine::SceneNode* back = engine::SceneNode::create("GroupBack", root);
    engine::SceneNode::create("ImageFrame", back);
    // Parts are looked up when the component is added, so the nodes are built first and the log is
    // cleared just before, leaving the lines of that lookup alone.
    mLog.clear();
    auto* panel = root->addComponent<PanelYesNoScript>();
    ASSERT_EQ(mLog.size(), 4u);
    EXPECT_EQ(mLog[0].message, "PanelYesNoScript: no part TextTitle below PanelBroken");
    EXPECT_EQ(mLog[0].type, engine::LogType::Error);
    int yes = 0;
    panel->show(
        "T", "C", [&yes] { ++yes; }, nullptr);
    EXPECT_TRUE(back->activeSelf());
    // There is no button node to click, so the handler is called directly. It still hides
    // GroupBack and runs the action.
    panel->onClickYes();
    EXPECT_FALSE(back->activeSelf());
    EXPECT_EQ(yes, 1);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
