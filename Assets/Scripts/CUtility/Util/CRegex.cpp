/*
 * Compiles a pattern once with PCRE2 and runs bounded matches against it. The constructor leaves
 * either compiled code or an error text, and find does the matching for both entry points, turning
 * PCRE2's return codes into a Result. After construction the compiled state is only read; match
 * data and context are made for each call and the JIT stack for each thread, so calls on one
 * object share nothing they write to.
 */
#include "Assets/Scripts/CUtility/Util/CRegex.h"

#include <pcre2.h>

namespace Assets::Scripts::CUtility::Util {

namespace {

// The JIT's default 32 KiB machine stack runs out on subjects of a few thousand characters that
// repeat a group; each thread gets a larger one, created on first use. The match limit still bounds
// the work.
class JitStack {
public:
    JitStack() : mStack(pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr)) {}
    ~JitStack() {
        if (mStack != nullptr) {
            pcre2_jit_stack_free(mStack);
        }
    }
    JitStack(const JitStack&) = delete;
    JitStack& operator=(const JitStack&) = delete;
    pcre2_jit_stack* get() const { return mStack; }

private:
    pcre2_jit_stack* mStack;
};

pcre2_jit_stack* threadJitStack() {
    thread_local JitStack stack;
    return stack.get();
}

}  // namespace

struct CRegex::Code {
    pcre2_code* code = nullptr;
    bool jit = false;
};

CRegex::CRegex(std::string_view pPattern, unsigned pOptions, std::uint32_t pMatchLimit)
    : mMatchLimit(pMatchLimit) {
    std::uint32_t flags = 0;
    if (pOptions & IgnoreCase) {
        flags |= PCRE2_CASELESS;
    }
    if (pOptions & Unicode) {
        // Invalid UTF-8 in a subject is matched around; without the last flag PCRE2 would refuse
        // the whole subject with an error.
        flags |= PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    }
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pPattern.data()), pPattern.size(), flags,
                                     &errorCode, &errorOffset, nullptr);
    if (code == nullptr) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(errorCode, buffer, sizeof(buffer));
        mError =
            std::string(reinterpret_cast<const char*>(buffer)) + " at offset " + std::to_string(errorOffset);
        return;
    }
    // A failed JIT compile is no error: jit stays false and pcre2_match interprets the pattern.
    mCode = new Code{code, pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0};
}

CRegex::~CRegex() {
    if (mCode != nullptr) {
        pcre2_code_free(mCode->code);
        delete mCode;
    }
}

CRegex::Result CRegex::search(std::string_view pSubject) const {
    Result result = Result::Error;
    find(pSubject, &result);
    return result;
}

std::optional<std::vector<std::optional<CRegex::Group>>> CRegex::find(std::string_view pSubject,
                                                                      Result* pResult) const {
    auto report = [pResult](Result r) {
        if (pResult != nullptr) {
            *pResult = r;
        }
    };
    if (mCode == nullptr) {
        report(Result::Error);
        return std::nullopt;
    }
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(mCode->code, nullptr);
    pcre2_match_context* context = pcre2_match_context_create(nullptr);
    // Either allocation may have failed alone, so both are freed; PCRE2's free functions accept
    // null.
    if (data == nullptr || context == nullptr) {
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
        report(Result::Error);
        return std::nullopt;
    }
    pcre2_set_match_limit(context, mMatchLimit);
    // Bounds nested backtracking in the interpreter; JIT matching ignores this limit.
    pcre2_set_depth_limit(context, mMatchLimit);
    if (mCode->jit) {
        // With a null callback, the last argument is the stack itself. If that is null too, PCRE2
        // uses its own 32 KiB block.
        pcre2_jit_stack_assign(context, nullptr, threadJitStack());
    }
    const int rc = pcre2_match(mCode->code, reinterpret_cast<PCRE2_SPTR>(pSubject.data()), pSubject.size(), 0,
                               0, data, context);
    std::optional<std::vector<std::optional<Group>>> groups;
    if (rc >= 0) {
        // The count comes from the pattern, not from the match, so an index is always the group's
        // number. For (a)|(b) on "b" there are three entries: {0, 1}, none, {0, 1}.
        const std::uint32_t count = pcre2_get_ovector_count(data);
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        groups.emplace();
        for (std::uint32_t i = 0; i < count; ++i) {
            const PCRE2_SIZE start = ovector[2 * i];
            const PCRE2_SIZE end = ovector[2 * i + 1];
            // A \K inside a look-ahead can put the start after the end; the length would then wrap
            // around, so such a group counts as none.
            if (start == PCRE2_UNSET || end < start) {
                groups->push_back(std::nullopt);
            } else {
                groups->push_back(Group{start, end - start});
            }
        }
        report(Result::Match);
    } else if (rc == PCRE2_ERROR_NOMATCH || rc == PCRE2_ERROR_PARTIAL) {
        report(Result::NoMatch);
    } else if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT ||
               rc == PCRE2_ERROR_JIT_STACKLIMIT) {
        report(Result::LimitExceeded);
    } else {
        report(Result::Error);
    }
    pcre2_match_data_free(data);
    pcre2_match_context_free(context);
    return groups;
}

}  // namespace Assets::Scripts::CUtility::Util
