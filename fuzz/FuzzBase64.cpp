// All Base64 text and byte decoders, with and without a key, standard and URL-safe; what decodes
// must encode back to a text that decodes to the same bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/CUtility/Math/CBase64Util.h"
#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "Assets/Scripts/CUtility/Math/CUtf8Util.h"

using Assets::Scripts::CUtility::Math::CBase64Util;
using Assets::Scripts::CUtility::Math::CEncodingError;
using Assets::Scripts::CUtility::Math::CUtf8Util;

namespace {

void check(bool pCondition) {
    if (!pCondition) {
        __builtin_trap();
    }
}

}  // namespace

// Input: a flag byte (bit 0 URL-safe, bit 1 use a key), a key length byte, the key, the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const bool webSafe = (data[0] & 1) != 0;
    const bool keyed = (data[0] & 2) != 0;
    const std::size_t keySize = std::min<std::size_t>(data[1] % 32, size - 2);
    const std::string_view all(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::optional<std::string_view> key =
        keyed ? std::optional<std::string_view>(all.substr(0, keySize)) : std::nullopt;
    const std::string_view text = keyed ? all.substr(keySize) : all;

    // Text decoders never fail toward the caller and always give well-formed UTF-8.
    const std::optional<std::string> decoded = CBase64Util::decodeFromBase64(key, text, webSafe);
    check(decoded.has_value() && CUtf8Util::isValidUtf8(*decoded));
    check(CBase64Util::decodeFromBase64WS(key, text).has_value());

    const std::string padded = CBase64Util::_WebSafeToBase64(text, webSafe);
    check(padded.size() % 4 == 0 && padded.size() - text.size() < 4);

    try {
        const std::vector<std::uint8_t> bytes = CBase64Util::_decodeFromBase64(text, webSafe);
        check(bytes.size() <= text.size());
        for (const bool form : {false, true}) {
            const std::optional<std::string> again = CBase64Util::_encodeToBase64(bytes, form);
            check(again.has_value() && CBase64Util::_decodeFromBase64(*again, form) == bytes);
        }
    } catch (const CEncodingError&) {
        check(decoded->empty());
    }
    try {
        CBase64Util::decodeFromBase64WS(text);
    } catch (const CEncodingError&) {
    }

    // Any text, keyed or not, comes back from its encoding; well-formed UTF-8 unchanged.
    const std::optional<std::string> encoded = CBase64Util::encodeToBase64(key, text, webSafe);
    check(encoded.has_value());
    const std::optional<std::string> back = CBase64Util::decodeFromBase64(key, *encoded, webSafe);
    check(back.has_value() && *back == CUtf8Util::toValidUtf8(text));
    return 0;
}
