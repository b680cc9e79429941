// Places on a board, and sets and tables of them. Column 0 is at the left and row 0 at the top.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "data/tables/map_info.h"

namespace mivo {

struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    bool operator==(const Cell&) const = default;
};

namespace steps {
constexpr Cell Left{-1, 0};
constexpr Cell Right{1, 0};
constexpr Cell Up{0, -1};
constexpr Cell Down{0, 1};
}  // namespace steps

/// One bit for each cell of the largest board.
struct CellSet {
    static constexpr int Width = msDataInfoMapInfo::MaxBoardWidth;
    static constexpr int Height = msDataInfoMapInfo::MaxBoardHeight;
    static_assert(Width < 16, "a row and the bit beyond it must fit its word");

    /// False for any cell off the largest board.
    bool Has(Cell cell) const {
        return cell.x >= 0 && cell.x < Width && cell.y >= 0 && cell.y < Height && (rows[cell.y] >> cell.x & 1);
    }
    void Add(Cell cell) { rows[cell.y] |= 1 << cell.x; }
    void Remove(Cell cell) { rows[cell.y] &= ~(1 << cell.x); }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (int y = 0; y < Height; ++y) {
            for (unsigned row = rows[y]; row != 0; row &= row - 1) visit(Cell{std::countr_zero(row), y});
        }
    }

    std::array<std::uint16_t, Height> rows{};
};

/// A value for each cell. It iterates row by row from the top.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& value = {}) : _width(width), _height(height), _cells(width * height, value) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height; }
    T& operator[](Cell cell) { return _cells[cell.y * _width + cell.x]; }
    const T& operator[](Cell cell) const { return _cells[cell.y * _width + cell.x]; }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    template <class Test>
    CellSet Where(Test test) const {
        CellSet found;
        for (Cell cell; cell.y < _height; ++cell.y) {
            for (cell.x = 0; cell.x < _width; ++cell.x) {
                if (test((*this)[cell])) found.Add(cell);
            }
        }
        return found;
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<T> _cells;
};

}  // namespace mivo
