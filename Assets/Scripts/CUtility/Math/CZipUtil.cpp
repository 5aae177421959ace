#include "Assets/Scripts/CUtility/Math/CZipUtil.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

#include "Assets/Scripts/CUtility/Math/CBase64Util.h"
#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "Assets/Scripts/CUtility/Math/CUtf8Util.h"

namespace Assets::Scripts::CUtility::Math {

namespace {

// zlib's window bits for a gzip wrapper (and only that) around a deflate stream.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
constexpr int DefaultMemLevel = 8;
// zlib counts bytes in 32-bit fields.
constexpr std::size_t MaxChunk = std::size_t{1} << 30;

uInt chunkOf(std::size_t pSize) {
    return static_cast<uInt>(std::min(pSize, MaxChunk));
}

// Feeds the next slice of the input once zlib has taken all of the previous one.
void feed(z_stream& pStream, std::span<const std::uint8_t> pInput, std::size_t& pFed) {
    if (pStream.avail_in == 0 && pFed < pInput.size()) {
        const uInt chunk = chunkOf(pInput.size() - pFed);
        pStream.next_in = const_cast<Bytef*>(pInput.data() + pFed);
        pStream.avail_in = chunk;
        pFed += chunk;
    }
}

// Gives zlib the free end of the buffer, first growing it (doubling) when full.
void makeRoom(z_stream& pStream, std::vector<std::uint8_t>& pOut, std::size_t pProduced) {
    if (pProduced == pOut.size()) {
        pOut.resize(std::max<std::size_t>(pOut.size() * 2, 1024));
    }
    pStream.next_out = pOut.data() + pProduced;
    pStream.avail_out = chunkOf(pOut.size() - pProduced);
}

std::size_t producedOf(const z_stream& pStream, const std::vector<std::uint8_t>& pOut) {
    return static_cast<std::size_t>(pStream.next_out - pOut.data());
}

std::string zlibMessage(const z_stream& pStream, int pCode) {
    if (pStream.msg != nullptr) {
        return pStream.msg;
    }
    return "zlib error " + std::to_string(pCode);
}

struct DeflateGuard {
    z_stream& stream;
    ~DeflateGuard() { deflateEnd(&stream); }
};

struct InflateGuard {
    z_stream& stream;
    ~InflateGuard() { inflateEnd(&stream); }
};

// Deflate packs at best about 1032 bytes into one.
constexpr std::size_t MaxRatio = 1032;
// Where output past the caller's buffer is counted and dropped.
constexpr std::size_t ScratchBytes = std::size_t{64} << 10;

// The size the stream's last gzip trailer gives (modulo 2^32), or 0 when that cannot be the size
// of what the bytes unpack to within pLimit.
std::size_t sizeHint(std::span<const std::uint8_t> pZipped, std::size_t pLimit) {
    constexpr std::size_t SmallestMember = 18;
    if (pZipped.size() < SmallestMember) {
        return 0;
    }
    const std::uint8_t* end = pZipped.data() + pZipped.size();
    const std::size_t size = std::size_t{end[-4]} | std::size_t{end[-3]} << 8 | std::size_t{end[-2]} << 16 |
                             std::size_t{end[-1]} << 24;
    const bool plausible = size / MaxRatio <= pZipped.size();
    return size <= pLimit && plausible ? size : 0;
}

// Inflates every member of the stream: the first pCapacity bytes into pOut, the rest counted in a
// small scratch buffer. The total, checked against pLimit as it grows; raises for bytes that are no
// whole gzip stream.
std::size_t inflateInto(std::span<const std::uint8_t> pZipped, std::uint8_t* pOut, std::size_t pCapacity,
                        std::size_t pLimit) {
    z_stream stream{};
    const int init = inflateInit2(&stream, GzipWindowBits);
    if (init == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    if (init != Z_OK) {
        throw CEncodingError("The gzip stream could not be started: " + zlibMessage(stream, init));
    }
    InflateGuard guard{stream};
    std::vector<std::uint8_t> scratch;
    std::size_t fed = 0;
    std::size_t total = 0;
    for (;;) {
        feed(stream, pZipped, fed);
        if (total < pCapacity) {
            stream.next_out = pOut + total;
            stream.avail_out = chunkOf(pCapacity - total);
        } else {
            scratch.resize(ScratchBytes);
            stream.next_out = scratch.data();
            stream.avail_out = chunkOf(scratch.size());
        }
        const uInt room = stream.avail_out;
        const int result = inflate(&stream, Z_NO_FLUSH);
        total += room - stream.avail_out;
        if (total > pLimit) {
            throw CEncodingError("The uncompressed data is larger than the limit of " +
                                 std::to_string(pLimit) + " bytes.");
        }
        if (result == Z_STREAM_END) {
            if (stream.avail_in == 0 && fed == pZipped.size()) {
                return total;
            }
            // Another member follows.
            inflateReset(&stream);
            continue;
        }
        if (result == Z_MEM_ERROR) {
            throw std::bad_alloc();
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0 && fed == pZipped.size()) {
            throw CEncodingError("The gzip stream ends too early.");
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            throw CEncodingError("The data is not a valid gzip stream: " + zlibMessage(stream, result));
        }
    }
}

}  // namespace

std::vector<std::uint8_t> CZipUtil::compress(std::span<const std::uint8_t> pRawData) {
    z_stream stream{};
    const int init = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemLevel,
                                  Z_DEFAULT_STRATEGY);
    if (init == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    if (init != Z_OK) {
        throw CEncodingError("The gzip stream could not be started: " + zlibMessage(stream, init));
    }
    DeflateGuard guard{stream};
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(pRawData.size())));
    std::size_t fed = 0;
    std::size_t produced = 0;
    for (;;) {
        feed(stream, pRawData, fed);
        makeRoom(stream, out, produced);
        const int flush = fed == pRawData.size() ? Z_FINISH : Z_NO_FLUSH;
        const int result = deflate(&stream, flush);
        produced = producedOf(stream, out);
        if (result == Z_STREAM_END) {
            break;
        }
        if (result != Z_OK && result != Z_BUF_ERROR) {
            throw CEncodingError("The gzip stream could not be written: " + zlibMessage(stream, result));
        }
    }
    out.resize(produced);
    return out;
}

