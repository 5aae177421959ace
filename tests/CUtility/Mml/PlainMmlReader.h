#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The key-value reading done the plain way, step by step as the format is defined: delete every
// CR LF, then every LF; split at "<;>", then each piece at "<:>", empty pieces dropped. The tests
// compare the reader with it.
namespace PlainMmlReader {

inline std::string replaceAll(std::string pText, std::string_view pFrom, std::string_view pTo) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = pText.find(pFrom); at != std::string::npos; at = pText.find(pFrom, start)) {
        out.append(pText, start, at - start).append(pTo);
        start = at + pFrom.size();
    }
    out.append(pText, start);
    return out;
}

inline std::vector<std::string> split(const std::string& pText, std::string_view pSplitter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = pText.find(pSplitter, start);
        const std::size_t end = at == std::string::npos ? pText.size() : at;
        if (end > start) {
            pieces.push_back(pText.substr(start, end - start));
        }
        if (at == std::string::npos) {
            return pieces;
        }
        start = at + pSplitter.size();
    }
}

struct Result {
    std::map<std::string, std::string> map;
    int skipped = 0;  // pieces of three or more parts
};

inline Result read(std::string_view pText) {
    Result result;
    const std::string text = replaceAll(replaceAll(std::string(pText), "\r\n", ""), "\n", "");
    for (const std::string& piece : split(text, "<;>")) {
        const std::vector<std::string> parts = split(piece, "<:>");
        if (parts.size() == 1) {
            result.map[parts[0]] = "";
        } else if (parts.size() == 2) {
            result.map[parts[0]] = parts[1];
        } else if (parts.size() > 2) {
            ++result.skipped;
        }
    }
    return result;
}

}  // namespace PlainMmlReader
