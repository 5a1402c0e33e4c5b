/*
 * Reads rigs from JSON into the form that Rig plays, and evaluates their tracks. The Text structs
 * follow the file's layout. RigReader then turns part names into indices, parses colours and
 * eases, and folds included animations into flat lists of tracks. Unknown names and unusable keys
 * throw while reading, so drawing can rely on valid indices and on sorted keys that aren't empty.
 */
#include "platform/animation/RigData.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/Json.h"
#include "platform/storage/NamedAsset.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

using Numbers = std::vector<float>;
using Names = std::vector<std::string>;

// An empty `parent` or `sprite` means that the part has none.
struct PartText {
    std::string name, parent, sprite, color = "#ffffff";
    Numbers at{0, 0}, offset{0, 0}, scale{1, 1};
    float rotation = 0;
    bool additive = false, mirror = false, hidden = false;
    JSON_FIELDS(name, parent, sprite, color, at, offset, scale, rotation, additive, mirror, hidden)
};

struct TrackText {
    std::string part, property, ease = "linear";
    std::vector<Numbers> keys;
    bool repeat = false;
    JSON_FIELDS(part, property, ease, keys, repeat)
};

struct AnimationText {
    float length = 0;
    Names with, show, hide;
    std::vector<TrackText> tracks;
    JSON_FIELDS(length, with, show, hide, tracks)
};

struct RigText {
    std::vector<PartText> parts;
    std::map<std::string, AnimationText> animations;
    JSON_FIELDS(parts, animations)
};

// In the order of RigData::Property.
constexpr std::array<std::string_view, 8> kProperties{"x",      "y",      "rotation", "scale",
                                                      "scaleX", "scaleY", "alpha",    "frame"};

[[noreturn]] void Reject(std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("{} \"{}\"", what, name));
}

Vec2 Pair(const Numbers& numbers) {
    if (numbers.size() != 2) throw std::runtime_error("expected a pair of numbers");
    return {numbers[0], numbers[1]};
}

class RigReader {
public:
    explicit RigReader(std::string_view name)
        : text_(Json::Parse<RigText>(Resources::Text(fmt::format("rigs/{}", name)))) {
        rig.name = name;
        // Parts come first: animations refer to them by index and start from the rest pose's shown
        // flags, which are complete only after this loop.
        for (const PartText& part : text_.parts) AddPart(part);
        for (const auto& [animationName, source] : text_.animations) {
            RigData::Animation animation{animationName, source.length, {}, rig.rest.shown};
            Include(animation, animationName, 0);
            rig.animations.push_back(std::move(animation));
        }
    }

    RigData rig;

private:
    // Searches the parts added so far. A parent must therefore stand before its child in the file,
    // which rules out cycles and lets Rig::Draw place parents first. Of two parts with one name,
    // the first is found.
    std::size_t PartIndex(std::string_view name) const {
        const auto found = std::ranges::find(rig.parts, name, &RigData::Part::name);
        if (found == rig.parts.end()) Reject("no part", name);
        return static_cast<std::size_t>(found - rig.parts.begin());
    }

    void AddPart(const PartText& text) {
        const std::optional<Color> color = Color::Parse(text.color);
        if (!color) Reject("not a colour:", text.color);
        rig.parts.push_back(
            {text.name, text.parent.empty() ? std::nullopt : std::optional(PartIndex(text.parent)),
             text.sprite.empty() ? Sprite() : Sprite(text.sprite), Pair(text.at), Pair(text.offset),
             Pair(text.scale), text.rotation, *color, text.additive, text.mirror});
        // One entry for each part, so that the same index serves both lists.
        rig.rest.shown.push_back(!text.hidden);
    }

    // Takes in the animations under `with` first, so this one's own show and hide have the last
    // word, and hide wins over show. Their lengths are not taken over. An animation reached by two
    // ways adds its tracks twice, and both are applied.
    void Include(RigData::Animation& animation, const std::string& name, std::size_t depth) const {
        const auto found = text_.animations.find(name);
        if (found == text_.animations.end()) Reject("no animation", name);
        // A chain without repeats can't be deeper than the number of animations. With two that
        // include each other, the fourth step has depth 3 and is refused.
        if (depth > text_.animations.size()) Reject("an animation takes itself in:", name);

        const AnimationText& text = found->second;
        for (const std::string& other : text.with) Include(animation, other, depth + 1);
        for (const std::string& part : text.show) animation.shown[PartIndex(part)] = true;
        for (const std::string& part : text.hide) animation.shown[PartIndex(part)] = false;
        for (const TrackText& track : text.tracks) animation.tracks.push_back(ReadTrack(track));
    }

    RigData::Track ReadTrack(const TrackText& text) const {
        const auto* property = std::ranges::find(kProperties, text.property);
        const std::optional<Ease> ease = ParseEase(text.ease);
        if (property == kProperties.end()) Reject("no property", text.property);
        if (!ease) Reject("no ease", text.ease);

        // The property's place in kProperties is cast to the enum, so the two orders must stay the
        // same: "scaleX" is found at 4.
        RigData::Track track{PartIndex(text.part),
                             static_cast<RigData::Property>(property - kProperties.begin()),
                             {},
                             *ease,
                             text.repeat};
        for (const Numbers& key : text.keys) track.keys.push_back(Pair(key));
        // Equal times pass and make a jump: keys (0, 1), (1, 1), (1, 5) hold 1 and turn to 5 at
        // time 1.
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, [](Vec2 key) { return key.x; })) {
            Reject("keys missing or out of order for", text.part);
        }
        return track;
    }

    RigText text_;
};

}  // namespace

// Holds the first value before the first key and the last value after the last. Between them the
// ease shapes the way: linear keys (0, 10) and (2, 20) give 15 at time 1.
float RigData::Track::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; });
    if (next == keys.begin()) return next->y;
    const Vec2 last = *(next - 1);
    if (next == keys.end()) return last.y;
    // The next key is strictly later than `time` and the last one is not, so the divisor is above
    // zero even among keys with equal times.
    return last.y + (next->y - last.y) * Eased(ease, (time - last.x) / (next->x - last.x));
}

// A Rig keeps pointers to the result and to animations inside it, so the data must stay in place
// while any Rig uses it.
const RigData& RigData::Named(std::string_view name) {
    return NamedAsset<RigData>("rig", name, [](std::string_view file) { return RigReader(file).rig; });
}

const RigData::Animation* RigData::Find(std::string_view animation) const {
    // The rest pose isn't in this list, so it can't be found by name. Rig::Require falls back on
    // it when this gives null.
    const auto found = std::ranges::find(animations, animation, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace morvane
