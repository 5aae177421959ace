#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility::Util {

// A PCRE2 regular expression, compiled once (with the JIT where the platform has it) and safe to
// share between threads. Every match is bounded by a match limit, so no input can make a match
// run away.
class CRegex {
public:
    enum Options : unsigned {
        None = 0,
        IgnoreCase = 1u << 0,
        // UTF-8 subjects, Unicode-aware \w, \d and case folding.
        Unicode = 1u << 1,
    };

    enum class Result { Match, NoMatch, LimitExceeded, Error };

    // A captured group: offset and length in the subject; none when the group did not take part.
    struct Group {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    static constexpr std::uint32_t DefaultMatchLimit = 1'000'000;

    explicit CRegex(std::string_view pPattern, unsigned pOptions = None,
                    std::uint32_t pMatchLimit = DefaultMatchLimit);
    ~CRegex();
    CRegex(const CRegex&) = delete;
    CRegex& operator=(const CRegex&) = delete;

    // False when the pattern did not compile; error() then says why.
    bool isValid() const { return mCode != nullptr; }
    const std::string& error() const { return mError; }

    // Whether the pattern matches anywhere in the subject.
    Result search(std::string_view pSubject) const;
    // The groups of the first match (group 0 is the whole match); none on no match or failure.
    std::optional<std::vector<std::optional<Group>>> find(std::string_view pSubject,
                                                          Result* pResult = nullptr) const;

private:
    struct Code;
    Code* mCode = nullptr;
    std::string mError;
    std::uint32_t mMatchLimit;
};

}  // namespace Assets::Scripts::CUtility::Util
