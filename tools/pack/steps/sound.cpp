// Makes a clip of every score, and the sound list that tells the game what each is and where to find it.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/root/game_scene_type.h"
#include "pack/context.h"
#include "pack/sound/score.h"
#include "ui/sound/sound_list.h"

namespace mivo::pack {
namespace {

// The cache key holds the full text of the score, the only input of RenderScore. A ScoreError
// skips AddAsset, which PackSoundList relies on, while any other std::runtime_error passes through
// to the caller.
void PackScore(Context& context, const SourceFile& score) {
    try {
        Bytes mp3 = context.cache.Get("sound-1", {score.text}, [&] { return RenderScore(score.text); });
        context.AddAsset(score, "sound", {AssetKind::AudioClip, score.Name(), std::move(mp3), "Sound/" + score.Name()});
    } catch (const ScoreError& error) {
        context.Error(score.At(error.line), error.what());
    }
}

/// Only for a score that has been packed, whose settings are therefore sound.
nlohmann::ordered_json RowOf(const Context& context, SOUND_LIST id, const SourceFile& score) {
    const bool isMusic = ReadScoreSettings(score.text).loopSeconds.has_value();
    const bool downloaded = context.outputs.IsHostOnly(AssetNoun(AssetKind::AudioClip), score.Name());
    return {{"Key", static_cast<int>(id)},
            {"Name", EnumName(id)},
            {"Type", EnumName(isMusic ? Sound_TYPE::BGM : Sound_TYPE::EFFECT)},
            {"FileName", score.Name()},
            {"LoadScene", EnumName(downloaded ? E_GAME_SCENE_TYPE::Scene_Main : E_GAME_SCENE_TYPE::Scene_Logo)}};
}

void PackSoundList(Context& context, const std::vector<SourceFile>& scores) {
    // Stands for the sound folder, so that a missing score is reported there. front() needs at
    // least one score, which PackSound checks.
    const SourceFile list{.path = scores.front().path.parent_path(), .relative = "sound"};
    auto rows = nlohmann::ordered_json::array();
    // Goes by the game's ids and not by the files: each id needs a score, while a score that no id
    // names is packed but gets no row.
    for (const SOUND_LIST id : EnumValues<SOUND_LIST>()) {
        if (id == SOUND_LIST::None || id == SOUND_LIST::Count) continue;
        const auto score = std::ranges::find(scores, EnumName(id), &SourceFile::Name);
        if (score == scores.end()) {
            context.Error(list.At(), fmt::format("the game's sound {0} has no score {0}.abc", EnumName(id)));
        } else if (context.catalogues.Has(AssetNoun(AssetKind::AudioClip), score->Name())) {
            // A score that failed to render isn't in the catalogue. It is left out here without a
            // second error, as PackScore has reported it.
            rows.push_back(RowOf(context, id, *score));
        }
    }
    context.AddAsset(list, "sound", {AssetKind::Text, "SoundList.json", rows.dump(1)});
}

void PackSound(Context& context) {
    const std::vector<SourceFile> scores = context.Files("sound", ".abc");
    context.ForEach(scores, std::bind_front(PackScore, std::ref(context)));
    if (!scores.empty()) PackSoundList(context, scores);
}

}  // namespace

MIVO_PACK_STEP(Make, PackSound);

}  // namespace mivo::pack
