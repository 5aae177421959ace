#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility::Mml {

// Text steps shared by the Mml readers and writers.
class CMmlText {
public:
    CMmlText() = delete;

    // Whether the character at pIndex is dropped by the line-break rule: every LF, and every CR
    // directly followed by an LF. (Deleting all CR LF pairs and then all LFs leaves the same text.)
    static bool isLineBreakAt(std::string_view pText, std::size_t pIndex) {
        const char c = pText[pIndex];
        return c == '\n' || (c == '\r' && pIndex + 1 < pText.size() && pText[pIndex + 1] == '\n');
    }
    // The text without its line breaks, in one pass.
    static std::string removeLineBreaks(std::string_view pText);

    // The pieces between the occurrences of pSplitter, left to right, empty pieces dropped. The
    // pieces point into pText.
    static std::vector<std::string_view> split(std::string_view pText, std::string_view pSplitter);

    // Every occurrence of pFrom (left to right, not overlapping) replaced by pTo.
    static std::string replaceAll(std::string_view pText, std::string_view pFrom, std::string_view pTo);

    // A text value of an object text with each delimiter replaced by its escaped form, and back.
    static std::string escape(std::string_view pText);
    static std::string unescape(std::string_view pText);

    // A text as it appears inside a log line: quoted, at most 64 bytes, control characters as '?'.
    static std::string quote(std::string_view pText);

    // Replaces the file's content with exactly the text (UTF-8 as given, no byte-order mark). A
    // failure writes an error line naming pOperation and gives false.
    static bool writeFile(const std::filesystem::path& pFilePath, std::string_view pText,
                          std::string_view pOperation);
};

}  // namespace Assets::Scripts::CUtility::Mml
