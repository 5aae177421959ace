#include "Assets/Scripts/CUtility/Mml/CMml2HashReader.h"

#include <cstring>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"
#include "Assets/Scripts/CUtility/Log/CLog.h"
#include "Assets/Scripts/CUtility/Mml/CMmlText.h"

namespace Assets::Scripts::CUtility::Mml {

using Lang::CConvert;
using Lang::CValue;

namespace {

// One pass over the text. The text is read as if its line breaks were deleted first (every CR LF,
// then every LF) and then split at "<;>" into pieces and each piece at "<:>" into parts, empty
// ones dropped. Both delimiters are matched left to right through line breaks; parts that hold no
// line break are taken straight from the text.
class Scanner {
public:
    Scanner(std::string_view pText, CMml2HashReader::HashMap& pMap) : mText(pText), mMap(pMap) {
        const void* found = std::memchr(mText.data(), '\n', mText.size());
        mNextLineFeed = found == nullptr
                            ? mText.size()
                            : static_cast<std::size_t>(static_cast<const char*>(found) - mText.data());
    }

    void run() {
        std::size_t partStart = 0;
        std::size_t at = 0;
        while (at < mText.size()) {
            const void* found = std::memchr(mText.data() + at, '<', mText.size() - at);
            if (found == nullptr) {
                break;
            }
            const auto lt = static_cast<std::size_t>(static_cast<const char*>(found) - mText.data());
            std::size_t after = 0;
            const char kind = delimiterAt(lt, after);
            if (kind == 0) {
                at = lt + 1;
                continue;
            }
            addPart(partStart, lt);
            if (kind == ';') {
                finishPiece();
            }
            partStart = after;
            at = after;
        }
        addPart(partStart, mText.size());
        finishPiece();
    }

private:
    // The first index from pIndex on that the line-break rule keeps.
    std::size_t nextKept(std::size_t pIndex) const {
        while (pIndex < mText.size() && CMmlText::isLineBreakAt(mText, pIndex)) {
            ++pIndex;
        }
        return pIndex;
    }

    // The index of the first LF at or after pIndex (the text's size when there is none). Parts
    // come in text order, so each LF is searched for once.
    std::size_t nextLineFeed(std::size_t pIndex) {
        if (mNextLineFeed < pIndex) {
            const void* found = std::memchr(mText.data() + pIndex, '\n', mText.size() - pIndex);
            mNextLineFeed = found == nullptr
                                ? mText.size()
                                : static_cast<std::size_t>(static_cast<const char*>(found) - mText.data());
        }
        return mNextLineFeed;
    }

    // At a '<': ':' or ';' when "<:>" or "<;>" starts there (pAfter: the index after its '>').
    char delimiterAt(std::size_t pLt, std::size_t& pAfter) const {
        const std::size_t middle = nextKept(pLt + 1);
        if (middle >= mText.size() || (mText[middle] != ':' && mText[middle] != ';')) {
            return 0;
        }
        const std::size_t close = nextKept(middle + 1);
        if (close >= mText.size() || mText[close] != '>') {
            return 0;
        }
        pAfter = close + 1;
        return mText[middle];
    }

    void addPart(std::size_t pBegin, std::size_t pEnd) {
        // A key usually starts after the line end of the entry before.
        while (pBegin < pEnd && CMmlText::isLineBreakAt(mText, pBegin)) {
            ++pBegin;
        }
        if (pEnd <= pBegin) {
            return;  // nothing but line breaks: an empty part
        }
        // From here the part holds at least the character at pBegin.
        if (mPartCount < 2) {
            Part& part = mParts[mPartCount];
            if (nextLineFeed(pBegin) < pEnd) {
                part.joined = CMmlText::removeLineBreaks(mText.substr(pBegin, pEnd - pBegin));
                part.view = part.joined;
            } else {
                part.view = mText.substr(pBegin, pEnd - pBegin);
            }
        }
        ++mPartCount;
    }

