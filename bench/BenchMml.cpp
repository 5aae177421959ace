// Reading and writing a 1 MB Mml key-value text (a language file's shape: short keys, texts in
// Latin and CJK letters, one entry per line), and beside the reader the plain reading that replaces
// the line breaks and splits the text into copies step by step.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashWriter.h"

using Assets::Scripts::CUtility::Mml::CMml2HashReader;
using Assets::Scripts::CUtility::Mml::CMml2HashWriter;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Built once on the first call and then shared, with a fixed seed, so that the readers and the
// writer work on the same entries. The running number makes the keys unique.
const Entries& entries() {
    static const Entries sEntries = [] {
        std::mt19937 random(42);
        const std::vector<std::string> words = {"Start",  "Game",     "Over", "Shop", "Boss", "Stage",
                                                "遊戲",   "開始",     "結束", "商店", "關卡", "金幣",
                                                "ゲーム", "スタート", " ",    "!"};
        std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
        std::uniform_int_distribution<int> length(2, 14);
        Entries made;
        std::size_t bytes = 0;
        for (int i = 0; bytes < 1024 * 1024; ++i) {
            // The remainder by 6 keeps the keys to the first six words, the Latin ones; values
            // draw from all sixteen.
            std::string key = "Key_" + std::to_string(i) + "_" + words[pick(random) % 6];
            std::string value;
            for (int n = length(random); n > 0; --n) {
                value += words[pick(random)];
            }
            // Counted before the strings are moved away, as their sizes can't be relied on
            // afterwards. Each entry counts 8 bytes beyond its key and value: a 10-byte key with a
            // 20-byte value adds 38.
            bytes += key.size() + value.size() + 8;
            made.emplace_back(std::move(key), std::move(value));
        }
        return made;
    }();
    return sEntries;
}

// Written by the real writer from the shared entries and kept, so both reading benchmarks parse
// identical input.
const std::string& text() {
    static const std::string sText = [] {
        CMml2HashWriter writer;
        for (const auto& [key, value] : entries()) {
            writer.addKeyValue(key, value);
        }
        return writer.getMml2String();
    }();
    return sText;
}

// Copies the stretches between matches and puts pTo in place of each match, in one pass from left
// to right. pFrom must not be empty, or the search would never move on.
std::string replaceAll(const std::string& pText, std::string_view pFrom, std::string_view pTo) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = pText.find(pFrom); at != std::string::npos; at = pText.find(pFrom, start)) {
        out.append(pText, start, at - start).append(pTo);
        start = at + pFrom.size();
    }
    out.append(pText, start);
    return out;
}

// Empty pieces are dropped, so "a<;><;>b" gives "a" and "b", and a splitter at the end adds
// nothing.
std::vector<std::string> split(const std::string& pText, std::string_view pSplitter) {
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

// The reading as the format defines it, done the plain way.
std::unordered_map<std::string, std::string> plainRead(const std::string& pText) {
    std::unordered_map<std::string, std::string> map;
    // The two-character break has to go first; removing "\n" first would leave stray "\r"
    // characters in the text. Each replacement makes a full copy, which is part of what is
    // measured.
    const std::string joined = replaceAll(replaceAll(pText, "\r\n", ""), "\n", "");
    for (const std::string& piece : split(joined, "<;>")) {
        const std::vector<std::string> parts = split(piece, "<:>");
        // As empty pieces are dropped, "key<:>" comes back as one part and gets an empty value. A
        // piece with three or more parts is skipped, and a repeated key keeps its last value.
        if (parts.size() == 1) {
            map[parts[0]] = "";
        } else if (parts.size() == 2) {
            map[parts[0]] = parts[1];
        }
    }
    return map;
}

void BM_ReadMml(benchmark::State& state) {
    // Fetched before the loop, so generating the entries and writing the text stay out of the
    // timing.
    const std::string& input = text();
    for (auto _ : state) {
        const CMml2HashReader reader(input);
        benchmark::DoNotOptimize(reader.getHashMap().size());
    }
    // Bytes over all iterations, from which the library reports a throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    state.counters["entries"] = static_cast<double>(entries().size());
}
BENCHMARK(BM_ReadMml)->Unit(benchmark::kMillisecond);

void BM_ReadMmlPlainReplaceThenSplit(benchmark::State& state) {
    const std::string& input = text();
    for (auto _ : state) {
        const auto map = plainRead(input);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_ReadMmlPlainReplaceThenSplit)->Unit(benchmark::kMillisecond);

void BM_WriteMml(benchmark::State& state) {
    const Entries& input = entries();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new writer in each round, so no round starts with the entries of the one before.
        CMml2HashWriter writer;
        for (const auto& [key, value] : input) {
            writer.addKeyValue(key, value);
        }
        const std::string written = writer.getMml2String();
        // The throughput is counted in bytes written, which are known only after a round; the
        // input is the same each time.
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteMml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
