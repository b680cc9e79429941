// The table rows that code knows by number. The packer sees to it that the sheets have them.
#pragma once

namespace mivo::block_keys {

constexpr int Blank = 0;
constexpr int DealtFace = 1;  ///< The board replaces it by a face from the phase's list.
constexpr int Question = 1001;
constexpr int Blink = 2001;
constexpr int FirstKey = 5001;  ///< Each key opens the lock at the same offset from FirstLock.
constexpr int FirstLock = 5101;
constexpr int KeyColours = 3;
constexpr int FirstNumber = 5301;
constexpr int Numbers = 9;
constexpr int VirorBase = 6600;  ///< A viror's key is this plus the hits it still needs.
constexpr int MostVirorHits = 4;
constexpr int Passable = 6605;  ///< Holds its cell, yet paths cross it.
constexpr int Invisible = 9002;

}  // namespace mivo::block_keys

namespace mivo::item_keys {

constexpr int PaidCoin = 1;
constexpr int FreeCoin = 2;
constexpr int Stamina = 3;

}  // namespace mivo::item_keys
