#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::CUtility::Math {

// Base64 (RFC 4648) of texts and bytes, optionally URL-safe ("WS": "-" for "+", "_" for "/", no
// trailing "=") and optionally scrambled with a key text: byte i is XORed with byte (i mod 4) of
// the key's 32-bit hash (getKeyHash, little-endian). The text operations never fail toward their
// caller (the empty text, and one error line); the byte-level decoders raise CEncodingError.
class CBase64Util {
public:
    CBase64Util() = delete;

    using Text = std::optional<std::string_view>;
    using Bytes = std::optional<std::span<const std::uint8_t>>;

    // Absent text: no result. The UTF-8 bytes of the text, scrambled when the key is not empty, as
    // Base64 (URL-safe when pIsToWebSafe).
    static std::optional<std::string> encodeToBase64(Text pPasswordKey, Text pRawstring, bool pIsToWebSafe);
    static std::optional<std::string> encodeToBase64WS(Text pPasswordKey, Text pRawstring);
    // Absent text: no result. The reverse of encodeToBase64, read as UTF-8 (ill-formed sequences
    // become U+FFFD); a text that is not Base64 gives the empty text.
    static std::optional<std::string> decodeFromBase64(Text pPasswordKey, Text pEncodestring,
                                                       bool pIsToWebSafe);
    static std::optional<std::string> decodeFromBase64WS(Text pPasswordKey, Text pEncodestring);

    // Absent bytes: no result. Standard Base64 of the bytes, or its URL-safe form.
    static std::optional<std::string> _encodeToBase64(Bytes arg, bool pIsToWebSafe);
    static std::optional<std::string> encodeToBase64WS(Bytes arg);
    // The text filled with "=" to a multiple of 4 characters; with pIsToWebSafe, "_" becomes "/"
    // and "-" becomes "+". Absent text raises std::invalid_argument naming "arg".
    static std::string _WebSafeToBase64(Text arg, bool pIsToWebSafe);
    // The bytes of _WebSafeToBase64(pStrBase64WS, pIsToWebSafe) read as standard Base64. Raises
    // CEncodingError for a text that is not Base64, std::invalid_argument for an absent text.
    static std::vector<std::uint8_t> _decodeFromBase64(Text pStrBase64WS, bool pIsToWebSafe);
    static std::vector<std::uint8_t> decodeFromBase64WS(Text pStrBase64WS);

    // The 32-bit FNV-1a hash of the key's UTF-8 bytes: the same on every run and platform.
    static std::uint32_t getKeyHash(std::string_view pPasswordKey);
};

}  // namespace Assets::Scripts::CUtility::Math