    void finishPiece() {
        switch (mPartCount) {
            case 0:
                break;
            case 1:
                put(mParts[0].view, std::string_view());
                break;
            case 2:
                put(mParts[0].view, mParts[1].view);
                break;
            default:
                Log::CLog::e("splits.length > 2");
                break;
        }
        mPartCount = 0;
    }

    void put(std::string_view pKey, std::string_view pValue) {
        const auto [it, isNew] = mMap.try_emplace(std::pmr::string(pKey, mMap.get_allocator()), pValue);
        if (!isNew) {
            it->second.assign(pValue);
        }
    }

    struct Part {
        std::string_view view;
        std::string joined;  // the part with its line breaks deleted, when it had any
    };

    std::string_view mText;
    CMml2HashReader::HashMap& mMap;
    Part mParts[2];
    int mPartCount = 0;
    std::size_t mNextLineFeed = 0;
};

}  // namespace

// The arena starts at about what a text of that size needs (its bytes and one node per short
// entry) and grows as it must.
CMml2HashReader::Table::Table(std::size_t pTextSize) : arena(pTextSize * 2 + 256), map(&arena) {
    map.reserve(pTextSize / 32);
}

CMml2HashReader::CMml2HashReader(std::optional<std::string_view> pMml2_String) {
    loadFromString(pMml2_String);
}

void CMml2HashReader::loadFromString(std::optional<std::string_view> pMml2_String) {
    mHashMap.reset();
    mHashMap = std::make_unique<Table>(pMml2_String ? pMml2_String->size() : 0);
    if (!pMml2_String) {
        Log::CLog::e("CMml2HashReader.loadFromString: Value cannot be null. (Parameter 'pMml2_String')");
        return;
    }
    // An empty view may have no data at all, which the scanner's memory searches must not see.
    if (!pMml2_String->empty()) {
        Scanner(*pMml2_String, mHashMap->map).run();
    }
}

const std::pmr::string* CMml2HashReader::find(std::string_view pKey) const {
    const auto it = mHashMap->map.find(pKey);
    return it == mHashMap->map.end() ? nullptr : &it->second;
}

bool CMml2HashReader::containsKey(std::string_view pKey) const {
    return find(pKey) != nullptr;
}

std::optional<std::string> CMml2HashReader::getValue(std::string_view pKey) const {
    const std::pmr::string* value = find(pKey);
    return value == nullptr ? std::nullopt : std::optional<std::string>(std::string_view(*value));
}

namespace {
CValue valueOf(const std::pmr::string* pValue) {
    return pValue == nullptr ? CValue() : CValue(std::string_view(*pValue));
}
}  // namespace

std::int32_t CMml2HashReader::getInt(std::string_view pKey) const {
    return CConvert::toInt(valueOf(find(pKey)));
}

std::int16_t CMml2HashReader::getShort(std::string_view pKey) const {
    return CConvert::toShort(valueOf(find(pKey)));
}

std::int8_t CMml2HashReader::getSByte(std::string_view pKey) const {
    return CConvert::toSByte(valueOf(find(pKey)));
}

std::uint8_t CMml2HashReader::getByte(std::string_view pKey) const {
    return CConvert::toByte(valueOf(find(pKey)));
}

std::int64_t CMml2HashReader::getLong(std::string_view pKey) const {
    return CConvert::toLong(valueOf(find(pKey)));
}

bool CMml2HashReader::getBool(std::string_view pKey) const {
    const std::pmr::string* value = find(pKey);
    return value != nullptr && CConvert::stringToBool(std::string_view(*value));
}

float CMml2HashReader::getFloat(std::string_view pKey) const {
    return CConvert::toFloat(valueOf(find(pKey)));
}

std::optional<std::string> CMml2HashReader::getString(std::string_view pKey) const {
    return getValue(pKey);
}

double CMml2HashReader::getDouble(std::string_view pKey) const {
    return CConvert::toDouble(valueOf(find(pKey)));
}

Lang::CDateTime CMml2HashReader::getDate(std::string_view pKey) const {
    const std::pmr::string* value = find(pKey);
    return value == nullptr ? Lang::CDateTime() : CConvert::stringToDate(std::string_view(*value));
}

}  // namespace Assets::Scripts::CUtility::Mml
