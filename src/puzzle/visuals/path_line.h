// The line between the blocks of a pair: a flash for a match, and on guide stages a red one that stays for a failure.
#pragma once

#include <vector>

#include "puzzle/ingame_mono_base.h"

namespace mivo {

class Canvas;
class InGamePairBlock;
class Polyline;

/// OverPath is a path with too many turns; its segments are numbered.
MIVO_ENUM(E_Matched_Type, Matched, NoPath, OverPath);

/// One drawn path, which returns to its pool by itself.
class InGameConnectedLine : public InGameMonoBase {
public:
    void Describe(Fields& fields) override;

    /// `onComplete` runs when the line goes: at once between neighbours, where there is no room for one.
    void InitLine(std::vector<Vec2> path, Callback onComplete, E_Matched_Type matchedType);
    /// Ends the display of a failure, if this is one.
    void RemoveLine();

private:
    Routine _Line_Animation_Co();
    void LeaveGlow() const;
    void ShowFailure(const Canvas& lineCanvas, E_Matched_Type matchedType);
    void Finish();

    Ref<Polyline> _vecLine;
    Color _failedColor;
    /// The shared marks, while this line has them on show.
    Ref<Canvas> _mismatchCanvas;
    Callback _onComplete;
};

class InGameWayPointLine : public InGameMonoBase {
public:
    /// `que_wayPoints` are the corners, in the world. With no line to be had, `onComplete` runs at once.
    void DrawLine(const InGamePairBlock& pair_block, const std::vector<Vec2>& que_wayPoints, Vec2 floorLocalPosition,
                  Callback onComplete, E_Matched_Type matchedType);
    void RemoveLine();

private:
    Ref<InGameConnectedLine> _inGameConnectedLine;
};

}  // namespace mivo
