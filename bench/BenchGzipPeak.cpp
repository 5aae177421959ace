// Peak memory of CZipUtil::uncompress: gzip streams of zeros that unpack past the limit (the real
// 256 MiB one and a lowered one) or within it. The process's peak resident set is reset before each
// case (/proc/self/clear_refs), so the counters give what the case itself added: "peak_MiB" is the
// peak above the resident set at its start, "limit_MiB" the limit it ran against.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "Assets/Scripts/CUtility/Math/CZipUtil.h"

namespace {

using Assets::Scripts::CUtility::Math::CEncodingError;
using Assets::Scripts::CUtility::Math::CZipUtil;

constexpr std::size_t kMiB = std::size_t{1} << 20;

// One gzip member of pSize zero bytes, deflated in slices so the zeros are never all in memory.
std::vector<std::uint8_t> zippedZeros(std::size_t pSize) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> zeros(kMiB, 0);
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> chunk(kMiB);
    std::size_t left = pSize;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t slice = left < kMiB ? left : kMiB;
        left -= slice;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(slice);
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            deflate(&stream, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return out;
}

double statusMiB(const char* pField) {
    double kib = 0.0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(pField);
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::strncmp(line, pField, length) == 0) {
                kib = std::atof(line + length);
            }
        }
        std::fclose(status);
    }
    return kib / 1024.0;
}

// Resets the peak resident set to the current one.
void resetPeak() {
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// pTrailerSize, when not 0, replaces the size the trailer gives: a stream that lies about its size.
void uncompressPeak(benchmark::State& pState, std::size_t pStreamBytes, std::size_t pLimit,
                    std::uint32_t pTrailerSize = 0) {
    std::vector<std::uint8_t> zipped = zippedZeros(pStreamBytes);
    for (int i = 0; pTrailerSize != 0 && i < 4; ++i) {
        zipped[zipped.size() - 4 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(pTrailerSize >> (8 * i));
    }
    double peak = 0.0;
    bool failed = false;
    for (auto _ : pState) {
        resetPeak();
        const double start = statusMiB("VmRSS:");
        try {
            benchmark::DoNotOptimize(CZipUtil::uncompress(zipped, pLimit).size());
        } catch (const CEncodingError&) {
            failed = true;
        }
        peak = statusMiB("VmHWM:") - start;
    }
    pState.counters["peak_MiB"] = peak;
    pState.counters["limit_MiB"] = static_cast<double>(pLimit / kMiB);
    pState.counters["stream_MB"] = static_cast<double>(pStreamBytes) / 1e6;
    pState.counters["failed"] = failed ? 1 : 0;
}

void BM_Uncompress300MBPastTheRealLimit(benchmark::State& pState) {
    uncompressPeak(pState, 300'000'000, CZipUtil::DefaultMaxBytes);
}
// The worst case: a trailer that claims just under the limit, so the whole limit is taken at once.
void BM_Uncompress300MBClaimingJustUnderTheRealLimit(benchmark::State& pState) {
    uncompressPeak(pState, 300'000'000, CZipUtil::DefaultMaxBytes,
                   static_cast<std::uint32_t>(CZipUtil::DefaultMaxBytes - 1));
}
void BM_Uncompress300MBPastALoweredLimit(benchmark::State& pState) {
    uncompressPeak(pState, 300'000'000, 16 * kMiB);
}
void BM_Uncompress200MBWithinTheRealLimit(benchmark::State& pState) {
    uncompressPeak(pState, 200'000'000, CZipUtil::DefaultMaxBytes);
}
void BM_Uncompress150MBWithinTheRealLimit(benchmark::State& pState) {
    uncompressPeak(pState, 150'000'000, CZipUtil::DefaultMaxBytes);
}

BENCHMARK(BM_Uncompress300MBPastTheRealLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uncompress300MBClaimingJustUnderTheRealLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uncompress300MBPastALoweredLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uncompress200MBWithinTheRealLimit)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Uncompress150MBWithinTheRealLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
