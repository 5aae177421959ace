/*
 * Writes and reads date texts by walking a pattern from left to right, one run of equal letters or
 * one literal character at a time. Both directions split the pattern with isFieldLetter and
 * runLength, so they agree on where a field begins and how wide it is. Writing takes the fields
 * from CDateTime. Reading first collects them all, then lets CDateTime::fromParts judge whether
 * they form a real date and time.
 */
#include "Assets/Scripts/CUtility/Lang/CDateText.h"

namespace Assets::Scripts::CUtility::Lang {

namespace {

bool isFieldLetter(char pChar) {
    return pChar == 'y' || pChar == 'M' || pChar == 'd' || pChar == 'H' || pChar == 'm' || pChar == 's' ||
           pChar == 'f';
}

// pStart must lie inside the pattern. The result is then at least 1, which keeps the loops of
// format and parseExact moving. For "yyyy-MM" and start 0 it is 4.
std::size_t runLength(std::string_view pPattern, std::size_t pStart) {
    std::size_t end = pStart;
    while (end < pPattern.size() && pPattern[end] == pPattern[pStart]) {
        ++end;
    }
    return end - pStart;
}

void appendPadded(std::string& pOut, long long pValue, std::size_t pWidth) {
    const std::string digits = std::to_string(pValue);
    // The width is a minimum: 7 at width 2 gives "07", while a number with more digits than the
    // width is written whole.
    if (digits.size() < pWidth) {
        pOut.append(pWidth - digits.size(), '0');
    }
    pOut.append(digits);
}

}  // namespace

std::string CDateText::format(const CDateTime& pDate, std::string_view pPattern) {
    std::string out;
    std::size_t i = 0;
    while (i < pPattern.size()) {
        const char c = pPattern[i];
        if (!isFieldLetter(c)) {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t width = runLength(pPattern, i);
        switch (c) {
            case 'y':
                // One or two letters write the year within its century, so 2024 gives "24". From
                // three letters on the full year is written.
                appendPadded(out, width <= 2 ? pDate.year() % 100 : pDate.year(), width);
                break;
            case 'M':
                appendPadded(out, pDate.month(), width);
                break;
            case 'd':
                appendPadded(out, pDate.day(), width);
                break;
            case 'H':
                appendPadded(out, pDate.hour(), width);
                break;
            case 'm':
                appendPadded(out, pDate.minute(), width);
                break;
            case 's':
                appendPadded(out, pDate.second(), width);
                break;
            default: {
                // fractions of a second: the leading digits of the 7-digit tick fraction
                std::string fraction = std::to_string(pDate.ticks() % CDateTime::TicksPerSecond);
                // The remainder is below ten million, so it has at most 7 digits and the count of
                // zeros is not negative. 45 ms are 450000 ticks, padded to "0450000" and cut at
                // width 3 to "045". Finer digits are cut off, not rounded.
                fraction.insert(0, 7 - fraction.size(), '0');
                fraction.resize(width, '0');
                out.append(fraction);
                break;
            }
        }
        i += width;
    }
    return out;
}

std::optional<CDateTime> CDateText::parseExact(std::string_view pText, std::string_view pPattern) {
    // Optionals tell a date field missing from the pattern from one read as 0. Time fields need no
    // such distinction, since a missing one means 0.
    std::optional<int> year, month, day;
    int hour = 0, minute = 0, second = 0;
    long long fractionTicks = 0;
    std::size_t pos = 0;
    std::size_t i = 0;
    while (i < pPattern.size()) {
        const char c = pPattern[i];
        if (!isFieldLetter(c)) {
            if (pos >= pText.size() || pText[pos] != c) {
                return std::nullopt;
            }
            ++pos;
            ++i;
            continue;
        }
        const std::size_t width = runLength(pPattern, i);
        // Nine digits are at most 999999999, which still fits the int casts below. The length is
        // tested before any digit of the field is read.
        if (width > 9 || pos + width > pText.size()) {
            return std::nullopt;
        }
        long long value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const char digit = pText[pos + k];
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
            value = value * 10 + (digit - '0');
        }
        switch (c) {
            case 'y':
                year = static_cast<int>(value);
                break;
            case 'M':
                month = static_cast<int>(value);
                break;
            case 'd':
                day = static_cast<int>(value);
                break;
            case 'H':
                hour = static_cast<int>(value);
                break;
            case 'm':
                minute = static_cast<int>(value);
                break;
            case 's':
                second = static_cast<int>(value);
                break;
            default: {
                if (width > 7) {
                    return std::nullopt;
                }
                fractionTicks = value;
                // Scales the fraction to 7-digit ticks: "045" is read as 45 and multiplied by 10
                // four times, giving 450000 ticks or 45 ms.
                for (std::size_t k = width; k < 7; ++k) {
                    fractionTicks *= 10;
                }
                break;
            }
        }
        pos += width;
        i += width;
    }
    // Text left over after the last pattern character makes the whole reading fail.
    if (pos != pText.size()) {
        return std::nullopt;
    }
    CDateTime base;
    // One date field is enough to build a date; the missing ones become 1, so "yyyy-MM" gives the
    // first day of the month.
    if (year || month || day) {
        const auto date = CDateTime::fromParts(year.value_or(1), month.value_or(1), day.value_or(1));
        if (!date) {
            return std::nullopt;
        }
        base = *date;
    } else {
        base = CDateTime::today();
    }
    // The first of January of year 1 only carries the time, so that fromParts checks its ranges:
    // hour 24 or minute 60 is refused.
    const auto time = CDateTime::fromParts(1, 1, 1, hour, minute, second);
    if (!time) {
        return std::nullopt;
    }
    // The fraction is added on its own because it can be finer than the milliseconds fromParts
    // accepts.
    return base.add(time->timeOfDay() + CTimeSpan(fractionTicks));
}

}  // namespace Assets::Scripts::CUtility::Lang
