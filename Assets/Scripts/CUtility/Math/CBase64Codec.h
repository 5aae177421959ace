#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Assets::Scripts::CUtility::Math {

// The Base64 codec under CBase64Util: RFC 4648 alphabets, 12-bit pair tables for encoding and four
// shifted 256-entry tables for decoding (one table look-up per character, one check per block).
class CBase64Codec {
public:
    CBase64Codec() = delete;

    // Characters written for pSize bytes; with pIsWebSafe no "=" is written.
    static std::size_t encodedSize(std::size_t pSize, bool pIsWebSafe);
    // Writes encodedSize(pSize, pIsWebSafe) characters: standard Base64 with "=" padding, or the
    // URL-safe alphabet ("-" and "_") without padding.
    static void encode(const std::uint8_t* pBytes, std::size_t pSize, char* pOut, bool pIsWebSafe);

    // At most this many bytes come from pText followed by pPadding "=" characters.
    static std::size_t maxDecodedSize(std::size_t pTextSize, std::size_t pPadding);
    // Decodes pText followed by pPadding (0 to 3) "=" characters as standard Base64: the length
    // must be a multiple of 4 and only the last block may end in "=" or "==". With
    // pIsAlsoWebSafe, "-" and "_" count as "+" and "/". Writes the bytes to pOut and gives their
    // number in pWritten; false for a text that is not Base64.
    static bool decode(std::string_view pText, std::size_t pPadding, bool pIsAlsoWebSafe, std::uint8_t* pOut,
                       std::size_t& pWritten);
};

}  // namespace Assets::Scripts::CUtility::Math
