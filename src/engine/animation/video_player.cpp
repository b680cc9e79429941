#include "engine/animation/video_player.h"

#include <cstring>
#include "engine/assets/decoder.h"
#include "engine/widgets/image.h"

namespace mivo {

MIVO_ASSET(VideoClip);

std::shared_ptr<VideoClip> VideoClip::Decode(const AssetData& data) {
    return std::make_shared<VideoClip>(data.bytes);
}

MIVO_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Fields& fields) {
    fields.Value("clip", clip);
    fields.Value("loop", loop);
    fields.Link("screen", _screen);
}

void VideoPlayer::OnEnable() {
    if (!_screen) return;
    Play();
    _screen->texture = _texture;
}

void VideoPlayer::Prepare() {
    Stop();
    _texture = nullptr;
    if (clip) _decoder = VideoDecoder::Open(clip->Bytes());
    if (!_decoder) return Fail();
    _texture = std::make_shared<Texture>(Bitmap(_decoder->Size().x, _decoder->Size().y));
    Rewind();
}

void VideoPlayer::Play() {
    if (!_decoder) {
        Prepare();
    } else if (_decoder->AtEnd() && _time >= _shownUntil) {
        Rewind();
    }
    _playing = IsPrepared();
}

void VideoPlayer::Stop() {
    _playing = false;
    _decoder = nullptr;
}

void VideoPlayer::Fail() {
    Stop();
    failed.Raise();
}

void VideoPlayer::Rewind() {
    _decoder->Rewind();
    _time = _shownUntil = 0;
    ShowDueFrame();
}

void VideoPlayer::OnFrame() {
    if (!_playing) return;
    _time += Time::RealDelta();
    ShowDueFrame();
    if (!_playing || _time < _shownUntil) return;
    _playing = loop;
    if (loop) Rewind();
    reachedEnd.Raise();
}

void VideoPlayer::ShowDueFrame() {
    // A frame is stored as a change to the one before, so those that are skipped are decoded too.
    std::optional<VideoDecoder::Frame> frame;
    while (_time >= _shownUntil && !_decoder->AtEnd()) {
        frame = _decoder->Next();
        if (!frame) return Fail();
        _shownUntil = frame->shownUntil;
    }
    if (!frame) return;
    Bitmap picture(_decoder->Size().x, _decoder->Size().y);
    std::memcpy(static_cast<void*>(picture.pixels.data()), frame->pixels.data(), frame->pixels.size());
    _texture->SetPixels(std::move(picture));
}

}  // namespace mivo
