/*
 * Checks the source text generated for a view's child nodes, first straight from FieldCodeMaker
 * with hand-written fields, then through the click handlers of CodeMakerScript. The first test
 * pins the exact text, CRLF line ends included. The second builds a small node tree and compares
 * the logged messages with FieldCodeMaker's own output, so it relies on the first for the wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "Assets/Scripts/UUtility/Code/CodeMakerScript.h"
#include "Assets/Scripts/UUtility/Code/FieldCodeMaker.h"
#include "engine/core/SceneNode.h"
#include "tests/UUtility/UtilityRuntimeFixture.h"

namespace Assets::Scripts::UUtility::test {
namespace {

using Code::CodeMakerScript;
using Code::FieldCodeMaker;
using Code::FieldCol;
using Code::FieldData;

TEST(FieldCodeMakerTest, WritesDeclarationsLookUpsAndHandlers) {
    // The first value is empty in one field and "Text" in the other, yet both become SceneNode
    // members: only the second value shows in the text.
    const FieldCol fields{FieldData{"", "Title"}, FieldData{"Text", "ButtonOk"}};
    EXPECT_EQ(FieldCodeMaker().makeChildDeclareCodeByCol(fields, "PanelA"),
              "[CodeMaker]\r\n"
              "internal SceneNode mGameTitle;\r\n"
              "internal SceneNode mGameButtonOk;\r\n"
              "\r\n"
              "mGameTitle = UGetChildUtil.getChildSceneNode(mGamePanelA, \"Title\");\r\n"
              "mGameButtonOk = UGetChildUtil.getChildSceneNode(mGamePanelA, \"ButtonOk\");\r\n"
              "\r\n");
    EXPECT_EQ(FieldCodeMaker().makeOnClickCodeByCol(fields),
              "[CodeMaker]\r\n"
              "public void onClickTitle()\r\n{\r\n\r\n}\r\n\r\n"
              "public void onClickButtonOk()\r\n{\r\n\r\n}\r\n\r\n");
    // With no fields the header remains, and the declaration text also keeps the blank line that
    // closes each of its two blocks.
    EXPECT_EQ(FieldCodeMaker().makeChildDeclareCodeByCol(FieldCol(), "PanelA"), "[CodeMaker]\r\n\r\n\r\n");
    EXPECT_EQ(FieldCodeMaker().makeOnClickCodeByCol(FieldCol()), "[CodeMaker]\r\n");
}

class CodeMakerScriptTest : public UtilityRuntimeFixture {};

TEST_F(CodeMakerScriptTest, LogsTheTextsOfTheViewsDirectChildrenOnlyWhenAViewIsSet) {
    auto* maker = engine::SceneNode::create("Maker")->addComponent<CodeMakerScript>();
    maker->onClick_MakeChildDeclareCode();
    maker->onClick_MakeOnClickCode();
    EXPECT_TRUE(mLog.empty());

    engine::SceneNode* view = engine::SceneNode::create("PanelA");
    engine::SceneNode::create("Title", view);
    engine::SceneNode* ok = engine::SceneNode::create("ButtonOk", view);
    engine::SceneNode::create("Text", ok);  // a grandchild is not listed
    // An inactive child must still be listed, as the expected fields below include it.
    ok->setActive(false);
    maker->PGameView = view;
    maker->onClick_MakeChildDeclareCode();
    maker->onClick_MakeOnClickCode();
    ASSERT_EQ(mLog.size(), 2u);
    // In tree order, with the first value left empty.
    const FieldCol fields{FieldData{"", "Title"}, FieldData{"", "ButtonOk"}};
    EXPECT_EQ(mLog[0].message, FieldCodeMaker().makeChildDeclareCodeByCol(fields, "PanelA"));
    EXPECT_EQ(mLog[1].message, FieldCodeMaker().makeOnClickCodeByCol(fields));
    EXPECT_EQ(mLog[0].type, engine::LogType::Log);
}

}  // namespace
}  // namespace Assets::Scripts::UUtility::test
