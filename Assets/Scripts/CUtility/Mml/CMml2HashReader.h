#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Assets/Scripts/CUtility/Lang/CDateTime.h"

namespace Assets::Scripts::CUtility::Mml {

// Reads an Mml key-value text ("key<:>value<;>" entries; line breaks carry no meaning) into a map
// and converts its values on demand. Malformed pieces are skipped with a line on the error stream.
class CMml2HashReader {
public:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view pKey) const noexcept {
            return std::hash<std::string_view>{}(pKey);
        }
    };
    // Keys, values and the map's nodes live in one arena per load: reading allocates almost
    // nothing by itself, and the whole map goes at once.
    using HashMap = std::pmr::unordered_map<std::pmr::string, std::pmr::string, KeyHash, std::equal_to<>>;

    // Loads the text (see loadFromString).
    explicit CMml2HashReader(std::optional<std::string_view> pMml2_String);
    virtual ~CMml2HashReader() = default;

    // Empties the map, then fills it from the text; a later entry of a key wins. No text at all
    // writes an error line and leaves the map empty.
    void loadFromString(std::optional<std::string_view> pMml2_String);

    virtual bool containsKey(std::string_view pKey) const;
    // The value of the key; no result when the key is not in the map.
    virtual std::optional<std::string> getValue(std::string_view pKey) const;
    // The typed getters convert the value with CConvert: a missing key gives 0 (false, the zero
    // date), a value that does not convert gives the same with an error line (bool and date: none).
    virtual std::int32_t getInt(std::string_view pKey) const;
    virtual std::int16_t getShort(std::string_view pKey) const;
    virtual std::int8_t getSByte(std::string_view pKey) const;
    virtual std::uint8_t getByte(std::string_view pKey) const;
    virtual std::int64_t getLong(std::string_view pKey) const;
    virtual bool getBool(std::string_view pKey) const;
    virtual float getFloat(std::string_view pKey) const;
    // The same as getValue.
    virtual std::optional<std::string> getString(std::string_view pKey) const;
    virtual double getDouble(std::string_view pKey) const;
    virtual Lang::CDateTime getDate(std::string_view pKey) const;

    const HashMap& getHashMap() const { return mHashMap->map; }

protected:
    // The map and the memory it lives in, replaced whole by each load.
    struct Table {
        explicit Table(std::size_t pTextSize);
        std::pmr::monotonic_buffer_resource arena;
        HashMap map;
    };

    // Null when the key is not in the map.
    const std::pmr::string* find(std::string_view pKey) const;

    std::unique_ptr<Table> mHashMap;
};

}  // namespace Assets::Scripts::CUtility::Mml
