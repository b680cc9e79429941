/*
 * Reads the animation format line by line into a clip set. A mistake throws within its line, is
 * caught in Read and noted with the line number, and reading goes on, so one pass reports the
 * mistakes of many lines. Bones come first, and each clip line opens a clip to which the track,
 * event and behaviour lines below it belong. Names of following clips are checked at the end.
 */
#include "engine/animation/clip_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/strings.h"

namespace mivo {
namespace {

using Line = std::span<const std::string_view>;

// Throws the std::invalid_argument that Read turns into a note. The arguments are evaluated even
// when the condition holds, so they must be valid either way.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!holds) throw std::invalid_argument(fmt::format(otherwise, std::forward<Args>(args)...));
}

/// "key=value", or a bare "key".
std::pair<std::string_view, std::string_view> SplitOption(std::string_view word) {
    // Splits at the first equals sign, so a value may contain more of them: a=b=c gives a and b=c.
    const size_t equals = word.find('=');
    return {word.substr(0, equals), equals == word.npos ? "" : word.substr(equals + 1)};
}

KeyKind KindOf(Keyed property) {
    switch (property) {
        case Keyed::pos:
        case Keyed::scale: return KeyKind::Pair;
        case Keyed::color: return KeyKind::Colour;
        case Keyed::sprite: return KeyKind::Name;
        case Keyed::active: return KeyKind::Switch;
        default: return KeyKind::Number;
    }
}

// Switches are compared as whole words, so `hidden=1` is refused. Colour and alpha each leave the
// other alone and may come in either order.
void SetBoneOption(Bone& bone, std::string_view word) {
    const auto [key, value] = SplitOption(word);
    BonePose& rest = bone.rest;
    if (key == "sprite")
        rest.sprite = value;
    else if (key == "pivot")
        bone.pivot = ParseKeyValue(value, KeyKind::Pair);
    else if (key == "offset")
        bone.offset = ParseKeyValue(value, KeyKind::Pair);
    else if (key == "size")
        bone.size = glm::vec2(ParseKeyValue(value, KeyKind::Pair));
    else if (key == "rot")
        rest.rotation = ParseKeyNumber(value);
    else if (key == "scale")
        rest.scale = ParseKeyValue(value, KeyKind::Pair);
    else if (key == "color")
        rest.color = {glm::vec3(ParseKeyValue(value, KeyKind::Colour)), rest.color.a};
    else if (key == "alpha")
        rest.color.a = ParseKeyNumber(value);
    else if (key == "order")
        rest.order = static_cast<int>(ParseKeyNumber(value));
    else if (word == "additive")
        bone.additive = true;
    else if (word == "hidden")
        rest.active = false;
    else
        Require(false, "'{}' is no option of a bone", word);
}

class Parser {
public:
    // Callable only on a temporary, because it moves the result out and leaves the parser spent.
    ParsedClips Read(std::string_view text) && {
        for (const std::string_view line : Split(text, '\n')) {
            ++_line;
            const auto words = Words(line);
            // Only a word that begins with # starts a comment; a # further inside a word is kept.
            const Line code(words.begin(), std::ranges::find(words, '#', [](auto word) { return word[0]; }));
            try {
                if (!code.empty()) ReadLine(code);
            } catch (const std::invalid_argument& error) {
                _parsed.errors.push_back({_line, error.what()});
            }
        }
        // Waits for the last line, since `next` may name a clip further down. These notes
        // therefore follow all the others, whatever their line.
        for (const auto& [line, name] : _followers) {
            if (!_set.Find(name)) _parsed.errors.push_back({line, fmt::format("there is no clip '{}'", name)});
        }
        return std::move(_parsed);
    }

private:
    void ReadLine(Line line) {
        // Every reader below can use line[1] because of this check.
        Require(line.size() >= 2, "'{}' cannot stand alone", line[0]);
        if (line[0] == "mix")
            _set.mix = ParseKeyNumber(line[1]);
        else if (line[0] == "bone")
            ReadBone(line);
        else if (line[0] == "clip")
            ReadClip(line);
        else if (line[0] == "event")
            ReadEvent(line);
        else if (line[0] == "with")
            ReadBehaviour(line);
        else
            ReadTrack(line);
    }

    void ReadBone(Line line) {
        Require(_set.clips.empty(), "bones come before the clips");
        Require(!FindBone(line[1]), "there is already a bone '{}'", line[1]);
        Require(line.size() >= 5, "a bone needs a name, a parent (or -), x and y");
        // Looked up before the new bone is added, so a bone cannot be its own parent and a
        // parent's index is always the smaller one. Code that goes through the bones in order
        // meets parents first.
        const auto parent = FindBone(line[2]);
        // The bone is kept even when the rest is wrong, so that one mistake makes one report.
        Bone& bone = _set.bones.emplace_back();
        bone.name = line[1];
        bone.parent = parent;
        Require(parent || line[2] == "-", "there is no bone '{}' above this line", line[2]);
        bone.rest.position = {ParseKeyNumber(line[3]), ParseKeyNumber(line[4])};
        for (const std::string_view word : line.subspan(5)) SetBoneOption(bone, word);
        NoteSprite(bone.rest.sprite);
    }

