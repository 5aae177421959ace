#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility::Math {

// gzip (RFC 1952, deflate at zlib's default level) of bytes and texts, and its URL-safe Base64 form
// (CBase64Util). Uncompressing stops with CEncodingError before its output passes pMaxBytes, and it
// never holds more than pMaxBytes plus 64 KiB, so a small stream cannot make the process run out of
// memory.
class CZipUtil {
public:
    CZipUtil() = delete;

    using Text = std::optional<std::string_view>;
    using Bytes = std::optional<std::span<const std::uint8_t>>;

    // The most that uncompress gives by default: 256 MiB.
    static constexpr std::size_t DefaultMaxBytes = std::size_t{256} << 20;

    // One gzip stream of the bytes.
    static std::vector<std::uint8_t> compress(std::span<const std::uint8_t> pRawData);
    // The bytes of a gzip stream (several members in a row are read one after the other). Raises
    // CEncodingError for bytes that are not a whole gzip stream (no bytes included) or that unpack
    // to more than pMaxBytes.
    static std::vector<std::uint8_t> uncompress(std::span<const std::uint8_t> pZippedBytes,
                                                std::size_t pMaxBytes = DefaultMaxBytes);

    // Absent: no result. URL-safe Base64 of compress of the bytes, or of the text's UTF-8 bytes.
    static std::optional<std::string> compressBytesAndEncodeBase64WS(Bytes pBytes);
    static std::optional<std::string> compressStringAndEncodeBase64WS(Text pString);
    // Absent: no result. uncompress of the URL-safe Base64 bytes; raises CEncodingError for a text
    // that is not Base64 or bytes that are not gzip.
    static std::optional<std::vector<std::uint8_t>> decodeBase64WS_AndUncompressToBytes(
        Text pBase64WS_ZipString, std::size_t pMaxBytes = DefaultMaxBytes);
    // The same read as UTF-8 (ill-formed sequences become U+FFFD); no bytes give the empty text.
    static std::optional<std::string> decodeBase64WS_AndUncompressToString(
        Text pBase64WS_ZipString, std::size_t pMaxBytes = DefaultMaxBytes);
};

}  // namespace Assets::Scripts::CUtility::Math
