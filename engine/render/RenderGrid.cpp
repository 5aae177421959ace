/*
 * Sorts renderers into cubic cells by the centre of their box, so that collect can gather
 * candidates near a region without walking them all. Each renderer sits in one cell and remembers
 * its key and index there, which lets remove find its slot without a search. Around the cell map,
 * insert keeps a bit filter, the range of used cells and the largest reach. These may be wider
 * than the present contents but not narrower, since removal does not shrink them at once.
 */
#include "engine/render/RenderGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Cell coordinates take 21 bits each in a key.
constexpr int kKeyBits = 21;
constexpr std::uint64_t kKeyMask = (std::uint64_t{1} << kKeyBits) - 1;
constexpr std::int64_t kCellLimit = (std::int64_t{1} << (kKeyBits - 1)) - 1;

std::int64_t coordinateOf(std::uint64_t key, int axis) {
    // Undoes the masking in key: -1 is stored as 2097151, which is above the limit, and 2097152 is
    // taken off again.
    const auto bits = static_cast<std::int64_t>((key >> (kKeyBits * axis)) & kKeyMask);
    return bits > kCellLimit ? bits - (std::int64_t{1} << kKeyBits) : bits;
}

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool RenderGrid::cellOf(const Vector3& point, std::int64_t (&cell)[3]) {
    const float coords[3] = {point.x, point.y, point.z};
    for (int i = 0; i < 3; ++i) {
        // floor, not truncation, puts points just below zero in cell -1 instead of sharing cell 0.
        const double c = std::floor(static_cast<double>(coords[i]) / kCellSize);
        // Tested before the cast, as a double outside the integer's range must not be converted;
        // NaN fails too. On failure cell may be partly filled.
        if (!(c >= static_cast<double>(-kCellLimit) && c <= static_cast<double>(kCellLimit))) {
            return false;
        }
        cell[i] = static_cast<std::int64_t>(c);
    }
    return true;
}

std::uint64_t RenderGrid::key(const std::int64_t (&cell)[3]) {
    return (static_cast<std::uint64_t>(cell[0]) & kKeyMask) |
           ((static_cast<std::uint64_t>(cell[1]) & kKeyMask) << kKeyBits) |
           ((static_cast<std::uint64_t>(cell[2]) & kKeyMask) << (2 * kKeyBits));
}

std::size_t RenderGrid::filterBit(std::uint64_t key) {
    // The multiplication mixes the key into its top bits, and the shift keeps kFilterBits of them.
    // Different cells can share a bit.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kFilterBits));
}

void RenderGrid::cellErased() {
    // Once as many cells went as are in use, the bits are made again from those in use.
    if (++mErasedCells <= mCells.size() + 64) {
        return;
    }
    std::fill(mFilter.begin(), mFilter.end(), 0);
    for (const auto& [k, list] : mCells) {
        markUsed(k);
    }
    mErasedCells = 0;
}

bool RenderGrid::insert(Renderer& renderer, const Bounds& box) {
    const float reach = box.extents.x + box.extents.y + box.extents.z;
    std::int64_t cell[3];
    // Refusal comes before any change, leaving grid and renderer as they were. A renderer already
    // held must be removed first, since its key and index are overwritten below.
    if (!finite(box.extents) || !(reach <= kMaxReach) || !cellOf(box.center, cell)) {
        return false;
    }
    const std::uint64_t k = key(cell);
    Cell& list = mCells[k];
    if (list.empty()) {
        markUsed(k);
    }
    renderer.mGridKey = k;
    renderer.mGridIndex = list.size();
    renderer.mInGrid = true;
    list.push_back({&renderer, box});
    for (int i = 0; i < 3; ++i) {
        // An empty grid restarts the range at this cell, dropping what earlier contents left.
        mUsedLow[i] = mSize == 0 ? cell[i] : std::min(mUsedLow[i], cell[i]);
        mUsedHigh[i] = mSize == 0 ? cell[i] : std::max(mUsedHigh[i], cell[i]);
    }
    ++mSize;
    if (reach > mReach) {
        mReach = reach;
    }
    return true;
}

void RenderGrid::remove(Renderer& renderer) {
    if (!renderer.mInGrid) {
        return;
    }
    renderer.mInGrid = false;
    const auto it = mCells.find(renderer.mGridKey);
    if (it == mCells.end()) {
        return;
    }
    Cell& list = it->second;
    const std::size_t index = renderer.mGridIndex;
    // The last slot fills the gap, so order is not kept. Removing A from A, B, C moves C to index
    // 0, and C's stored index must follow.
    if (index + 1 != list.size()) {
        list[index] = list.back();
        list[index].renderer->mGridIndex = index;
    }
    list.pop_back();
    if (list.empty()) {
        mCells.erase(it);
        cellErased();
    }
    if (--mSize == 0) {
        mReach = 0.0f;
    }
}

bool RenderGrid::contains(const Renderer& renderer) {
    return renderer.mInGrid;
}

// Goes by centre cells alone: a box reaching in from outside is found only if the caller widens
// min and max. The pointers in out hold only until the next insert or remove.
void RenderGrid::collect(const Vector3& min, const Vector3& max, std::vector<const Slot*>& out) const {
    const auto take = [&out](const Cell& list) {
        for (const Slot& slot : list) {
            out.push_back(&slot);
        }
    };
    if (mSize == 0) {
        return;
    }
    std::int64_t lo[3];
    std::int64_t hi[3];
    if (!cellOf(min, lo) || !cellOf(max, hi)) {
        if (finite(min) && finite(max)) {
            // Beyond the cells' range: every cell, each checked against the box.
            lo[0] = lo[1] = lo[2] = -kCellLimit;
            hi[0] = hi[1] = hi[2] = kCellLimit;
        } else {
            // A NaN or infinite corner bounds nothing, so every slot is handed out.
            for (const auto& [k, list] : mCells) {
                take(list);
            }
            return;
        }
    }
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::max(lo[i], mUsedLow[i]);
        hi[i] = std::min(hi[i], mUsedHigh[i]);
        // The region misses the used cells, or min lies above max.
        if (lo[i] > hi[i]) {
            return;
        }
    }
    const double span = static_cast<double>(hi[0] - lo[0] + 1) * static_cast<double>(hi[1] - lo[1] + 1) *
                        static_cast<double>(hi[2] - lo[2] + 1);
    // A region of 10 x 10 x 10 cells with 200 in use costs 200 checks here instead of 1000 probes
    // below.
    if (span > static_cast<double>(mCells.size())) {
        // Fewer cells in use than in the box: walk those in use.
        for (const auto& [k, list] : mCells) {
            bool inside = true;
            for (int i = 0; i < 3 && inside; ++i) {
                const std::int64_t v = coordinateOf(k, i);
                inside = v >= lo[i] && v <= hi[i];
            }
            if (inside) {
                take(list);
            }
        }
        return;
    }
    for (std::int64_t x = lo[0]; x <= hi[0]; ++x) {
        for (std::int64_t y = lo[1]; y <= hi[1]; ++y) {
            for (std::int64_t z = lo[2]; z <= hi[2]; ++z) {
                const std::int64_t c[3] = {x, y, z};
                const std::uint64_t k = key(c);
                if (!mayBeUsed(k)) {
                    continue;
                }
                const auto it = mCells.find(k);
                if (it != mCells.end()) {
                    take(it->second);
                }
            }
        }
    }
}

}  // namespace engine
