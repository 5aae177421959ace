/*
 * Feeds a table of numbers through intToChinese and compares each result with the exact expected
 * text, printing the number and flag of a row that fails.
 */
#include "Assets/Scripts/CUtility/Util/CIntToChineseUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Assets::Scripts::CUtility::Util::CIntToChineseUtil;

struct Case {
    std::int32_t number;
    // Asks for a leading 零. The rows expect it for 5, 20 and 105, but the flag changes nothing for
    // 0, 10 and 15.
    bool isNeedAppendZero;
    const char* text;
};

TEST(CIntToChineseUtilTest, WritesNumbersDigitByDigit) {
    // Each non-zero digit carries its full unit, so 12345678 repeats 萬 four times. Zeros between
    // digits shrink to one 零 and trailing zeros stay silent: 10010 is 一萬零一十. The 一 before 十 is
    // dropped in the rows from 10 to 19, but kept in 110 and -10.
    const Case cases[] = {
        {0, false, "零"},
        {5, false, "五"},
        {10, false, "十"},
        {11, false, "十一"},
        {15, false, "十五"},
        {19, false, "十九"},
        {20, false, "二十"},
        {21, false, "二十一"},
        {100, false, "一百"},
        {101, false, "一百零一"},
        {105, false, "一百零五"},
        {110, false, "一百一十"},
        {1000, false, "一千"},
        {1001, false, "一千零一"},
        {1010, false, "一千零一十"},
        {10010, false, "一萬零一十"},
        {12345, false, "一萬二千三百四十五"},
        {100000, false, "一十萬"},
        {12345678, false, "一千萬二百萬三十萬四萬五千六百七十八"},
        {100000001, false, "一億零一"},
        {std::numeric_limits<std::int32_t>::max(), false, "二十億一億四千萬七百萬四十萬八萬三千六百四十七"},
        // A minus sign counts as a zero.
        {-5, false, "零五"},
        {-10, false, "零一十"},
        {-15, false, "零一十五"},
        {std::numeric_limits<std::int32_t>::min(), false, "零二十億一億四千萬七百萬四十萬八萬三千六百四十八"},
        // A leading zero on request.
        {5, true, "零五"},
        {105, true, "零一百零五"},
        {20, true, "零二十"},
        {0, true, "零"},
        {10, true, "十"},
        {15, true, "十五"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CIntToChineseUtil::intToChinese(c.number, c.isNeedAppendZero), c.text)
            << c.number << " " << c.isNeedAppendZero;
    }
}

}  // namespace
