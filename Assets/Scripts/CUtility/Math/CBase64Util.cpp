/*
 * Offers Base64 for texts and byte arrays, with an optional key scramble, on top of CBase64Codec.
 * Encoding a text scrambles a copy of its bytes when there is a key and then encodes it; decoding
 * runs the steps backwards and ends by making the result well-formed UTF-8. The text functions
 * catch standard exceptions, log them and return an empty text, whereas the byte functions let
 * them reach the caller.
 */
#include "Assets/Scripts/CUtility/Math/CBase64Util.h"

#include <cstring>
#include <exception>
#include <stdexcept>

#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Math/CBase64Codec.h"
#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "Assets/Scripts/CUtility/Math/CUtf8Util.h"

namespace Assets::Scripts::CUtility::Math {

using Log::CLog;

namespace {

constexpr const char* NotBase64 =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
    "padding characters, or an illegal character among the padding characters.";

std::size_t paddingFor(std::size_t pSize) {
    // The outer remainder turns 4 into 0: size 6 needs 2 and size 8 needs none. Size 5 gives 3,
    // which the decoder refuses.
    return (4 - pSize % 4) % 4;
}

std::string encodeBytes(const std::uint8_t* pBytes, std::size_t pSize, bool pIsToWebSafe) {
    std::string out(CBase64Codec::encodedSize(pSize, pIsToWebSafe), '\0');
    CBase64Codec::encode(pBytes, pSize, out.data(), pIsToWebSafe);
    return out;
}

// Works in place and is its own inverse, since XOR with the same key twice restores each byte.
// Encoding and decoding therefore share it.
void scramble(std::uint8_t* pBytes, std::size_t pSize, std::string_view pPasswordKey) {
    const std::uint32_t hash = CBase64Util::getKeyHash(pPasswordKey);
    std::uint8_t key[8];
    for (std::size_t k = 0; k < 8; ++k) {
        // The four hash bytes, lowest first, are laid down twice to fill a word: 0x11223344 gives
        // 44 33 22 11 44 33 22 11. Shifting makes this order the same on every platform.
        key[k] = static_cast<std::uint8_t>(hash >> (8 * (k % 4)));
    }
    std::uint64_t word;
    // Key and data are both loaded with memcpy, so byte k of the key meets byte i + k of the data
    // whatever the byte order.
    std::memcpy(&word, key, sizeof word);
    std::size_t i = 0;
    for (; i + 8 <= pSize; i += 8) {
        std::uint64_t block;
        std::memcpy(&block, pBytes + i, sizeof block);
        block ^= word;
        std::memcpy(pBytes + i, &block, sizeof block);
    }
    // i is a multiple of 8 here, so i % 4 carries on the key pattern without a break.
    for (; i < pSize; ++i) {
        pBytes[i] ^= key[i % 4];
    }
}

bool hasKey(CBase64Util::Text pPasswordKey) {
    // An absent key and an empty key both mean no scrambling.
    return pPasswordKey && !pPasswordKey->empty();
}

// Decodes pText (padded to a multiple of 4) into a buffer of bytes; raises CEncodingError.
template <class Buffer>
Buffer decodeText(std::string_view pText, bool pIsToWebSafe) {
    // A text that already has its "=" is a multiple of 4 long and gets no more.
    const std::size_t padding = paddingFor(pText.size());
    // Sized to the upper bound because the decoder writes without checking for room; the resize
    // below drops the excess.
    Buffer out(CBase64Codec::maxDecodedSize(pText.size(), padding), '\0');
    std::size_t written = 0;
    if (!CBase64Codec::decode(pText, padding, pIsToWebSafe, reinterpret_cast<std::uint8_t*>(out.data()),
                              written)) {
        throw CEncodingError(NotBase64);
    }
    out.resize(written);
    return out;
}

}  // namespace

std::optional<std::string> CBase64Util::encodeToBase64(Text pPasswordKey, Text pRawstring,
                                                       bool pIsToWebSafe) {
    if (!pRawstring) {
        return std::nullopt;
    }
    try {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(pRawstring->data());
        if (!hasKey(pPasswordKey)) {
            // Without a key the caller's bytes are encoded directly, with no copy.
            return encodeBytes(raw, pRawstring->size(), pIsToWebSafe);
        }
        // scramble changes its buffer, and the view's text is read-only, so it gets a copy.
        std::vector<std::uint8_t> bytes(raw, raw + pRawstring->size());
        scramble(bytes.data(), bytes.size(), *pPasswordKey);
        return encodeBytes(bytes.data(), bytes.size(), pIsToWebSafe);
    } catch (const std::exception& e) {
        CLog::e(std::string("CBase64Util.encodeToBase64: ") + e.what());
        // An empty text marks a failure, while nullopt is kept for an absent input.
        return std::string();
    }
}

std::optional<std::string> CBase64Util::encodeToBase64WS(Text pPasswordKey, Text pRawstring) {
    return encodeToBase64(pPasswordKey, pRawstring, true);
}

std::optional<std::string> CBase64Util::decodeFromBase64(Text pPasswordKey, Text pEncodestring,
                                                         bool pIsToWebSafe) {
    if (!pEncodestring) {
        return std::nullopt;
    }
    try {
        std::string bytes = decodeText<std::string>(*pEncodestring, pIsToWebSafe);
        if (hasKey(pPasswordKey)) {
            // Has to come before the UTF-8 check, which would otherwise judge and alter the still
            // scrambled bytes.
            scramble(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), *pPasswordKey);
        }
        if (CUtf8Util::isValidUtf8(bytes)) {
            return bytes;
        }
        // Replacing ill-formed sequences changes the data, so arbitrary bytes do not survive this
        // function; _decodeFromBase64 returns them as they are.
        return CUtf8Util::toValidUtf8(bytes);
    } catch (const std::exception& e) {
        CLog::e(std::string("CBase64Util.decodeFromBase64: ") + e.what());
        return std::string();
    }
}

