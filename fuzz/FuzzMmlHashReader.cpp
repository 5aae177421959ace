// The key-value reader on any bytes: it must agree with the plain replace-then-split reading, and
// what it read must survive a write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashWriter.h"
#include "tests/CUtility/Mml/PlainMmlReader.h"

using Assets::Scripts::CUtility::Mml::CMml2HashReader;
using Assets::Scripts::CUtility::Mml::CMml2HashWriter;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t pSize) {
    const std::string_view text(reinterpret_cast<const char*>(pData), pSize);
    const CMml2HashReader reader(text);
    // Copying into an ordered map allows a direct comparison with the plain reader's map, and
    // makes the writer below receive its keys in sorted order, whatever order the reader holds
    // them in.
    const std::map<std::string, std::string> read(reader.getHashMap().begin(), reader.getHashMap().end());
    if (read != PlainMmlReader::read(text).map) {
        std::abort();
    }

    CMml2HashWriter writer;
    for (const auto& [key, value] : read) {
        writer.addKeyValue(key, value);
    }
    // Contents are compared, not texts, so the written form may differ from the input as long as
    // it reads back to the same keys and values.
    const CMml2HashReader again(writer.getMml2String());
    if (std::map<std::string, std::string>(again.getHashMap().begin(), again.getHashMap().end()) != read) {
        std::abort();
    }

    // begin() may be dereferenced only on a non-empty map. The smallest key is certain to be in
    // the reader, so the typed getters work on a value that was read, often not a number or date;
    // their results are dropped.
    if (!read.empty()) {
        const std::string& key = read.begin()->first;
        static_cast<void>(reader.getInt(key));
        static_cast<void>(reader.getLong(key));
        static_cast<void>(reader.getByte(key));
        static_cast<void>(reader.getDouble(key));
        static_cast<void>(reader.getBool(key));
        static_cast<void>(reader.getDate(key));
    }
    return 0;
}
