/*
 * Turns compiler-written function names into dotted namespace, class and method names and
 * describes the callers of a function. A signature is cut down to its qualified name, that name is
 * split at its scope separators, and the last two pieces become class and method. The caller comes
 * from a location argument, while functions further up come from a per-thread linked list of Frame
 * objects. Constructing a Frame pushes it on that list and destroying it takes it off, so a walk
 * outward sees just the functions that hold one.
 */
#include "Assets/Scripts/CUtility/Log/CMethodUtil.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace Assets::Scripts::CUtility::Log {

namespace {

// The innermost recorded frame of this thread.
thread_local CMethodUtil::Frame* tTopFrame = nullptr;

bool isIdentifierChar(char pChar) {
    return std::isalnum(static_cast<unsigned char>(pChar)) != 0 || pChar == '_' || pChar == '$';
}

// Whether "operator" starts at pIndex as a keyword of its own.
bool isOperatorKeyword(std::string_view pText, std::size_t pIndex) {
    // The characters on both sides are checked so that names such as "myoperator" or "operators"
    // are not taken for the keyword.
    constexpr std::string_view kOperator = "operator";
    if (pText.substr(pIndex, kOperator.size()) != kOperator) {
        return false;
    }
    const bool startsWord = pIndex == 0 || !isIdentifierChar(pText[pIndex - 1]);
    const std::size_t after = pIndex + kOperator.size();
    const bool endsWord = after >= pText.size() || !isIdentifierChar(pText[after]);
    return startsWord && endsWord;
}

// The end of an operator name starting at pIndex ("operator()", "operator<<", "operator new"):
// the position of the parameter list's "(".
std::size_t skipOperatorName(std::string_view pText, std::size_t pIndex) {
    std::size_t i = pIndex + std::strlen("operator");
    // The brackets of a call or index operator belong to its name. For "operator()(int)" this
    // steps over the first pair, so the loop below stops at the second "(".
    if (pText.substr(i, 2) == "()" || pText.substr(i, 2) == "[]") {
        i += 2;
    }
    while (i < pText.size() && pText[i] != '(') {
        ++i;
    }
    return i;
}

// The qualified name of the function: the last blank-separated word before the parameter list.
std::string_view qualifiedName(std::string_view pText) {
    // For "static void Ns::Cls::method(int) const" the word start moves to 7, then 12, and the "("
    // ends the result "Ns::Cls::method". Blanks inside brackets do not start a word.
    int depth = 0;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < pText.size(); ++i) {
        const char c = pText[i];
        // Tested before the bracket counting, since the "<" of "operator<<" would otherwise raise
        // the depth and hide the parameter list.
        if (depth == 0 && isOperatorKeyword(pText, i)) {
            const std::size_t end = skipOperatorName(pText, i);
            return pText.substr(wordStart, end - wordStart);
        }
        if (c == '<' || c == '{' || c == '[' || (c == '(' && depth > 0)) {
            ++depth;
        } else if ((c == '>' || c == '}' || c == ']' || c == ')') && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ' ') {
            wordStart = i + 1;
        } else if (depth == 0 && c == '(') {
            return pText.substr(wordStart, i - wordStart);
        }
    }
    return pText.substr(wordStart);
}

// The elements of a qualified name between the "::" outside template arguments.
std::vector<std::string_view> splitScopes(std::string_view pName) {
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t partStart = 0;
    for (std::size_t i = 0; i < pName.size(); ++i) {
        const char c = pName[i];
        if (depth == 0 && isOperatorKeyword(pName, i)) {
            // The rest of the text, with any "::" in a conversion operator's type, stays one last
            // element.
            break;
        }
        if (c == '<' || c == '{' || c == '(') {
            ++depth;
        } else if ((c == '>' || c == '}' || c == ')') && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < pName.size() && pName[i + 1] == ':') {
            parts.push_back(pName.substr(partStart, i - partStart));
            partStart = i + 2;
            ++i;
        }
    }
    // Runs for every input, so the result has at least one element, which parseFunctionName relies
    // on when it calls back().
    parts.push_back(pName.substr(partStart));
    return parts;
}

