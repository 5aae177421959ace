#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Assets::Scripts::CUtility::Mml {
class CMml2HashReader;
}

namespace Assets::Scripts::UUtility::IO {

// A translation table: an Mml key-value text resource whose keys are the authored texts and whose
// values are their translations. The table is never null: before the first load, and after a load
// that fails, it is empty and every look-up misses, so the authored texts stay.
class ULocalization {
public:
    ULocalization();

    // Loads the text resource at the path (Resources::loadText) into a new table, replacing the
    // previous one. A resource that is missing, is not UTF-8 text or holds no entry leaves an empty
    // table and writes one error line; false then.
    bool loadFromResourcesMml2(std::string_view pFilePathUnderResources);

    bool checkIsContainsKey(std::string_view pKey) const;
    // The value under the key; the empty text when the key is missing.
    std::string getValue(std::string_view pKey) const;

    // The loaded table; shared by copies, replaced whole by each load.
    std::shared_ptr<const CUtility::Mml::CMml2HashReader> mCMml2HashReader;
};

}  // namespace Assets::Scripts::UUtility::IO
