// Boards drawn as text, for the rules: "." is open, "#" a rock, a letter a face and a digit a numbered block.
#pragma once

#include <algorithm>
#include <map>
#include <string_view>

#include "base/random.h"
#include "puzzle/rules/block_info.h"

namespace mivo {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

class BoardPicture {
public:
    explicit BoardPicture(const std::vector<std::string>& rows) {
        for (Cell cell; cell.y < std::ssize(rows); ++cell.y) {
            size = {std::max<int>(size.x, std::ssize(rows[cell.y])), cell.y + 1};
            for (cell.x = 0; cell.x < std::ssize(rows[cell.y]); ++cell.x) {
                const char sign = rows[cell.y][cell.x];
                (sign == '.' ? open : filled).Add(cell);
                if (sign != '.' && sign != '#') blocks.push_back({cell.x, cell.y, &KindOf(sign)});
            }
        }
    }

    /// Of any size up to the largest, and from nearly empty to nearly full.
    static std::vector<std::string> RandomRows(Random& random, std::string_view signs) {
        std::vector rows(random.Range(1, CellSet::Height + 1), std::string(random.Range(1, CellSet::Width + 1), '.'));
        const float fullness = random.Range(0.1f, 0.95f);
        for (std::string& row : rows) {
            for (char& sign : row) sign = random.Value() < fullness ? random.Pick(signs) : '.';
        }
        return rows;
    }

    /// Columns and rows.
    Cell size;
    CellSet open;
    CellSet filled;
    std::vector<BlockInfo> blocks;

private:
    const msDataInfoBlockInfo& KindOf(char sign) {
        msDataInfoBlockInfo& kind = _kinds[sign];
        const bool isNumber = sign >= '1' && sign <= '9';
        kind.Key = static_cast<unsigned char>(sign);
        kind.MatchGroup = isNumber ? '0' : static_cast<unsigned char>(sign);
        kind.Order = isNumber ? sign - '0' : 0;
        kind.BlockType = isNumber ? E_Block_Type::Number : E_Block_Type::Normal;
        kind.IsClearable = true;
        return kind;
    }

    std::map<char, msDataInfoBlockInfo> _kinds;
};

}  // namespace mivo
