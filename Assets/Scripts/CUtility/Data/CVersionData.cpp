/*
 * Builds a three-part version from a text or an int and orders versions part by part. Both
 * constructors set the parts first and then call updateNameAndInt, which derives the name and the
 * int from them. That happens only during construction, so a later change to a part does not reach
 * the derived values.
 */
#include "Assets/Scripts/CUtility/Data/CVersionData.h"

#include <vector>

#include "Assets/Scripts/CUtility/Lang/CConvert.h"

namespace Assets::Scripts::CUtility::Data {

namespace {

// The pieces between the dots, empty pieces kept.
std::vector<std::string_view> splitAtDots(std::string_view pText) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // There is one more piece than there are dots: "1..2" gives "1", "" and "2", and an empty text
    // gives one empty piece.
    while (true) {
        const std::size_t dot = pText.find('.', start);
        if (dot == std::string_view::npos) {
            pieces.push_back(pText.substr(start));
            return pieces;
        }
        pieces.push_back(pText.substr(start, dot - start));
        start = dot + 1;
    }
}

std::int32_t pieceToInt(std::string_view pPiece) {
    return Lang::CConvert::toInt(Lang::CValue(pPiece), 0);
}

}  // namespace

CVersionData::CVersionData(std::optional<std::string_view> pVersionName) {
    if (pVersionName) {
        const auto pieces = splitAtDots(*pVersionName);
        if (pieces.size() >= 1 && pieces.size() <= 3) {
            mMainSerialNo = pieceToInt(pieces[0]);
            if (pieces.size() >= 2) {
                mSecondSerialNo = pieceToInt(pieces[1]);
            }
            if (pieces.size() == 3) {
                mThirdSerialNo = pieceToInt(pieces[2]);
            }
        }
    }
    updateNameAndInt();
}

CVersionData::CVersionData(std::int32_t pAVersionInt) {
    mMainSerialNo = pAVersionInt / 100;
    // Only the main part can pass 9 here: 1234 becomes 12, 3 and 4.
    mSecondSerialNo = pAVersionInt % 100 / 10;
    mThirdSerialNo = pAVersionInt % 10;
    updateNameAndInt();
    mIntValue = pAVersionInt;
}

bool CVersionData::isGreatOrEqual(const CVersionData& pAVersion) const {
    // The parts decide, not mIntValue, which can be the same for different versions: 1.10.0 and
    // 2.0.0 both give 200.
    if (mMainSerialNo != pAVersion.mMainSerialNo) {
        return mMainSerialNo > pAVersion.mMainSerialNo;
    }
    if (mSecondSerialNo != pAVersion.mSecondSerialNo) {
        return mSecondSerialNo > pAVersion.mSecondSerialNo;
    }
    return mThirdSerialNo >= pAVersion.mThirdSerialNo;
}

void CVersionData::updateNameAndInt() {
    mVersionName = std::to_string(mMainSerialNo) + "." + std::to_string(mSecondSerialNo) + "." +
                   std::to_string(mThirdSerialNo);
    // 32-bit arithmetic that wraps instead of overflowing for huge parts.
    const auto wide = static_cast<std::int64_t>(mMainSerialNo) * 100 +
                      static_cast<std::int64_t>(mSecondSerialNo) * 10 + mThirdSerialNo;
    // Going through unsigned keeps the low 32 bits; the 64-bit sum itself cannot overflow with
    // three 32-bit parts.
    mIntValue = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

}  // namespace Assets::Scripts::CUtility::Data
