/*
 * Keeps a point in time as a count of 100-nanosecond ticks from 0001-01-01 and goes through the
 * std::chrono calendar, which counts days from 1970, for years, months and days. Creating from
 * parts or ticks and adding a span check the range and give an empty optional outside it. The
 * current time comes from a replaceable source shared by the whole process and guarded by a mutex,
 * or from the local system clock when none is set.
 */
#include "Assets/Scripts/CUtility/Lang/CDateTime.h"

#include <ctime>
#include <mutex>

namespace Assets::Scripts::CUtility::Lang {

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

// Being a local static, like the source below, it is built on first use and is ready even when
// another static object asks for the time during start-up.
std::mutex& clockMutex() {
    static std::mutex m;
    return m;
}

std::function<CDateTime()>& clockSource() {
    static std::function<CDateTime()> source;
    return source;
}

// Divides the ticks into whole days and shifts them to the 1970 count: 0 ticks give day -719162,
// which is 0001-01-01. The time of day is dropped by the division.
year_month_day civilOf(std::int64_t pTicks) {
    const auto days = pTicks / CDateTime::TicksPerDay - kDaysToUnixEpoch;
    return year_month_day{sys_days{std::chrono::days{days}}};
}

CDateTime systemNow() {
    const auto nowPoint = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(nowPoint);
    std::tm local{};
    // Fills a buffer owned by this call, so threads do not share a result as they may with
    // localtime.
    localtime_r(&seconds, &local);
    const auto sub = duration_cast<microseconds>(nowPoint.time_since_epoch()) % 1'000'000;
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    auto base = CDateTime::fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec);
    if (!base) {
        return CDateTime();
    }
    // One microsecond is 10 ticks, so 123456 microseconds add 1234560.
    return base->add(CTimeSpan(sub.count() * 10)).value_or(*base);
}

}  // namespace

std::optional<CDateTime> CDateTime::fromParts(int pYear, int pMonth, int pDay, int pHour, int pMinute,
                                              int pSecond, int pMillisecond) {
    if (pYear < 1 || pYear > 9999 || pMonth < 1 || pMonth > 12 || pDay < 1 || pHour < 0 || pHour > 23 ||
        pMinute < 0 || pMinute > 59 || pSecond < 0 || pSecond > 59 || pMillisecond < 0 ||
        pMillisecond > 999) {
        return std::nullopt;
    }
    const year_month_day ymd{std::chrono::year{pYear}, std::chrono::month{static_cast<unsigned>(pMonth)},
                             std::chrono::day{static_cast<unsigned>(pDay)}};
    // Refuses days the month does not have, such as 29 February 2023; the test above sets no upper
    // limit for the day.
    if (!ymd.ok()) {
        return std::nullopt;
    }
    // The chrono count is negative before 1970; the offset makes 0001-01-01 day 0.
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count() + kDaysToUnixEpoch;
    const std::int64_t ticks = days * TicksPerDay +
                               (pHour * 3600LL + pMinute * 60LL + pSecond) * TicksPerSecond +
                               pMillisecond * TicksPerMillisecond;
    return CDateTime(ticks);
}

std::optional<CDateTime> CDateTime::fromTicks(std::int64_t pTicks) {
    if (pTicks < 0 || pTicks > MaxTicks) {
        return std::nullopt;
    }
    return CDateTime(pTicks);
}

CDateTime CDateTime::now() {
    std::function<CDateTime()> source;
    {
        std::lock_guard lock(clockMutex());
        // Copied under the lock but called after it is released, so a source may itself call now()
        // or setClockSource() without a deadlock, and a slow one does not hold up other threads.
        source = clockSource();
    }
    return source ? source() : systemNow();
}

CDateTime CDateTime::today() {
    return now().date();
}

void CDateTime::setClockSource(std::function<CDateTime()> pSource) {
    std::lock_guard lock(clockMutex());
    // Passing an empty function brings the system clock back, since now() tests the source before
    // calling it.
    clockSource() = std::move(pSource);
}

int CDateTime::year() const {
    return static_cast<int>(civilOf(mTicks).year());
}
int CDateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(civilOf(mTicks).month()));
}
int CDateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(civilOf(mTicks).day()));
}

std::optional<CDateTime> CDateTime::add(CTimeSpan pSpan) const {
    const std::int64_t delta = pSpan.count();
    // The limits are tested before the sum is formed. At MaxTicks a delta of 1 is refused because
    // MaxTicks is greater than MaxTicks - 1; at 0 ticks a delta of -1 is refused because 0 is less
    // than 1.
    if ((delta > 0 && mTicks > MaxTicks - delta) || (delta < 0 && mTicks < -delta)) {
        return std::nullopt;
    }
    return CDateTime(mTicks + delta);
}

}  // namespace Assets::Scripts::CUtility::Lang
