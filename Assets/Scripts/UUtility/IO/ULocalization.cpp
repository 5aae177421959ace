/*
 * Loads a key-value text resource into a read-only table and answers look-ups from it. A load
 * checks presence, readability, encoding and content in turn, and the first check to fail supplies
 * the reason in the error line. The look-ups use the table pointer without a null test, relying on
 * the constructor and both outcomes of a load to set it.
 */
#include "Assets/Scripts/UUtility/IO/ULocalization.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "Assets/Scripts/CUtility/Math/CUtf8Util.h"
#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace Assets::Scripts::UUtility::IO {

namespace {

using CUtility::Mml::CMml2HashReader;

// Used in place of a null pointer, so look-ups run the same code whether or not a load worked.
std::shared_ptr<const CMml2HashReader> emptyTable() {
    return std::make_shared<const CMml2HashReader>(std::string_view());
}

// The resource's text, or none with the reason.
std::optional<std::string> readResource(std::string_view pPath, std::string& pReason) {
    const std::optional<std::filesystem::path> file = engine::Resources::resolve(pPath, ".txt");
    std::error_code ec;
    // Checked before loading to tell a missing resource from an unreadable one; the error code
    // form returns false instead of throwing.
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        pReason = "it is not among the resources";
        return std::nullopt;
    }
    std::optional<std::string> text = engine::Resources::loadText(pPath);
    if (!text) {
        pReason = "it cannot be read";
    }
    return text;
}

}  // namespace

ULocalization::ULocalization() : mCMml2HashReader(emptyTable()) {}

bool ULocalization::loadFromResourcesMml2(std::string_view pFilePathUnderResources) {
    std::string reason;
    std::optional<std::string> text = readResource(pFilePathUnderResources, reason);
    // Runs before parsing, so the reader is not given malformed bytes; resetting the text skips
    // the parsing below.
    if (text && !CUtility::Math::CUtf8Util::isValidUtf8(*text)) {
        reason = "it is not UTF-8 text";
        text.reset();
    }
    std::shared_ptr<const CMml2HashReader> table;
    if (text) {
        table = std::make_shared<const CMml2HashReader>(std::string_view(*text));
        if (table->getHashMap().empty()) {
            reason = "it holds no entry";
            table.reset();
        }
    }
    if (!table) {
        engine::Debug::logError("[ULocalization] The language file \"" +
                                std::string(pFilePathUnderResources) + "\" is not used: " + reason +
                                "; the texts stay as authored.");
        // A failed load drops the earlier table as well, so translations of a previous language do
        // not linger.
        mCMml2HashReader = emptyTable();
        return false;
    }
    // The pointer is replaced, not the table's content, so copies of this object keep the table
    // they had.
    mCMml2HashReader = std::move(table);
    return true;
}

bool ULocalization::checkIsContainsKey(std::string_view pKey) const {
    return mCMml2HashReader->containsKey(pKey);
}

std::string ULocalization::getValue(std::string_view pKey) const {
    // An empty result may mean a missing key; checkIsContainsKey tells for certain.
    return mCMml2HashReader->getValue(pKey).value_or(std::string());
}

}  // namespace Assets::Scripts::UUtility::IO
