#pragma once

#include <string>
#include <string_view>
#include "Assets/Scripts/CUtility/Log/CSourceLocation.h"

namespace Assets::Scripts::CUtility::Log {

// Descriptions of methods on the call stack. C++ gives no names of the running stack, so the names
// come from the compiler: a CSourceLocation taken at the call site describes the caller, and
// methods further up are those that recorded themselves with a CMethodUtil::Frame (thread-local).
// Names are dotted as in the library's full names ("Assets.Scripts.CUtility.Log"); the last element
// before the method is taken as its class (a free function reports its innermost namespace).
class CMethodUtil {
public:
    // The parts of one method's name.
    struct MethodName {
        std::string mNamespace;  // dotted, "" at global scope
        std::string mClassName;
        std::string mMethodName;
        std::string fullClassName() const;
    };

    // Records the enclosing function on the thread's stack of recorded frames while it lives:
    //     const CMethodUtil::Frame tFrame;
    class Frame {
    public:
        explicit Frame(CSourceLocation pLocation = CSourceLocation::current());
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        Frame* mOuter;
        CSourceLocation mLocation;
        friend class CMethodUtil;
    };

    CMethodUtil() = delete;

    // "Namespace:", "class Name:" and "Method:" lines for GetCurrentMethodInfo itself.
    static std::string GetCurrentMethodInfo();
    // For the caller: namespace, class name, class full name and method name, each and a line feed.
    static std::string GetParentInfo(CSourceLocation pCaller = CSourceLocation::current());
    // Class name "." method name of the method pParentUpLevel steps up from GetParentMethodInfo: 0 is
    // GetParentMethodInfo, 1 its caller, 2 and more the recorded frames above the caller (the
    // caller's own frame, when it recorded one, is skipped). Empty when the stack has no such step.
    static std::string GetParentMethodInfo(int pParentUpLevel = 1,
                                           CSourceLocation pCaller = CSourceLocation::current());

    // Splits a compiler function name ("static void Ns::Cls::method(int) const") into its parts.
    static MethodName parseFunctionName(std::string_view pFunctionName);
};

}  // namespace Assets::Scripts::CUtility::Log
