// A cut-out figure: sprites on a tree of bones, posed by the clips of its file.
#pragma once

#include "engine/animation/animation_file.h"
#include "engine/render/drawable.h"

namespace mivo {

/// A clip that plays on one of a skeleton's tracks.
struct SkeletonTrack {
    const Clip* clip = nullptr;
    bool loop = false;
    float timeScale = 1;
    /// Seconds over which the pose blends in from the one before.
    float mixSeconds = 0;
    float played = 0;

    float Length() const { return clip->length; }
    /// From 0 to Length.
    float ClipTime() const { return PlaceInClip(played, clip->length, loop); }
};

class Skeleton : public Drawable {
public:
    /// Not to be replaced once a clip has played: the tracks point into it.
    AssetPtr<AnimationFile> file;
    /// Plays whenever the skeleton is shown with nothing to play. Empty for the file's first.
    std::string defaultClip;
    float timeScale = 1;
    Color color;
    bool gray = false;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// Replaces what the track played; higher tracks overrule lower ones. Null when there is no such clip.
    std::shared_ptr<SkeletonTrack> Play(std::string_view clip, bool loop, int track = 0);
    /// Null while the track is empty.
    std::shared_ptr<SkeletonTrack> Playing(int track = 0) const;
    /// Takes the tracks back to their start, so that the next clip does not blend with anything.
    void Reset();
    /// Moves the tracks on, and poses the bones.
    void Advance(float seconds);

    /// Null when there is no such bone.
    const BonePose* PoseOf(std::string_view bone) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void Pose();
    void DrawBone(DrawList& list, const Bone& bone, const BonePose& pose) const;

    std::map<int, std::shared_ptr<SkeletonTrack>> _tracks;
    std::vector<BonePose> _pose;
    /// The pose that is being left, the track that it is left for, and for how long so far.
    std::vector<BonePose> _mixFrom;
    std::shared_ptr<SkeletonTrack> _mixTo;
    float _mixed = 0;
    bool _hasMoved = false;
};

}  // namespace mivo
