/*
 * Keeps each board's best score and its latest reports as text in the settings store. A report is
 * checked, stamped with the clock's time, compared with the stored best and put at the front of
 * the recent list before the callback runs. Reads parse the stored text anew on each call, so the
 * service holds no scores itself; its own state is the sign-in flag and the clock. The format and
 * parse helpers must stay in step, since one side reads what the other wrote.
 */
#include "engine/services/LeaderboardService.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoredSettings.h"

namespace engine {

namespace {

constexpr std::string_view kKeyPrefix = "Leaderboard:";

std::string bestKey(std::string_view pBoardId) {
    return std::string(kKeyPrefix) + std::string(pBoardId) + ":best";
}

std::string recentKey(std::string_view pBoardId) {
    return std::string(kKeyPrefix) + std::string(pBoardId) + ":recent";
}

// "<score> <seconds>"
std::string formatEntry(const LeaderboardScore& pEntry) {
    return std::to_string(pEntry.score) + " " + std::to_string(pEntry.unixSeconds);
}

// Accepts only a text that is a number from start to end: "12x" fails because the parse stops
// early, and a value beyond 64 bits fails with a range error. A leading minus is allowed, a plus
// is not.
bool parseNumber(std::string_view pText, std::int64_t& pOut) {
    if (pText.empty()) {
        return false;
    }
    const char* end = pText.data() + pText.size();
    const auto result = std::from_chars(pText.data(), end, pOut);
    return result.ec == std::errc() && result.ptr == end;
}

std::optional<LeaderboardScore> parseEntry(std::string_view pText) {
    // Splits at the first space, so "1500 60" is score 1500 at second 60, while "1500 60 7" is
    // refused because "60 7" is not a number.
    const std::size_t space = pText.find(' ');
    LeaderboardScore entry;
    if (space == std::string_view::npos || !parseNumber(pText.substr(0, space), entry.score) ||
        !parseNumber(pText.substr(space + 1), entry.unixSeconds)) {
        return std::nullopt;
    }
    return entry;
}

// One entry a line, the newest first; lines that do not parse are skipped.
std::vector<LeaderboardScore> parseEntries(std::string_view pText) {
    std::vector<LeaderboardScore> entries;
    // Only parsed entries count towards the limit, so a damaged line does not use up one of the
    // places.
    while (!pText.empty() && entries.size() < LeaderboardService::kRecentCount) {
        const std::size_t end = pText.find('\n');
        const std::string_view line = pText.substr(0, end);
        if (auto entry = parseEntry(line)) {
            entries.push_back(*entry);
        }
        // Without a further newline the rest becomes empty, which ends the loop.
        pText = end == std::string_view::npos ? std::string_view() : pText.substr(end + 1);
    }
    return entries;
}

std::string formatEntries(const std::vector<LeaderboardScore>& pEntries) {
    std::string text;
    for (const LeaderboardScore& entry : pEntries) {
        // The newline goes between entries, so the text neither starts nor ends with one.
        if (!text.empty()) {
            text += '\n';
        }
        text += formatEntry(entry);
    }
    return text;
}

std::int64_t systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The id as it may appear in a log line: control bytes shown as '?', long ids cut.
std::string printable(std::string_view pText) {
    constexpr std::size_t kMax = 64;
    // Cut by bytes, not characters: a 300-byte id shows its first 64 bytes and then "...".
    std::string text(pText.substr(0, kMax));
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Replacing line breaks among the control bytes keeps the id on a single log line.
        if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return pText.size() > kMax ? text + "..." : text;
}

}  // namespace

LeaderboardService::LeaderboardService() : mClock(systemSeconds) {}

LeaderboardService* LeaderboardService::current() {
    Runtime* runtime = Runtime::current();
    if (runtime == nullptr) {
        Debug::logError("LeaderboardService: no runtime");
        return nullptr;
    }
    if (auto* existing = runtime->service<LeaderboardService>()) {
        return existing;
    }
    // The store first, so it outlives this service.
    StoredSettings::store();
    return &runtime->emplaceService<LeaderboardService>();
}

void LeaderboardService::signIn(const SignInCallback& pCallback) {
    mIsSignedIn = true;
    if (pCallback) {
        pCallback(true);
    }
}

std::string LeaderboardService::localPlayerName() const {
    return mIsSignedIn ? kLocalPlayerName : "";
}

bool LeaderboardService::isValidBoardId(std::string_view pBoardId) {
    if (pBoardId.empty() || pBoardId.size() > kMaxBoardIdBytes) {
        return false;
    }
    return std::none_of(pBoardId.begin(), pBoardId.end(), [](char c) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass for control characters, refusing ids with UTF-8 letters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

bool LeaderboardService::checkBoardId(std::string_view pBoardId, std::string_view pOperation) const {
    if (isValidBoardId(pBoardId)) {
        return true;
    }
    // Tests in the same order as isValidBoardId, so control characters are the one cause left for
    // the last case.
    std::string reason = pBoardId.empty() ? "an empty board id"
                         : pBoardId.size() > kMaxBoardIdBytes
                             ? "a board id longer than " + std::to_string(kMaxBoardIdBytes) + " bytes"
                             : "a board id with control characters";
    Debug::logError("LeaderboardService: " + std::string(pOperation) + " refused " + reason + " \"" +
                    printable(pBoardId) + "\"");
    return false;
}

std::int64_t LeaderboardService::now() const {
    // An empty clock falls back to the system time, so setClock with an empty function restores
    // it.
    return mClock ? mClock() : systemSeconds();
}

void LeaderboardService::setClock(Clock pClock) {
    mClock = std::move(pClock);
}

bool LeaderboardService::reportScore(std::string_view pBoardId, std::int64_t pScore,
                                     const ReportCallback& pCallback) {
    const bool accepted = checkBoardId(pBoardId, "reportScore");
    if (accepted) {
        // The time is read once, so the best and the recent entry of one report carry the same
        // second.
        const LeaderboardScore entry{pScore, now()};
        SettingsStore& store = StoredSettings::store();
        const std::optional<LeaderboardScore> best = bestScore(pBoardId);
        // Strictly greater, so an equal score leaves the earlier entry and its time in place. A
        // stored best that does not parse reads as none and is replaced.
        if (!best || pScore > best->score) {
            store.setString(bestKey(pBoardId), formatEntry(entry));
        }
        std::vector<LeaderboardScore> recent = recentScores(pBoardId);
        recent.insert(recent.begin(), entry);
        // With ten reports stored the new one makes eleven, and the oldest at the end is dropped.
        // The best has its own key and so survives this cut.
        if (recent.size() > kRecentCount) {
            recent.resize(kRecentCount);
        }
        store.setString(recentKey(pBoardId), formatEntries(recent));
    }
    // Runs after both writes, so a callback that reads the board already finds the new report. It
    // also runs for a refused id.
    if (pCallback) {
        pCallback(accepted);
    }
    return accepted;
}

std::optional<LeaderboardScore> LeaderboardService::bestScore(std::string_view pBoardId) const {
    if (!isValidBoardId(pBoardId)) {
        return std::nullopt;
    }
    // An empty or damaged text gives no score rather than a score of 0.
    return parseEntry(StoredSettings::store().getString(bestKey(pBoardId)));
}

std::vector<LeaderboardScore> LeaderboardService::recentScores(std::string_view pBoardId) const {
    // A refused id looks the same as a board without reports; unlike reportScore, reading writes
    // no error line.
    if (!isValidBoardId(pBoardId)) {
        return {};
    }
    return parseEntries(StoredSettings::store().getString(recentKey(pBoardId)));
}

}  // namespace engine
