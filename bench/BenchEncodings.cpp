// Base64 (standard and URL-safe) encoding and decoding of 1 MiB, each beside a classic
// table-driven codec measured in the same run, and gzip of 1 MiB of text. Figures are MB/s of the
// raw (unencoded) bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CUtility/Math/CBase64Util.h"
#include "Assets/Scripts/CUtility/Math/CZipUtil.h"

namespace {

using Assets::Scripts::CUtility::Math::CBase64Util;
using Assets::Scripts::CUtility::Math::CZipUtil;
using Bytes = std::vector<std::uint8_t>;

// 1,048,576 bytes, which leaves one byte over after groups of three, so the encoders' tail is run
// too. Both inputs have exactly this length, and setRate relies on it.
constexpr std::size_t Size = std::size_t{1} << 20;

// The fixed seed gives the same bytes in every run, so figures of different runs can be compared.
// Each byte is the low eight bits of one draw.
const Bytes& randomBytes() {
    static const Bytes bytes = [] {
        std::mt19937 random(42);
        Bytes b(Size);
        for (auto& x : b) {
            x = static_cast<std::uint8_t>(random());
        }
        return b;
    }();
    return bytes;
}

const std::string& sampleText() {
    static const std::string text = [] {
        std::mt19937 random(7);
        const char* words[] = {"police",  "car",  "banana", "boss", "tank", "coin", "shield", "stage",
                               "missile", "road", "score",  "紅燈", "快跑", "=",    "1024",   "\n"};
        std::string t;
        // The modulus must equal the number of words in the table. The last word may overshoot, so
        // the text is then cut to exactly Size bytes, the amount setRate counts.
        while (t.size() < Size) {
            t += words[random() % 16];
            t += ' ';
        }
        t.resize(Size);
        return t;
    }();
    return text;
}

// The classic codec: a 64-character table for encoding, a 256-entry table for decoding, output
// sized up front, one character looked up at a time.
namespace classic {

constexpr char Standard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char WebSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Turns three bytes into four 6-bit indices. "car" is 0x63 0x61 0x72, which gives 24, 54, 5 and
// 50, hence "Y2Fy".
std::string encode(const Bytes& pBytes, bool pWebSafe) {
    const char* table = pWebSafe ? WebSafe : Standard;
    const std::size_t n = pBytes.size();
    // Rounds up to whole groups of four and fills them with '=', so the padding is already in
    // place and the tail only overwrites what it needs.
    std::string out((n + 2) / 3 * 4, '=');
    std::size_t o = 0;
    std::size_t i = 0;
    // Written as i + 2 < n because n - 2 would wrap round for inputs shorter than two bytes.
    for (; i + 2 < n; i += 3) {
        const std::uint8_t a = pBytes[i], b = pBytes[i + 1], c = pBytes[i + 2];
        out[o++] = table[a >> 2];
        out[o++] = table[((a & 3) << 4) | (b >> 4)];
        out[o++] = table[((b & 15) << 2) | (c >> 6)];
        out[o++] = table[c & 63];
    }
    // One or two bytes are left. A lone 0x4D writes "TQ" and leaves o at 2: the standard form
    // keeps all four characters, "TQ==", while the URL-safe form is cut to "TQ".
    if (i < n) {
        const std::uint8_t a = pBytes[i];
        const std::uint8_t b = i + 1 < n ? pBytes[i + 1] : 0;
        out[o++] = table[a >> 2];
        out[o++] = table[((a & 3) << 4) | (b >> 4)];
        if (i + 1 < n) {
            out[o++] = table[(b & 15) << 2];
        }
        o = pWebSafe ? o : out.size();
    }
    out.resize(o);
    return out;
}

// Inverts the alphabet: each character's entry holds its value from 0 to 63, and -1 marks
// characters outside it. The cast to unsigned char keeps bytes from 0x80 up from becoming negative
// indices.
std::array<std::int8_t, 256> decodeTable(bool pWebSafe) {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    const char* table = pWebSafe ? WebSafe : Standard;
    for (int v = 0; v < 64; ++v) {
        t[static_cast<unsigned char>(table[v])] = static_cast<std::int8_t>(v);
    }
    return t;
}

Bytes decode(std::string_view pText, bool pWebSafe) {
    static const std::array<std::int8_t, 256> standard = decodeTable(false);
    static const std::array<std::int8_t, 256> webSafe = decodeTable(true);
    const std::array<std::int8_t, 256>& t = pWebSafe ? webSafe : standard;
    std::size_t n = pText.size();
    // Trailing padding is dropped first, so padded and unpadded text take the same path. A '='
    // further in is still rejected by the table.
    while (n > 0 && pText[n - 1] == '=') {
        --n;
    }
    Bytes out(n * 3 / 4);
    std::size_t o = 0;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) {
        const std::int8_t v = t[static_cast<unsigned char>(pText[k])];
        if (v < 0) {
            throw std::invalid_argument("not Base64");
        }
        return static_cast<std::uint32_t>(v);
    };
    // Four values are packed into 24 bits and split into three bytes: 24, 54, 5 and 50 make
    // 0x636172, "car" again.
    for (; i + 4 <= n; i += 4) {
        const std::uint32_t x = (at(i) << 18) | (at(i + 1) << 12) | (at(i + 2) << 6) | at(i + 3);
        out[o++] = static_cast<std::uint8_t>(x >> 16);
        out[o++] = static_cast<std::uint8_t>(x >> 8);
        out[o++] = static_cast<std::uint8_t>(x);
    }
    // Two leftover characters give one byte and three give two; the spare low bits are dropped. A
    // single one carries only six bits, too few for a byte, so it throws.
    if (n - i >= 2) {
        const std::uint32_t x = (at(i) << 18) | (at(i + 1) << 12) | (n - i == 3 ? at(i + 2) << 6 : 0);
        out[o++] = static_cast<std::uint8_t>(x >> 16);
        if (n - i == 3) {
            out[o++] = static_cast<std::uint8_t>(x >> 8);
        }
    } else if (n - i == 1) {
        throw std::invalid_argument("not Base64");
    }
    out.resize(o);
    return out;
}

}  // namespace classic

