/*
 * Writes a number by walking its decimal digits from the left, adding a numeral and a place name
 * for each digit from 1 to 9. Zeros are only remembered, and become a single 零 when another digit
 * follows.
 */
#include "Assets/Scripts/CUtility/Util/CIntToChineseUtil.h"

#include <array>
#include <string_view>

namespace Assets::Scripts::CUtility::Util {

namespace {

constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};

// Place names by position counted from the right.
constexpr std::array<std::string_view, 16> kPositions = {"",     "十",   "百",   "千",   "萬",   "十萬",
                                                         "百萬", "千萬", "億",   "十億", "百億", "千億",
                                                         "兆",   "十兆", "百兆", "千兆"};

}  // namespace

std::string CIntToChineseUtil::intToChinese(std::int32_t pNumber, bool pIsNeedAppendZero) {
    // 10 to 19 are written without the leading 一, whether or not a leading zero was asked for.
    if (pNumber == 10) {
        return std::string(kPositions[1]);
    }
    if (pNumber > 10 && pNumber < 20) {
        return std::string(kPositions[1]) + std::string(kDigits[static_cast<std::size_t>(pNumber - 10)]);
    }
    const std::string s = std::to_string(pNumber);
    const std::size_t n = s.size();
    std::string result;
    bool isZeroPending = pIsNeedAppendZero;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = s[i];
        // Also true for the minus sign, which sorts before the digits.
        if (c < '1') {
            isZeroPending = true;
            continue;
        }
        if (isZeroPending) {
            result += kDigits[0];
        }
        result += kDigits[static_cast<std::size_t>(c - '0')];
        // The place is counted from the right: in 1001 the first digit has index 3, 千, and the
        // last has index 0 with an empty name, giving 一千零一.
        result += kPositions[n - 1 - i];
        isZeroPending = false;
    }
    // Only the number 0 gets here, as it has no digit to write.
    if (result.empty()) {
        return std::string(kDigits[0]);
    }
    return result;
}

}  // namespace Assets::Scripts::CUtility::Util
