/*
 * Text helpers shared by the Mml readers and writers: removing line breaks, splitting at a mark,
 * escaping separators, quoting for messages and writing a file. They keep no state between calls.
 * A reader removes the line breaks and then splits; escape and unescape form a pair around the
 * values of text fields and have to be changed together.
 */
#include "Assets/Scripts/CUtility/Mml/CMmlText.h"

#include <cstring>
#include <fstream>

#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Mml/ConstMml.h"

namespace Assets::Scripts::CUtility::Mml {

// Copies the text line by line and drops each line feed with a carriage return directly before it,
// so "a\r\nb\nc" becomes "abc". A carriage return on its own is kept.
std::string CMmlText::removeLineBreaks(std::string_view pText) {
    std::string out;
    out.reserve(pText.size());
    std::size_t start = 0;
    while (start < pText.size()) {
        const void* found = std::memchr(pText.data() + start, '\n', pText.size() - start);
        if (found == nullptr) {
            out.append(pText.substr(start));
            break;
        }
        std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(found) - pText.data());
        // The test lf > start keeps the look back inside the current line and avoids reading
        // before the text when it begins with a line feed.
        std::size_t keepEnd = lf > start && pText[lf - 1] == '\r' ? lf - 1 : lf;
        out.append(pText.substr(start, keepEnd - start));
        start = lf + 1;
    }
    return out;
}

// Returns views into pText, so its storage has to outlive the result. Empty pieces are dropped:
// "a<!><!>b<!>" split at "<!>" gives "a" and "b".
std::vector<std::string_view> CMmlText::split(std::string_view pText, std::string_view pSplitter) {
    std::vector<std::string_view> pieces;
    if (pSplitter.empty()) {
        if (!pText.empty()) {
            pieces.push_back(pText);
        }
        return pieces;
    }
    std::size_t start = 0;
    // start equals the size when the text ends with the splitter; that last round finds nothing,
    // adds no piece and leaves the loop.
    while (start <= pText.size()) {
        const std::size_t at = pText.find(pSplitter, start);
        const std::size_t end = at == std::string_view::npos ? pText.size() : at;
        if (end > start) {
            pieces.push_back(pText.substr(start, end - start));
        }
        if (at == std::string_view::npos) {
            break;
        }
        start = at + pSplitter.size();
    }
    return pieces;
}

std::string CMmlText::replaceAll(std::string_view pText, std::string_view pFrom, std::string_view pTo) {
    std::string out;
    // An empty search text would be found at every position without moving start on, and the loop
    // below would not end.
    if (pFrom.empty()) {
        out.assign(pText);
        return out;
    }
    out.reserve(pText.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t at = pText.find(pFrom, start);
        if (at == std::string_view::npos) {
            out.append(pText.substr(start));
            return out;
        }
        out.append(pText.substr(start, at - start)).append(pTo);
        // Continues behind the match in the source, so inserted text is not searched again:
        // replacing "aa" by "b" in "aaa" gives "ba".
        start = at + pFrom.size();
    }
}

std::string CMmlText::escape(std::string_view pText) {
    // A shortcut that holds only as long as every separator contains '<'.
    if (pText.find('<') == std::string_view::npos) {
        return std::string(pText);
    }
    std::string text = replaceAll(pText, ConstMml::Colon, ConstMml::_Replace_Colon);
    text = replaceAll(text, ConstMml::Semicolon, ConstMml::_Replace_Semicolon);
    text = replaceAll(text, ConstMml::Exclamation, ConstMml::_Replace_Exclamation);
    return replaceAll(text, ConstMml::ListSplit, ConstMml::_Replace_ListSplit);
}

std::string CMmlText::unescape(std::string_view pText) {
    // The same shortcut, which here depends on every replacement text containing '<'.
    if (pText.find('<') == std::string_view::npos) {
        return std::string(pText);
    }
    std::string text = replaceAll(pText, ConstMml::_Replace_Colon, ConstMml::Colon);
    text = replaceAll(text, ConstMml::_Replace_Semicolon, ConstMml::Semicolon);
    text = replaceAll(text, ConstMml::_Replace_Exclamation, ConstMml::Exclamation);
    return replaceAll(text, ConstMml::_Replace_ListSplit, ConstMml::ListSplit);
}

// Prepares foreign text for a message: at most 64 bytes, with control characters shown as '?' so
// that it stays on one line.
std::string CMmlText::quote(std::string_view pText) {
    constexpr std::size_t kMax = 64;
    std::size_t length = pText.size();
    if (length > kMax) {
        length = kMax;
        // Steps back over UTF-8 continuation bytes. If a three-byte character fills bytes 62 to
        // 64, length goes from 64 to 62 and the character is left out whole.
        while (length > 0 && (static_cast<unsigned char>(pText[length]) & 0xC0) == 0x80) {
            --length;  // do not cut a character in two
        }
    }
    std::string out = "'";
    for (std::size_t i = 0; i < length; ++i) {
        const char c = pText[i];
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    }
    if (length < pText.size()) {
        out.append("...");
    }
    out.push_back('\'');
    return out;
}

bool CMmlText::writeFile(const std::filesystem::path& pFilePath, std::string_view pText,
                         std::string_view pOperation) {
    // Binary mode keeps the line ends exactly as the writers produced them on every platform.
    std::ofstream file(pFilePath, std::ios::binary | std::ios::trunc);
    if (file) {
        file.write(pText.data(), static_cast<std::streamsize>(pText.size()));
        // Closing flushes the buffer, so a write error that shows up only then is still seen by
        // the test below.
        file.close();
    }
    if (!file) {
        Log::CLog::e(std::string(pOperation) + ": cannot write the file " + quote(pFilePath.string()));
        return false;
    }
    return true;
}

}  // namespace Assets::Scripts::CUtility::Mml
