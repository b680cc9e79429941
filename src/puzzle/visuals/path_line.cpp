/*
 * Draws the path between two blocks and reports when it is gone. DrawLine ends an earlier failure,
 * takes a line from the pool and hands it the corners with the blocks' positions at either end.
 * InitLine then goes one of three ways: it finishes at once, flashes and finishes by timer, or
 * shows the failure marks and stays until RemoveLine. All three end in Finish, which runs the
 * callback and gives the line back.
 */
#include "puzzle/visuals/path_line.h"

#include "engine/animation/polyline.h"
#include "engine/widgets/canvas.h"
#include "puzzle/blocks/pair_block.h"
#include "puzzle/visuals/instances.h"
#include "ui/util/ui_util.h"

namespace mivo {
namespace {

constexpr float NeighbourDistance = 96;
constexpr float MatchedSeconds = 0.07f;
constexpr size_t NumberedSegments = 4;

}  // namespace

MIVO_COMPONENT(InGameConnectedLine);
MIVO_COMPONENT(InGameWayPointLine);

void InGameConnectedLine::Describe(Fields& fields) {
    fields.Child(_vecLine, "VectroLine");
    fields.Value("failedColor", _failedColor);
}

void InGameConnectedLine::InitLine(std::vector<Vec2> path, Callback onComplete, E_Matched_Type matchedType) {
    _onComplete = std::move(onComplete);
    const Canvas* canvas = UIManager::Instance().GetCanvas(E_Canvas_SortOrder::IngameVectorLine);
    // Two points exactly 96 apart are neighbours and get no line. A path with a corner has more
    // than two points and is drawn whatever its length. An empty path or a single point has no
    // room either.
    const bool hasRoom = path.size() > 2 || (path.size() == 2 && glm::distance(path[0], path[1]) > NeighbourDistance);
    if (!canvas || !hasRoom) return Finish();

    _vecLine->points = std::move(path);
    _vecLine->SetOwnOrder(canvas->EffectiveOrder());
    _vecLine->color = matchedType == E_Matched_Type::Matched ? Color{} : _failedColor;
    if (matchedType != E_Matched_Type::Matched) ShowFailure(*canvas, matchedType);
    // Without the canvas for the marks, a failure takes the timed way too, so its callback still
    // runs.
    if (!_mismatchCanvas) StartRoutine(_Line_Animation_Co());
}

Routine InGameConnectedLine::_Line_Animation_Co() {
    LeaveGlow();
    co_await Seconds(MatchedSeconds);
    Finish();
}

/// The line itself is gone in a blink; this lets the eye follow it.
void InGameConnectedLine::LeaveGlow() const {
    SceneObject* glow = PlayEffectAt("InGameLineGlow", GetTransform());
    if (!glow) return;
    for (Polyline* line : glow->GetComponentsInChildren<Polyline>()) line->points = _vecLine->points;
}

void InGameConnectedLine::ShowFailure(const Canvas& lineCanvas, E_Matched_Type matchedType) {
    _mismatchCanvas = UIUtil::FindComponent<Canvas>(&lineCanvas, "Canvas_Mismatch");
    if (!_mismatchCanvas) return;
    _mismatchCanvas->SetOrder(lineCanvas.Order() * 2);
    UIUtil::SetActive(_mismatchCanvas, true);
    // The marks are shared between lines, so one that is not needed has to be hidden, not just
    // left alone.
    const auto mark = [&](std::string_view name, std::optional<Vec2> at) {
        SceneObject* object = UIUtil::FindChild(_mismatchCanvas, name);
        UIUtil::SetActive(object, at.has_value());
        if (object && at) object->GetTransform().SetPosition(*at);
    };
    const std::vector<Vec2>& path = _vecLine->points;
    const auto middle = [&](size_t segment) { return Lerp(path[segment], path[segment + 1], 0.5f); };
    // The cross sits on the last corner: of four points, that is the one at index 2. With no
    // corners it goes to the middle of the only segment.
    mark("ImageX", path.size() > 2 ? path[path.size() - 2] : middle(0));
    for (size_t i = 0; i < NumberedSegments; ++i) {
        // Four points make three segments, so marks 1 to 3 are shown and the fourth is hidden.
        const bool isNumbered = matchedType == E_Matched_Type::OverPath && i + 1 < path.size();
        mark(fmt::format("ImageNum{}", i + 1), isNumbered ? std::optional(middle(i)) : std::nullopt);
    }
}

void InGameConnectedLine::RemoveLine() {
    if (!_mismatchCanvas) return;
    // The reference is emptied first, so a second call returns early and cannot finish the line
    // twice. A matched line never has one, and is left to its timer.
    UIUtil::SetActive(std::exchange(_mismatchCanvas, {}), false);
    Finish();
}

void InGameConnectedLine::Finish() {
    if (const Callback onComplete = std::exchange(_onComplete, {})) onComplete();
    UIUtil::DestroyGameObject(this);
}

void InGameWayPointLine::DrawLine(const InGamePairBlock& pair_block, const std::vector<Vec2>& que_wayPoints,
                                  Vec2 floorLocalPosition, Callback onComplete, E_Matched_Type matchedType) {
    // The old line's callback runs in here, before the new line exists. Once the member below is
    // overwritten, nothing here could take the old failure off the screen.
    RemoveLine();
    _inGameConnectedLine = TakeFromPool<InGameConnectedLine>("InGameConnectedLine", Object(), {1, 2, 5});
    if (!_inGameConnectedLine) {
        if (onComplete) onComplete();
        return;
    }
    _inGameConnectedLine->GetTransform().SetLocalPosition(floorLocalPosition);
    std::vector<Vec2> path = que_wayPoints;
    // A block that is gone leaves its end out. If fewer than two points remain, InitLine finishes
    // at once.
    if (pair_block.Pair_block1) path.insert(path.begin(), pair_block.Pair_block1->GetTransform().Position());
    if (pair_block.Pair_block2) path.push_back(pair_block.Pair_block2->GetTransform().Position());
    _inGameConnectedLine->InitLine(std::move(path), std::move(onComplete), matchedType);
}

void InGameWayPointLine::RemoveLine() {
    if (_inGameConnectedLine) _inGameConnectedLine->RemoveLine();
}

}  // namespace mivo
