#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/base/Color.h"
#include "platform/render/Sprite.h"

namespace morvane {

// A cut-out figure and its animations, as read from assets/rigs/ (see docs/assets.md).
struct RigData {
    struct Part {
        std::string name;
        std::optional<std::size_t> parent;  // always an earlier part
        Sprite sprite;
        Vec2 at{0.0f};
        Vec2 offset{0.0f};
        Vec2 scale{1.0f};
        float rotation = 0.0f;
        Color color;
        bool additive = false;
        bool mirror = false;
    };

    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Frame };

    struct Track {
        std::size_t part = 0;
        Property property = Property::X;
        std::vector<Vec2> keys;  // x is the time, y the value; never empty
        Ease ease = Ease::Linear;
        bool repeat = false;

        float At(float time) const;
    };

    struct Animation {
        std::string name;
        float length = 0.0f;
        std::vector<Track> tracks;
        std::vector<bool> shown;  // by part
    };

    // Read once a run. Throws std::runtime_error, saying what is wrong, for a missing or malformed rig.
    static const RigData& Named(std::string_view name);

    const Animation* Find(std::string_view animation) const;

    std::string name;
    std::vector<Part> parts;
    std::vector<Animation> animations;
    Animation rest;
};

}  // namespace morvane
