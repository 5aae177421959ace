/*
 * Drives SceneCodeMaker::run in-process and checks its exit code together with both output
 * streams. Good arguments give 0 and generated C# style text with CRLF line ends on the first
 * stream, a path that finds nothing gives 1 and a message on the second, and a malformed command
 * line gives 2 and the usage text.
 */
#include "Assets/Scenes/SceneCodeMaker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
    int code = 0;
    std::string out;
    std::string err;
};

// Collects the two streams in separate strings, so a test can tell generated code from messages,
// and print the messages when the exit code is wrong.
Result run(const std::vector<std::string>& pArguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = SceneCodeMaker::run(pArguments, out, err);
    return {code, out.str(), err.str()};
}

TEST(SceneCodeMakerTest, WritesTheCodeForAnObjectOfTheSceneOrOfATemplate) {
    const Result over = run({"/Canvas/GameOverGUI/Panel"});  // on an inactive screen
    ASSERT_EQ(over.code, 0) << over.err;
    EXPECT_TRUE(over.out.starts_with("[CodeMaker]\r\ninternal SceneNode mGameTextScoreLabel;\r\n"))
        << over.out;
    EXPECT_NE(
        over.out.find("mGameButtonPlay = UGetChildUtil.getChildSceneNode(mGamePanel, \"ButtonPlay\");\r\n"),
        std::string::npos)
        << over.out;
    EXPECT_EQ(over.out.find("mGameText;"), std::string::npos) << "a button's own text is a grandchild";

    const Result card =
        run({"--handlers", "--template", "PrefabObject/ThisGame/UI/RateUsPopup", "GroupBack/ImageFrame"});
    ASSERT_EQ(card.code, 0) << card.err;
    // The last match must start exactly one handler length before the end, so the output has to
    // finish with this empty handler and its blank line.
    EXPECT_EQ(
        card.out.rfind("public void onClickButtonDecline()\r\n{\r\n\r\n}\r\n\r\n"),
        card.out.size() - std::string("public void onClickButtonDecline()\r\n{\r\n\r\n}\r\n\r\n").size());
    EXPECT_NE(card.out.find("public void onClickButtonRate()"), std::string::npos);
    EXPECT_EQ(card.err, "");
}

TEST(SceneCodeMakerTest, AMissingObjectOrAWrongCommandLineIsReported) {
    const Result missing = run({"/Canvas/NoSuchScreen"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("no object \"/Canvas/NoSuchScreen\"; \"Canvas\" holds: "), std::string::npos)
        << missing.err;
    EXPECT_NE(missing.err.find("MainMenuGUI"), std::string::npos);

    // An unknown template counts as a failed lookup, code 1, not as wrong usage, code 2.
    EXPECT_EQ(run({"--template", "PrefabObject/None"}).code, 1);
    // In order: no arguments, an option without its value, an unknown option, and two paths at
    // once.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{}, {"--template"}, {"--fast", "/Canvas"}, {"/Canvas", "/Other"}}) {
        const Result r = run(wrong);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("usage: codemaker"), std::string::npos);
    }
}

}  // namespace