    void ReadClip(Line line) {
        // Has to be asked before the clip is added, or the name would always be found. The clip is
        // added even if the line proves wrong, so that the lines below it do not land in the clip
        // before.
        const bool isNew = !_set.Find(line[1]);
        Clip& clip = _set.clips.emplace_back();
        clip.name = line[1];
        Require(isNew, "there is already a clip '{}'", line[1]);
        if (line.size() >= 3) clip.length = ParseKeyNumber(line[2]);
        // A missing length stays 0 and fails here too, so at least three words are certain for the
        // subspan below. Playing divides by the length and relies on this.
        Require(clip.length > 0, "a clip needs a length above 0");
        for (const std::string_view word : line.subspan(3)) SetClipOption(clip, word);
        if (!clip.next.empty()) _followers.push_back({_line, clip.next});
    }

    void SetClipOption(Clip& clip, std::string_view word) const {
        const auto [key, value] = SplitOption(word);
        if (word == "loop")
            clip.loop = true;
        else if (key == "next")
            clip.next = value;
        else if (key == "on")
            clip.trigger = value;
        else if (key == "speed")
            clip.speed = ParseKeyNumber(value);
        else if (key == "like" && _set.Find(value))
            clip.tracks = _set.Find(value)->tracks;
        else
            Require(false, "'{}' is no option of a clip, or names no earlier clip", word);
        Require(clip.speed >= 0, "a clip cannot play backwards");
    }

    void ReadEvent(Line line) {
        Require(line.size() == 3 || line.size() == 4, "an event is a time, a name and at most one argument");
        Clip& clip = OpenClip();
        const float time = ParseKeyNumber(line[1]);
        Require(time >= 0 && time <= clip.length, "the event lies outside its clip");
        // Keeps the events in order of time, whatever the order of their lines. Events of equal
        // time keep the order of the file, since a new one goes in after them.
        const auto later = std::ranges::upper_bound(clip.events, time, {}, &AnimationEvent::time);
        clip.events.insert(later, {time, std::string(line[2]), std::string(line.size() == 4 ? line[3] : "")});
    }

    void ReadBehaviour(Line line) {
        BehaviourSettings& behaviour = OpenClip().behaviours.emplace_back();
        behaviour.kind = line[1];
        behaviour.line = _line;
        // When a key is given twice the first value stays, as emplace does not overwrite. A bare
        // word gets an empty value.
        for (const std::string_view word : line.subspan(2)) behaviour.values.emplace(SplitOption(word));
    }

    void ReadTrack(Line line) {
        const auto property = ParseEnum<Keyed>(line[1]);
        Require(property.has_value(), "'{}' is no property", line[1]);
        const auto bone = FindBone(line[0]);
        // A file with bones must name one of them. Without bones any target is accepted here, and
        // the track's bone index stays 0.
        Require(bone || _set.bones.empty(), "there is no bone '{}'", line[0]);
        Require(bone || property != Keyed::order, "only a bone has an order");
        Track track{std::string(line[0]), *property, ParseCurve(line.subspan(2), KindOf(*property)), bone.value_or(0)};
        Require(!track.curve.keys.empty(), "a track needs a key");
        for (const Keyframe& key : track.curve.keys) NoteSprite(key.name);

        auto& tracks = OpenClip().tracks;
        // A clip keeps one track per target and property, the latest. This is how a line overrides
        // a track copied with `like`.
        std::erase_if(tracks, [&](const Track& old) { return old.target == line[0] && old.property == property; });
        tracks.push_back(std::move(track));
    }

    // The reference holds only until another clip is added, which may move the vector's elements.
    Clip& OpenClip() {
        Require(!_set.clips.empty(), "this line belongs under a clip");
        return _set.clips.back();
    }

    // Returns an index rather than a pointer, because the list of bones still grows while it is
    // read.
    std::optional<size_t> FindBone(std::string_view name) const {
        const auto found = std::ranges::find(_set.bones, name, &Bone::name);
        if (found == _set.bones.end()) return std::nullopt;
        return found - _set.bones.begin();
    }

    // Each mention is noted with its own line, so a name used twice appears twice.
    void NoteSprite(const std::string& name) {
        if (!name.empty()) _parsed.sprites.push_back({_line, name});
    }

    ParsedClips _parsed;
    // Refers into _parsed, so moving the result out takes the set along. A copied parser would
    // still refer to the set of the first one.
    ClipSet& _set = _parsed.set;
    std::vector<ParsedClips::Note> _followers;
    int _line = 0;
};

}  // namespace

ParsedClips ParseClips(std::string_view text) {
    return Parser().Read(text);
}

}  // namespace mivo
