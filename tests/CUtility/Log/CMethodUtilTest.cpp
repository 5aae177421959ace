/*
 * Checks how a method can learn the names of itself and its callers. The direct caller is known
 * without preparation, but methods further up are found only if they hold a CMethodUtil::Frame,
 * which records them while it is in scope. TankScript supplies call chains with and without such
 * frames, and the last test feeds function signatures straight to the parser that splits them into
 * namespace, class and method.
 */
#include "Assets/Scripts/CUtility/Log/CMethodUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Assets::Scripts::CUtility::Log::CMethodUtil;

namespace Game::Boss {

// Methods with known names, calling CMethodUtil from different depths.
class TankScript {
public:
    static std::string parentInfo() { return CMethodUtil::GetParentInfo(); }
    static std::string parentMethod(int pLevel) { return CMethodUtil::GetParentMethodInfo(pLevel); }

    // A helper in the style of a logging call: records no frame, asks for its caller's caller.
    static std::string logMethodInfo() { return CMethodUtil::GetParentMethodInfo(2); }
    static std::string fire() {
        // The frame needs a name: an unnamed temporary would end with its own statement, before
        // logMethodInfo runs.
        const CMethodUtil::Frame tFrame;
        return logMethodInfo();
    }
    static std::string fireUnrecorded() { return logMethodInfo(); }

    // Records its own frame and asks two and three steps up.
    static std::string reportLevel(int pLevel) {
        const CMethodUtil::Frame tFrame;
        return CMethodUtil::GetParentMethodInfo(pLevel);
    }
    // Calls reportLevel, which records a frame too. Counted from there, level 2 is this method and
    // level 3 is whoever holds a frame around the call.
    static std::string update(int pLevel) {
        const CMethodUtil::Frame tFrame;
        return reportLevel(pLevel);
    }
};

}  // namespace Game::Boss

TEST(CMethodUtil, CurrentMethodInfoDescribesItself) {
    EXPECT_EQ(CMethodUtil::GetCurrentMethodInfo(),
              "Namespace:Assets.Scripts.CUtility.Log\nclass Name:CMethodUtil\nMethod:GetCurrentMethodInfo\n");
}

// The four lines are the namespace, the class, the class with its namespace, and the method.
TEST(CMethodUtil, ParentInfoDescribesTheCaller) {
    EXPECT_EQ(Game::Boss::TankScript::parentInfo(),
              "Game.Boss\nTankScript\nGame.Boss.TankScript\nparentInfo\n");
}

TEST(CMethodUtil, ParentMethodInfoByLevel) {
    EXPECT_EQ(Game::Boss::TankScript::parentMethod(0), "CMethodUtil.GetParentMethodInfo");
    EXPECT_EQ(Game::Boss::TankScript::parentMethod(1), "TankScript.parentMethod");
    EXPECT_EQ(Game::Boss::TankScript::parentMethod(-1), "");
    // Level 2 and above come from recorded frames; none is recorded here.
    EXPECT_EQ(Game::Boss::TankScript::parentMethod(2), "");
}

TEST(CMethodUtil, RecordedFramesGiveTheMethodsFurtherUp) {
    EXPECT_EQ(Game::Boss::TankScript::fire(), "TankScript.fire");
    // The call chain is the same as in fire, but without a frame there is nothing to find at level
    // 2 and the result is empty.
    EXPECT_EQ(Game::Boss::TankScript::fireUnrecorded(), "");
    // The asking method's own frame is skipped.
    EXPECT_EQ(Game::Boss::TankScript::update(2), "TankScript.update");
    EXPECT_EQ(Game::Boss::TankScript::update(3), "");
    {
        // GoogleTest turns each TEST into a class named after suite and test with a TestBody
        // method, so this frame is reported under that name.
        const CMethodUtil::Frame tFrame;
        EXPECT_EQ(Game::Boss::TankScript::update(3),
                  "CMethodUtil_RecordedFramesGiveTheMethodsFurtherUp_Test.TestBody");
    }
    // Frames are gone once their scope has ended.
    EXPECT_EQ(Game::Boss::TankScript::update(3), "");
}

TEST(CMethodUtil, FramesEndedOutOfOrderAreUnlinked) {
    // The frames live on the heap so that the test can end them in any order. The location is
    // passed explicitly because a default argument would be evaluated inside make_unique and name
    // that function instead.
    auto outer = std::make_unique<CMethodUtil::Frame>(std::source_location::current());
    auto inner = std::make_unique<CMethodUtil::Frame>(std::source_location::current());
    outer.reset();  // as a frame kept in a suspended routine would
    // Ending the outer frame first must not break the chain: the inner one is still found at level
    // 3.
    EXPECT_EQ(Game::Boss::TankScript::update(3),
              "CMethodUtil_FramesEndedOutOfOrderAreUnlinked_Test.TestBody");
    inner.reset();
    EXPECT_EQ(Game::Boss::TankScript::update(3), "");
}

// Return types and arguments may contain "::", spaces and angle brackets themselves, so looking
// for the last "::" is not enough: in the A::B::C::run case it sits inside the argument list. The
// parentheses of operator() and the "<" of operator< belong to the method name. A lambda is
// reported as the method that encloses it, and template arguments listed after "[with" are
// dropped.
TEST(CMethodUtil, ParsesCompilerFunctionNames) {
    struct Case {
        const char* mFunction;
        const char* mNamespace;
        const char* mClass;
        const char* mMethod;
    };
    const Case cases[] = {
        {"static std::string Assets::Scripts::CUtility::Log::CMethodUtil::GetCurrentMethodInfo()",
         "Assets.Scripts.CUtility.Log", "CMethodUtil", "GetCurrentMethodInfo"},
        {"virtual void Ns::Cls::method(int, const char*) const", "Ns", "Cls", "method"},
        {"std::shared_ptr<_Tp> Ns::CPool<T>::getFromPool() [with T = std::map<int, int>]", "Ns", "CPool<T>",
         "getFromPool"},
        {"std::vector<int, std::allocator<int> > A::B::C::run(std::vector<int>)", "A.B", "C", "run"},
        {"Ns::Cls::method()::<lambda(int)>", "Ns", "Cls", "method"},
        {"bool Ns::Cls::operator()(int) const", "Ns", "Cls", "operator()"},
        {"bool Ns::Cls::operator<(const Ns::Cls&) const", "Ns", "Cls", "operator<"},
        {"void {anonymous}::Helper::go()", "{anonymous}", "Helper", "go"},
        {"int main()", "", "", "main"},
    };
    for (const auto& c : cases) {
        const auto name = CMethodUtil::parseFunctionName(c.mFunction);
        EXPECT_EQ(name.mNamespace, c.mNamespace) << c.mFunction;
        EXPECT_EQ(name.mClassName, c.mClass) << c.mFunction;
        EXPECT_EQ(name.mMethodName, c.mMethod) << c.mFunction;
    }
}