std::vector<std::uint8_t> CZipUtil::uncompress(std::span<const std::uint8_t> pZippedBytes,
                                               std::size_t pMaxBytes) {
    if (pZippedBytes.empty()) {
        throw CEncodingError("The data is not a valid gzip stream: there are no bytes.");
    }
    const std::size_t limit = std::min(pMaxBytes, std::numeric_limits<std::size_t>::max() - 1);
    // Sized by the trailer, the buffer is right in one pass for a stream of one member. When the
    // stream holds more, the first pass only counts the rest, and a second one fills a buffer of the
    // right size: the output never grows by copying, and never past the limit.
    std::vector<std::uint8_t> out(sizeHint(pZippedBytes, limit));
    const std::size_t total = inflateInto(pZippedBytes, out.data(), out.size(), limit);
    if (total <= out.size()) {
        out.resize(total);
        return out;
    }
    std::vector<std::uint8_t>().swap(out);
    out.resize(total);
    inflateInto(pZippedBytes, out.data(), out.size(), total);
    return out;
}

std::optional<std::string> CZipUtil::compressBytesAndEncodeBase64WS(Bytes pBytes) {
    if (!pBytes) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> zipped = compress(*pBytes);
    return CBase64Util::encodeToBase64WS(std::span<const std::uint8_t>(zipped));
}

std::optional<std::string> CZipUtil::compressStringAndEncodeBase64WS(Text pString) {
    if (!pString) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pString->data());
    return compressBytesAndEncodeBase64WS(std::span<const std::uint8_t>(bytes, pString->size()));
}

std::optional<std::vector<std::uint8_t>> CZipUtil::decodeBase64WS_AndUncompressToBytes(
    Text pBase64WS_ZipString, std::size_t pMaxBytes) {
    if (!pBase64WS_ZipString) {
        return std::nullopt;
    }
    return uncompress(CBase64Util::decodeFromBase64WS(pBase64WS_ZipString), pMaxBytes);
}

std::optional<std::string> CZipUtil::decodeBase64WS_AndUncompressToString(Text pBase64WS_ZipString,
                                                                          std::size_t pMaxBytes) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        decodeBase64WS_AndUncompressToBytes(pBase64WS_ZipString, pMaxBytes);
    if (!bytes) {
        return std::nullopt;
    }
    if (bytes->empty()) {
        return std::string();
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    return CUtf8Util::toValidUtf8(text);
}

}  // namespace Assets::Scripts::CUtility::Math
