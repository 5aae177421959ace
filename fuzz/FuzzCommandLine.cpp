// Any bytes as the program's arguments (split at NUL bytes): every message the command line gives is
// one line of well-formed UTF-8 without control characters, whatever the arguments held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CommandLine.h"

namespace {

void check(bool pCondition) {
    // Trapping ends the process at once, so the fuzzer records the input, and unlike assert it
    // still works with NDEBUG defined.
    if (!pCondition) {
        __builtin_trap();
    }
}

// Well-formed UTF-8 without C0 or C1 controls, DEL, or the code points that reorder text.
bool isSafeForATerminal(std::string_view pText) {
    for (std::size_t i = 0; i < pText.size();) {
        const auto lead = static_cast<unsigned char>(pText[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f) {
                return false;
            }
            ++i;
            continue;
        }
        // Leads 0x80 to 0xc1 get length 0 and are refused: they are continuation bytes, or could
        // only begin an overlong form.
        const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        if (length == 0 || lead > 0xf4 || i + length > pText.size()) {
            return false;
        }
        // The shift leaves just the lead's payload bits. For 0xe2 0x80 0xae the length is 3 and
        // the mask 0x0f, giving 2, then 0x80, then 0x202e, which is refused below as a reordering
        // character.
        char32_t code = lead & (0x7f >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(pText[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3f);
        }
        // The smallest code that needs this many bytes. 0xe0 0x82 0xa9 decodes to 0xa9, under
        // 0x800, so it is refused, while the two-byte 0xc2 0xa9 passes.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        const bool hidden = code <= 0x9f || code == 0x2028 || code == 0x2029 ||
                            (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) ||
                            code == 0xfeff;
        if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff) || hidden) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize) {
    const std::string_view bytes(reinterpret_cast<const char*>(pData), pSize);
    std::vector<std::string> arguments;
    std::size_t start = 0;
    // Running i up to and including the size closes the last piece without a NUL. Empty input
    // therefore gives one empty argument, and a trailing NUL adds an empty one at the end.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\0') {
            arguments.emplace_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    }
    const engine::CommandLine line = engine::CommandLine::parse(arguments);
    check(line.ok() == line.errors().empty());
    for (const std::string& message : line.errors()) {
        check(!message.empty() && isSafeForATerminal(message));
    }
    for (const std::string& argument : arguments) {
        // Checked for each argument, including those that caused no error message.
        check(isSafeForATerminal(engine::CommandLine::shown(argument)));
    }
    return 0;
}
