#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::CUtility::Util {

// Whole numbers written in Chinese numerals, digit by digit with the place name of each position:
// 105 is 一百零五, 12345 is 一萬二千三百四十五. Runs of zeros inside the number give one 零, zeros at
// the end give nothing; 10 to 19 drop the leading 一 (十, 十一 ... 十九).
class CIntToChineseUtil {
public:
    CIntToChineseUtil() = delete;

    // With pIsNeedAppendZero a 零 goes before the first numeral written (5 gives 零五). A minus sign
    // counts as a zero: -5 gives 零五.
    static std::string intToChinese(std::int32_t pNumber, bool pIsNeedAppendZero);
};

}  // namespace Assets::Scripts::CUtility::Util
