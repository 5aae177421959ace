// gzip uncompression of untrusted bytes, with a small output limit; what unpacks must pack and
// unpack back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Assets/Scripts/CUtility/Math/CEncodingError.h"
#include "Assets/Scripts/CUtility/Math/CZipUtil.h"

using Assets::Scripts::CUtility::Math::CEncodingError;
using Assets::Scripts::CUtility::Math::CZipUtil;

namespace {

constexpr std::size_t Limit = std::size_t{1} << 20;

void check(bool pCondition) {
    if (!pCondition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    try {
        const std::vector<std::uint8_t> out = CZipUtil::uncompress(input, Limit);
        check(out.size() <= Limit);
        if (out.size() <= 65536) {
            check(CZipUtil::uncompress(CZipUtil::compress(out)) == out);
        }
    } catch (const CEncodingError&) {
    }
    // The same bytes read as the URL-safe Base64 of a gzip stream.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CZipUtil::decodeBase64WS_AndUncompressToString(text, Limit);
    } catch (const CEncodingError&) {
    }
    return 0;
}
