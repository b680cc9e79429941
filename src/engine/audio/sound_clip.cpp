/*
 * A temporary stream checks the bytes and measures them; the clip then shares them through their
 * owner, without copying.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/mp3_stream.h"

namespace mivo {

MIVO_ASSET(SoundClip);

std::shared_ptr<SoundClip> SoundClip::Decode(const AssetData& data) {
    auto clip = std::make_shared<SoundClip>();
    clip->_frames = Mp3Stream(data.bytes).Frames();
    clip->_mp3 = data.bytes;
    clip->_owner = data.owner;
    return clip;
}

}  // namespace mivo
