/*
 * Builds the one-button panel from its prefab and checks each overload of show and what a click on
 * the button does. The fixture constructor instantiates the panel under the test canvas, and the
 * tests then read the state of its group, texts and button directly. Collected log lines serve as
 * a check that showing the panel reports nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Assets/Scripts/UUtility/Panel/PanelYesOnlyScript.h"
#include "Assets/Scripts/UUtility/Panel/UPanelPrefabs.h"
#include "Assets/Scripts/UUtility/Util/UControlUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/Text.h"
#include "tests/UUtility/Panel/PanelCanvasFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Panel::PanelYesOnlyScript;
using Panel::UPanelPrefabs;
using Util::UControlUtil;

class PanelYesOnlyScriptTest : public PanelCanvasFixture {
protected:
    PanelYesOnlyScriptTest() {
        // The prefabs are registered first, so that loadPrefab can find the panel by its name.
        UPanelPrefabs::registerPrefabs();
        engine::SceneNode* node =
            engine::Object::instantiate(engine::Resources::loadPrefab(UPanelPrefabs::kPanelYesOnly), mCanvas);
        mPanel = node->getComponent<PanelYesOnlyScript>();
        mRuntime.step();
    }
    bool shown() const { return mPanel->mGameGroupBack->activeSelf(); }
    std::string buttonText() const {
        return UControlUtil::getButtonText(mPanel->mGameButtonYesOnly.get())->text();
    }

    // Borrowed from the node under mCanvas; the fixture does not delete it.
    PanelYesOnlyScript* mPanel = nullptr;
};

TEST_F(PanelYesOnlyScriptTest, EveryFormOfShow) {
    struct Case {
        const char* name;
        std::function<void(PanelYesOnlyScript&)> show;
        int titleSize;
        int hintSize;
        const char* button;
    };
    const Case cases[] = {
        {"sizes and button text", [](PanelYesOnlyScript& p) { p.show(40, 24, "T", "C", "OK", nullptr); }, 40,
         24, "OK"},
        {"sizes", [](PanelYesOnlyScript& p) { p.show(36, 20, "T", "C", nullptr); }, 36, 20, "了解"},
        {"short", [](PanelYesOnlyScript& p) { p.show("T", "C", nullptr); }, 32, 28, "了解"},
        {"button text", [](PanelYesOnlyScript& p) { p.show("T", "C", "Got it", nullptr); }, 32, 28, "Got it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding first means shown() can only pass if this case's show activates the group again.
        mPanel->hide();
        // 11 is none of the expected sizes, so a form that left the size alone would fail instead
        // of passing on the value of the case before.
        mPanel->mTextTitle->setFontSize(11);
        mPanel->mTextHint->setFontSize(11);
        c.show(*mPanel);
        EXPECT_TRUE(shown());
        EXPECT_EQ(mPanel->mTextTitle->fontSize(), c.titleSize);
        EXPECT_EQ(mPanel->mTextHint->fontSize(), c.hintSize);
        EXPECT_EQ(mPanel->mTextTitle->text(), "T");
        EXPECT_EQ(mPanel->mTextHint->text(), "C");
        EXPECT_EQ(buttonText(), c.button);
    }
    EXPECT_TRUE(mLog.empty());
}

TEST_F(PanelYesOnlyScriptTest, TheButtonHidesThenRunsTheAction) {
    int runs = 0;
    // Starts as true, so the check below passes only if the action ran and found the group already
    // inactive.
    bool shownDuringAction = true;
    mPanel->show("Saved", "Your car is ready", [this, &runs, &shownDuringAction] {
        ++runs;
        shownDuringAction = shown();
    });
    clickNode(*mPanel->mGameButtonYesOnly);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(shownDuringAction);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
