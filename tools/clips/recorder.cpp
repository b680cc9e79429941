#include "clips/recorder.h"

#include "data/data_manager.h"
#include "engine/animation/ease.h"
#include "engine/animation/video_codec.h"
#include "engine/scene/object_template.h"
#include "engine/scene/template_compiler.h"
#include "online/fire_base_manager.h"
#include "pilot/way_home.h"
#include "puzzle/blocks/block_item.h"
#include "puzzle/manager/ingame_manager.h"
#include "stage_ui/tutorial/tutorial_manager.h"

namespace mivo::clips {
namespace {

/// At this size a scene of five by four blocks, drawn at its own scale of 1, fills the clip with its hedges and the
/// lanes around it.
constexpr Vec2 Window{802, 1426};
/// In the proportions of the popups' picture.
constexpr glm::ivec2 ClipSize{516, 404};
constexpr int FramesPerSecond = 15;
/// A lively clip gives up quality until it is this small.
constexpr size_t MostBytes = 230 * 1024;
constexpr float Qualities[] = {66, 44, 28, 15};
/// Of a pause, and of a move of the hand.
constexpr int BeatFrames = 6;

constexpr std::string_view Hand = R"(
    <Object size="82 82" pivot="0.27 0.87"><Image sprite="icon_hand" layer="Tutorial" order="0"/></Object>)";

void EnterStage(pilot::Pilot& player, int stage) {
    pilot::GoHome(player);
    TutorialManager::Instance().Register({});
    FireBaseManager::Instance().FireStore._QueryUpdateUser("lastClearStageKey", stage - 1, {});
    pilot::GoHome(player);
    player.Tap("Button_Start");
    player.WaitFor("the stage", [] { return InGameManager::Instance().CurState() == E_Stage_State::Playing; });
    player.Wait(1);
}

/// Where the cells of the playing field lie in the world, before anything has moved.
class Field {
public:
    explicit Field(int stage) {
        const msDataInfoMapInfo& map = *DataManager::Instance().GetDataInfo<msDataInfoMapInfo>(stage);
        const glm::ivec2 lanes{!map.GetPhaseData(1)->IsLeftBushed, !map.GetPhaseData(1)->IsTopBushed};
        for (const InGameBlockItem* block :
             InGameManager::Instance().Object().Root().GetComponentsInChildren<InGameBlockItem>()) {
            _cells[{block->IndexX() - lanes.x, block->IndexY() - lanes.y}] = block->GetTransform().Position();
        }
        centre = (At({0, 0}) + At({map.Map_width - 1, map.Map_height - 1})) / 2.f;
    }

    Vec2 At(glm::ivec2 cell) const { return _cells.at({cell.x, cell.y}); }

    Vec2 centre;

private:
    std::map<std::pair<int, int>, Vec2> _cells;
};

class Film {
public:
    Film(pilot::Pilot& player, Vec2 centre)
        : _player(player),
          _corner(glm::ivec2(pilot::WorldToWindow(centre)) - ClipSize / 2),
          _hand(&Instantiate(*CompileTemplate(Hand)).GetTransform()),
          _wings(centre + Vec2(140, -222)) {
        _hand->SetPosition(_wings);
    }

    void Pause() { MoveHand(_hand->Position()); }
    void Leave() { MoveHand(_wings); }

    void Touch(Vec2 spot) {
        // The fingertip rests low on the block, so that its picture stays in sight.
        MoveHand(spot + Vec2(15, -16));
        _hand->SetScale(0.85f);
        Shoot();
        _player.Tap(pilot::WorldToWindow(spot));
        Shoot();
        _hand->SetScale(1);
    }

    Bytes Encode() const {
        for (const float quality : Qualities) {
            VideoEncoder encoder(ClipSize, FramesPerSecond, quality);
            for (const auto& frame : _frames) encoder.Add(frame);
            if (Bytes clip = encoder.Finish(); clip.size() <= MostBytes) return clip;
        }
        throw std::runtime_error("the clip is too large: shorten its scene");
    }

private:
    void MoveHand(Vec2 goal) {
        const Vec2 start = _hand->Position();
        for (int frame = 1; frame <= BeatFrames; ++frame) {
            _hand->SetPosition(Lerp(start, goal, Eased(Ease::InOutSine, static_cast<float>(frame) / BeatFrames)));
            _player.Wait(1.0 / FramesPerSecond);
            Shoot();
        }
    }

    void Shoot() {
        const Bitmap screen = _player.Screenshot();
        std::vector<std::uint8_t>& pixels = _frames.emplace_back();
        for (int y = 0; y < ClipSize.y; ++y) {
            for (int x = 0; x < ClipSize.x; ++x) {
                const Pixel& pixel = screen.At(_corner.x + x, _corner.y + y);
                pixels.insert(pixels.end(), {pixel.r, pixel.g, pixel.b, 255});
            }
        }
    }

    pilot::Pilot& _player;
    glm::ivec2 _corner;
    Ref<Transform> _hand;
    /// Where the hand waits, out of the picture.
    Vec2 _wings;
    std::vector<std::vector<std::uint8_t>> _frames;
};

}  // namespace

Bytes Record(const Scene& scene, AppOptions options) {
    options.size = Window;
    options.now = FromUnixSeconds(1'801'396'800);
    pilot::Pilot player(options);
    EnterStage(player, scene.stage);

    const Field field(scene.stage);
    Film film(player, field.centre);
    film.Pause();
    for (const std::optional<glm::ivec2>& cell : scene.touches) cell ? film.Touch(field.At(*cell)) : film.Pause();
    film.Leave();
    film.Pause();
    if (const auto errors = player.TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    return film.Encode();
}

}  // namespace mivo::clips
