#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/physics/Shape.h"

namespace morvane {

// Tells, in four look-ups, which of up to 64 shapes may touch another. It never misses one that does.
class Sieve {
public:
    static constexpr std::size_t kMostShapes = 64;

    // The columns and rows of a grid that a shape reaches into. The outermost ones have no end.
    struct Cells {
        explicit Cells(const Shape& shape) {
            const Vec2 extent = shape.Extent();
            for (const int axis : {0, 1}) {
                low[axis] = CellOf(shape.centre[axis] - extent[axis]);
                high[axis] = CellOf(shape.centre[axis] + extent[axis]);
            }
        }

        std::array<std::uint8_t, 2> low{};
        std::array<std::uint8_t, 2> high{};
    };

    explicit Sieve(std::span<const Cells> shapes) {
        for (const int axis : {0, 1}) {
            for (std::uint64_t bit = 1; const Cells& cells : shapes) {
                begunBy_[axis][cells.low[axis]] |= bit;
                lastingTo_[axis][cells.high[axis]] |= bit;
                bit <<= 1;
            }
            for (int cell = 1; cell < kCells; ++cell) {
                begunBy_[axis][cell] |= begunBy_[axis][cell - 1];
                lastingTo_[axis][kCells - 1 - cell] |= lastingTo_[axis][kCells - cell];
            }
        }
    }

    // A bit for each shape that shares a cell with this one.
    std::uint64_t Near(Cells cells) const {
        return begunBy_[0][cells.high[0]] & lastingTo_[0][cells.low[0]] & begunBy_[1][cells.high[1]] &
               lastingTo_[1][cells.low[1]];
    }

private:
    static constexpr int kCells = 64;
    static constexpr float kCellsInAUnit = 8.0f;

    static std::uint8_t CellOf(float coordinate) {
        // In this order, a coordinate that is not a number falls into the first cell.
        const float cell = std::max(0.0f, coordinate * kCellsInAUnit + kCells / 2.0f);
        return static_cast<std::uint8_t>(std::min(cell, kCells - 1.0f));
    }

    std::array<std::array<std::uint64_t, kCells>, 2> begunBy_{};
    std::array<std::array<std::uint64_t, kCells>, 2> lastingTo_{};
};

}  // namespace morvane
