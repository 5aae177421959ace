/*
 * Checks how the scroll text component finds its text by object name, writes to it and logs its
 * size. The fixture builds Credits, ScrollRect and Text as a chain of nodes, and each test adds
 * the component itself, because the lookup already happens during addComponent. Results are read
 * from the fixture's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/UUtility/UI/UIScrollTextScript.h"
#include "engine/core/SceneNode.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/UUtility/Panel/PanelCanvasFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using UI::UIScrollTextScript;

class UIScrollTextScriptTest : public PanelCanvasFixture {
protected:
    UIScrollTextScriptTest() {
        mRoot = engine::SceneNode::create("Credits", mCanvas);
        mRoot->addComponent<engine::RectTransform>();
        engine::SceneNode* scroll = engine::SceneNode::create("ScrollRect", mRoot);
        scroll->addComponent<engine::RectTransform>();
        engine::SceneNode* text = engine::SceneNode::create("Text", scroll);
        text->addComponent<engine::RectTransform>()->setSizeDelta({300.0f, 120.5f});
        mText = text->addComponent<engine::Text>();
        // Emptied so that the tests can count log entries from zero.
        mLog.clear();
    }

    engine::SceneNode* mRoot = nullptr;
    engine::Text* mText = nullptr;
};

TEST_F(UIScrollTextScriptTest, LogsTheTextSizeOnItsFirstFrameAndOnEveryChange) {
    auto* scroll = mRoot->addComponent<UIScrollTextScript>();
    EXPECT_EQ(scroll->mText.get(), mText);
    EXPECT_EQ(scroll->mGameScrollRect.get(), mRoot->findChild("ScrollRect"));
    // Three frames give one entry, so the size is logged once and not per frame.
    mRuntime.step(3);
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].message, "(300.00, 120.50)");
    EXPECT_EQ(mLog[0].type, engine::LogType::Log);

    // The second entry appears without a step, so the change is logged within the call.
    scroll->setTextAndResize("Credits\r\nThanks");
    EXPECT_EQ(mText->text(), "Credits\r\nThanks");
    EXPECT_EQ(mLog.size(), 2u);

    scroll->testResize();
    std::string expected;
    // Builds Line0 to Line19, with a line break after the last one too.
    for (int i = 0; i < 20; ++i) {
        expected += "Line" + std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(mText->text(), expected);
    ASSERT_EQ(mLog.size(), 3u);
    EXPECT_EQ(mLog[2].message, "(300.00, 120.50)");
}

TEST_F(UIScrollTextScriptTest, WithoutItsTextItWritesOneErrorAndLogsNothingMore) {
    // The rename breaks the lookup by name, and it must come before addComponent, which reports
    // the error at once.
    mRoot->findChild("ScrollRect")->setName("Scroll");
    auto* scroll = mRoot->addComponent<UIScrollTextScript>();
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].type, engine::LogType::Error);
    scroll->testResize();
    mRuntime.step(2);
    EXPECT_EQ(mLog.size(), 1u);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
