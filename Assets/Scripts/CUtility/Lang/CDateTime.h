#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace Assets::Scripts::CUtility::Lang {

// A span of time in ticks of 100 ns.
using CTimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A calendar date and time of day without a time zone, from 0001-01-01 00:00:00 to
// 9999-12-31 23:59:59.9999999, counted in ticks of 100 ns. The default value is the zero date.
class CDateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr CDateTime() = default;

    // None when a part is out of range (month 13, February 30, hour 24, ...).
    static std::optional<CDateTime> fromParts(int pYear, int pMonth, int pDay, int pHour = 0, int pMinute = 0,
                                              int pSecond = 0, int pMillisecond = 0);
    // None when the ticks fall outside the representable range.
    static std::optional<CDateTime> fromTicks(std::int64_t pTicks);

    // The current local date and time, from the clock source (the system clock unless replaced).
    static CDateTime now();
    // Today at midnight, local time.
    static CDateTime today();
    // Replaces the clock that now() reads; an empty function restores the system clock.
    static void setClockSource(std::function<CDateTime()> pSource);

    constexpr std::int64_t ticks() const { return mTicks; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>((mTicks / (TicksPerSecond * 3600)) % 24); }
    int minute() const { return static_cast<int>((mTicks / (TicksPerSecond * 60)) % 60); }
    int second() const { return static_cast<int>((mTicks / TicksPerSecond) % 60); }
    int millisecond() const { return static_cast<int>((mTicks / TicksPerMillisecond) % 1000); }
    // The same day at midnight.
    CDateTime date() const { return CDateTime(mTicks - mTicks % TicksPerDay); }
    CTimeSpan timeOfDay() const { return CTimeSpan(mTicks % TicksPerDay); }
    bool isZero() const { return mTicks == 0; }

    // None when the result falls outside the representable range.
    std::optional<CDateTime> add(CTimeSpan pSpan) const;

    friend constexpr auto operator<=>(const CDateTime&, const CDateTime&) = default;
    friend constexpr CTimeSpan operator-(const CDateTime& a, const CDateTime& b) {
        return CTimeSpan(a.mTicks - b.mTicks);
    }

private:
    explicit constexpr CDateTime(std::int64_t pTicks) : mTicks(pTicks) {}
    std::int64_t mTicks = 0;
};

}  // namespace Assets::Scripts::CUtility::Lang