bool sameFunction(const CSourceLocation& a, const CSourceLocation& b) {
    // Compares the texts, as equal names need not share an address. The line is left out because a
    // Frame is declared on a different line from the call it is matched with.
    return std::strcmp(a.function_name(), b.function_name()) == 0 &&
           std::strcmp(a.file_name(), b.file_name()) == 0;
}

std::string classDotMethod(const CSourceLocation& pLocation) {
    const auto name = CMethodUtil::parseFunctionName(pLocation.function_name());
    return name.mClassName + "." + name.mMethodName;
}

}  // namespace

std::string CMethodUtil::MethodName::fullClassName() const {
    return mNamespace.empty() ? mClassName : mNamespace + "." + mClassName;
}

// mOuter takes the old top before the body replaces it.
CMethodUtil::Frame::Frame(CSourceLocation pLocation) : mOuter(tTopFrame), mLocation(pLocation) {
    tTopFrame = this;
}

CMethodUtil::Frame::~Frame() {
    if (tTopFrame == this) {
        tTopFrame = mOuter;
        return;
    }
    // Out of order (a frame kept in a suspended coroutine, say): unlink it where it is.
    for (Frame* frame = tTopFrame; frame != nullptr; frame = frame->mOuter) {
        if (frame->mOuter == this) {
            frame->mOuter = mOuter;
            return;
        }
    }
}

CMethodUtil::MethodName CMethodUtil::parseFunctionName(std::string_view pFunctionName) {
    std::string_view text = pFunctionName;
    // GCC appends the template arguments as " [with T = int]"; they are cut off before the name is
    // searched.
    if (const auto with = text.rfind(" [with "); with != std::string_view::npos) {
        text = text.substr(0, with);
    }
    const auto parts = splitScopes(qualifiedName(text));
    MethodName name;
    name.mMethodName = std::string(parts.back());
    if (parts.size() >= 2) {
        name.mClassName = std::string(parts[parts.size() - 2]);
    }
    // Writing i + 2 < size rather than i < size - 2 keeps the unsigned arithmetic from wrapping
    // for a single element. "A::B::C::run" gives namespace "A.B", class "C" and method "run".
    for (std::size_t i = 0; i + 2 < parts.size(); ++i) {
        if (i > 0) {
            name.mNamespace += ".";
        }
        name.mNamespace += parts[i];
    }
    return name;
}

std::string CMethodUtil::GetCurrentMethodInfo() {
    // current() is written in the body, so it names this function and not its caller.
    const auto name = parseFunctionName(CSourceLocation::current().function_name());
    return "Namespace:" + name.mNamespace + "\nclass Name:" + name.mClassName +
           "\nMethod:" + name.mMethodName + "\n";
}

std::string CMethodUtil::GetParentInfo(CSourceLocation pCaller) {
    const auto name = parseFunctionName(pCaller.function_name());
    return name.mNamespace + "\n" + name.mClassName + "\n" + name.fullClassName() + "\n" + name.mMethodName +
           "\n";
}

std::string CMethodUtil::GetParentMethodInfo(int pParentUpLevel, CSourceLocation pCaller) {
    if (pParentUpLevel < 0) {
        return "";
    }
    if (pParentUpLevel == 0) {
        return classDotMethod(CSourceLocation::current());
    }
    if (pParentUpLevel == 1) {
        return classDotMethod(pCaller);
    }
    const Frame* frame = tTopFrame;
    // Only one frame is skipped, so an earlier recursive call of the caller still counts as a
    // step.
    if (frame != nullptr && sameFunction(frame->mLocation, pCaller)) {
        frame = frame->mOuter;
    }
    // Level 2 is the frame already reached and takes no step; level 4 moves two frames outward.
    // Running off the list leaves null, which gives the empty text.
    for (int step = 2; frame != nullptr && step < pParentUpLevel; ++step) {
        frame = frame->mOuter;
    }
    return frame != nullptr ? classDotMethod(frame->mLocation) : "";
}

}  // namespace Assets::Scripts::CUtility::Log
