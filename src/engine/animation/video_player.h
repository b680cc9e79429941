// Plays a video clip into a texture, for a raw image to show.
#pragma once

#include "engine/animation/video_codec.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace mivo {

struct AssetData;
class TextureImage;

/// The bytes of an animated WebP file.
class VideoClip : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::VideoClip;
    static std::shared_ptr<VideoClip> Decode(const AssetData& data);

    explicit VideoClip(std::string_view bytes) : _bytes(bytes) {}
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

class VideoPlayer : public Component {
public:
    AssetPtr<VideoClip> clip;
    bool loop = false;
    /// Raised each time the last frame has had its turn. Unless it loops, the player has stopped by then.
    Event<> reachedEnd;
    /// Raised when the clip is missing or damaged.
    Event<> failed;

    void Describe(Fields& fields) override;

    /// Opens the clip anew and puts its first frame into a new texture.
    void Prepare();
    bool IsPrepared() const { return _decoder != nullptr; }
    /// Prepares if need be; a clip that has ended starts over.
    void Play();
    /// Lets go of the decoder. Hiding the object does the same.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Null until a clip has been prepared.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void OnFrame() override;
    void Rewind();
    void ShowDueFrame();
    void Fail();

    /// When a template links an image, the clip plays in it whenever the player is shown.
    Ref<TextureImage> _screen;
    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _texture;
    float _time = 0;
    float _shownUntil = 0;
    bool _playing = false;
};

}  // namespace mivo