std::optional<std::string> CBase64Util::decodeFromBase64WS(Text pPasswordKey, Text pEncodestring) {
    return decodeFromBase64(pPasswordKey, pEncodestring, true);
}

std::optional<std::string> CBase64Util::_encodeToBase64(Bytes arg, bool pIsToWebSafe) {
    if (!arg) {
        return std::nullopt;
    }
    return encodeBytes(arg->data(), arg->size(), pIsToWebSafe);
}

std::optional<std::string> CBase64Util::encodeToBase64WS(Bytes arg) {
    return _encodeToBase64(arg, true);
}

std::string CBase64Util::_WebSafeToBase64(Text arg, bool pIsToWebSafe) {
    if (!arg) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'arg')");
    }
    std::string text(*arg);
    // The filling is computed from the length before the append: "TQ" becomes "TQ==".
    text.append(paddingFor(text.size()), '=');
    if (pIsToWebSafe) {
        for (char& c : text) {
            if (c == '_') {
                c = '/';
            } else if (c == '-') {
                c = '+';
            }
        }
    }
    return text;
}

std::vector<std::uint8_t> CBase64Util::_decodeFromBase64(Text pStrBase64WS, bool pIsToWebSafe) {
    if (!pStrBase64WS) {
        throw std::invalid_argument("Value cannot be null. (Parameter 'arg')");
    }
    // Gives the same bytes without building the converted text: decodeText counts the missing "="
    // and picks a table that also knows "-" and "_".
    return decodeText<std::vector<std::uint8_t>>(*pStrBase64WS, pIsToWebSafe);
}

std::vector<std::uint8_t> CBase64Util::decodeFromBase64WS(Text pStrBase64WS) {
    return _decodeFromBase64(pStrBase64WS, true);
}

std::uint32_t CBase64Util::getKeyHash(std::string_view pPasswordKey) {
    std::uint32_t hash = 2166136261u;
    for (const char c : pPasswordKey) {
        // The cast keeps bytes above 127 from being sign-extended, which would flip the upper 24
        // bits where char is signed. XOR comes before the multiplication, whose overflow wraps
        // modulo 2^32. Texts already scrambled can be read back only while this result stays the
        // same.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace Assets::Scripts::CUtility::Math
