#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

class Renderer;

// The visibility pass's index of the renderers that stay in place: each sits in the cell of its
// world box's centre, and a query gives every renderer whose centre may lie in a box. A box kept
// here reaches at most reach() from its centre along any axis, so a query grown by that much finds
// every box that meets the queried one.
class RenderGrid {
public:
    static constexpr float kCellSize = 8.0f;
    // A box reaching further (the sum of its extents) stays out of the grid.
    static constexpr float kMaxReach = 32.0f;

    // Keeps the renderer at its box; false (nothing kept) for a box that is not finite, lies too
    // far out or reaches further than kMaxReach. The renderer must not be in the grid.
    bool insert(Renderer& renderer, const Bounds& box);
    void remove(Renderer& renderer);
    static bool contains(const Renderer& renderer);

    // The largest reach of the boxes inserted since the grid was last empty.
    float reach() const { return mReach; }
    std::size_t size() const { return mSize; }

    // A renderer kept here with the world box it was kept at (it leaves the grid when that changes).
    struct Slot {
        Renderer* renderer;
        Bounds box;
    };

    // Appends every renderer whose centre may lie in the box from min to max; every renderer when
    // the box is not finite. The slots stay valid until the grid next changes.
    void collect(const Vector3& min, const Vector3& max, std::vector<const Slot*>& out) const;

private:
    using Cell = std::vector<Slot>;

    static bool cellOf(const Vector3& point, std::int64_t (&cell)[3]);
    static std::uint64_t key(const std::int64_t (&cell)[3]);
    // A bit per hash of a cell's key, set for every cell in use (and for some no longer in use
    // until the bits are made again): a clear bit spares a query the look-up of an empty cell.
    static std::size_t filterBit(std::uint64_t key);
    bool mayBeUsed(std::uint64_t key) const {
        const std::size_t bit = filterBit(key);
        return ((mFilter[bit / 64] >> (bit % 64)) & 1u) != 0;
    }
    void markUsed(std::uint64_t key) {
        const std::size_t bit = filterBit(key);
        mFilter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    void cellErased();

    static constexpr int kFilterBits = 16;

    std::unordered_map<std::uint64_t, Cell> mCells;
    std::vector<std::uint64_t> mFilter = std::vector<std::uint64_t>((std::size_t{1} << kFilterBits) / 64, 0);
    // Cells erased since the bits were made.
    std::size_t mErasedCells = 0;
    // The range of cells used since the grid was last empty, on each axis.
    std::int64_t mUsedLow[3] = {0, 0, 0};
    std::int64_t mUsedHigh[3] = {-1, -1, -1};
    std::size_t mSize = 0;
    float mReach = 0.0f;
};

}  // namespace engine
