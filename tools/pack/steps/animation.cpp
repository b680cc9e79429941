// Checks the animation files and video clips, and packs them as they are.
#include "engine/animation/clip_parser.h"
#include "engine/animation/state_behaviour.h"
#include "engine/animation/video_codec.h"
#include "pack/context.h"

namespace mivo::pack {
namespace {

// MakeStateBehaviour is called for its exceptions alone, and its result is dropped. The try stands
// inside the loop, so one bad behaviour doesn't hide the mistakes of those after it.
void CheckBehaviours(Context& context, const SourceFile& file, const Clip& clip) {
    for (const BehaviourSettings& behaviour : clip.behaviours) {
        try {
            MakeStateBehaviour(behaviour);
        } catch (const std::invalid_argument& error) {
            context.Error(file.At(behaviour.line), error.what());
        }
    }
}

// PackAnimation sorts before PackArt, so the sprites required here are not declared yet at this
// point. Mistakes don't stop the packing: the file is added in any case.
void PackAnimationFile(Context& context, const SourceFile& file) {
    const ParsedClips parsed = ParseClips(file.text);
    for (const auto& [line, message] : parsed.errors) context.Error(file.At(line), message);
    for (const auto& [line, sprite] : parsed.sprites) {
        context.catalogues.Require(AssetNoun(AssetKind::Sprite), sprite, file.At(line));
    }
    for (const Clip& clip : parsed.set.clips) CheckBehaviours(context, file, clip);
    context.AddAsset(file, "animation", {AssetKind::Animation, file.Name(), file.text});
}

// The decoder is opened only to test the format. The bytes are packed unchanged, even after an
// error.
void PackVideo(Context& context, const SourceFile& file) {
    if (!VideoDecoder::Open(file.text)) context.Error(file.At(), "this is not a WebP clip");
    context.AddAsset(file, "video", {AssetKind::VideoClip, file.Name(), file.text, "Video/" + file.Name()});
}

void PackAnimation(Context& context) {
    context.ForEach(context.Files("animation", ".anim"), std::bind_front(PackAnimationFile, std::ref(context)));
    context.ForEach(context.Files("animation", ".webp"), std::bind_front(PackVideo, std::ref(context)));
}

}  // namespace

MIVO_PACK_STEP(Make, PackAnimation);

}  // namespace mivo::pack