// Call it after the timed loop, when the iteration count is final. Decoders are also rated by the
// bytes they produce, not by the longer text they read, so both directions share one scale.
void setRate(benchmark::State& pState) {
    pState.SetBytesProcessed(static_cast<std::int64_t>(pState.iterations()) *
                             static_cast<std::int64_t>(Size));
}

void BM_Base64Encode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CBase64Util::_encodeToBase64(randomBytes(), false));
    }
    setRate(state);
}
void BM_Base64Encode_Classic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(classic::encode(randomBytes(), false));
    }
    setRate(state);
}
void BM_Base64Decode(benchmark::State& state) {
    // Encoded once, outside the timed loop.
    const std::string text = *CBase64Util::_encodeToBase64(randomBytes(), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CBase64Util::_decodeFromBase64(text, false));
    }
    setRate(state);
}
void BM_Base64Decode_Classic(benchmark::State& state) {
    // The text comes from CBase64Util here as well, so both decoders read the same input.
    const std::string text = *CBase64Util::_encodeToBase64(randomBytes(), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(classic::decode(text, false));
    }
    setRate(state);
}
void BM_Base64WSEncode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CBase64Util::encodeToBase64WS(randomBytes()));
    }
    setRate(state);
}
void BM_Base64WSEncode_Classic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(classic::encode(randomBytes(), true));
    }
    setRate(state);
}
void BM_Base64WSDecode(benchmark::State& state) {
    const std::string text = *CBase64Util::encodeToBase64WS(randomBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(CBase64Util::decodeFromBase64WS(text));
    }
    setRate(state);
}
void BM_Base64WSDecode_Classic(benchmark::State& state) {
    // Same input as the benchmark above, for a like-for-like comparison.
    const std::string text = *CBase64Util::encodeToBase64WS(randomBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(classic::decode(text, true));
    }
    setRate(state);
}
// The text form with a key, as the scrambled preferences use it (scramble and UTF-8 check included).
void BM_Base64WSKeyedTextRoundTrip(benchmark::State& state) {
    const std::string& text = sampleText();
    for (auto _ : state) {
        // Each pass encodes and decodes, yet setRate counts the text once, so the figure is the
        // rate of the pair. Both calls must be given the same key.
        const std::optional<std::string> encoded = CBase64Util::encodeToBase64WS("device-id|PName", text);
        benchmark::DoNotOptimize(CBase64Util::decodeFromBase64WS("device-id|PName", encoded));
    }
    setRate(state);
}
void BM_GzipCompressText(benchmark::State& state) {
    const std::string& text = sampleText();
    // A view of the static string's bytes, without a copy; the string lives until the program
    // ends.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(CZipUtil::compress(bytes));
    }
    setRate(state);
}
void BM_GzipUncompressText(benchmark::State& state) {
    const std::string& text = sampleText();
    const Bytes zipped = CZipUtil::compress(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Raw size over compressed size: 4 would mean the stream takes a quarter of the text.
    state.counters["ratio"] = static_cast<double>(text.size()) / static_cast<double>(zipped.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(CZipUtil::uncompress(zipped));
    }
    setRate(state);
}

}  // namespace

// Benchmarks run in the order they are registered, which puts each codec's result right beside its
// classic counterpart.
BENCHMARK(BM_Base64Encode);
BENCHMARK(BM_Base64Encode_Classic);
BENCHMARK(BM_Base64Decode);
BENCHMARK(BM_Base64Decode_Classic);
BENCHMARK(BM_Base64WSEncode);
BENCHMARK(BM_Base64WSEncode_Classic);
BENCHMARK(BM_Base64WSDecode);
BENCHMARK(BM_Base64WSDecode_Classic);
BENCHMARK(BM_Base64WSKeyedTextRoundTrip);
BENCHMARK(BM_GzipCompressText);
BENCHMARK(BM_GzipUncompressText);

BENCHMARK_MAIN();
