// Date texts of any shape; a date that is read must read back from its own full text form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"

using Assets::Scripts::CUtility::Lang::CConvert;
using Assets::Scripts::CUtility::Lang::CDateTime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CDateTime date = CConvert::stringToDate(text);
    if (date.ticks() != 0) {
        const std::string full = CConvert::toDateTimeMsString(date);
        if (CConvert::stringToDate(full).ticks() != date.ticks()) {
            __builtin_trap();
        }
    }
    return 0;
}
