/*
 * Plays a rig's animations and draws the pose they give. Play and Loop choose the animation,
 * OnAnimate moves its time on, and Draw works the pose out afresh from that time. Drawing goes
 * from parts to poses and on to joints, with each child placed by its parent's joints. A missing
 * rig or animation is logged and replaced by an empty rig or the rest pose, so data_ and
 * animation_ are never null.
 */
#include "platform/animation/Rig.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/render/Painter.h"

namespace morvane {
namespace {

// A part's pose in its parent's space.
struct Pose {
    Vec2 at;
    Vec2 scale;
    float rotation;
    float alpha = 1.0f;
    int frame = 0;

    // Works on top of the part's own pose: position and rotation add, scale and alpha multiply,
    // and only the frame replaces. Several tracks on one property combine, so scales of 2 and 0.5
    // cancel out.
    void Apply(RigData::Property property, float value) {
        using enum RigData::Property;
        switch (property) {
            case X: at.x += value; break;
            case Y: at.y += value; break;
            case Rotation: rotation += value; break;
            case Scale: scale *= value; break;
            case ScaleX: scale.x *= value; break;
            case ScaleY: scale.y *= value; break;
            // An ease such as Back can leave the range of its keys. Below 0 is cut here, above 1
            // when the part is drawn.
            case Alpha: alpha *= std::max(value, 0.0f); break;
            case Frame: frame = static_cast<int>(value); break;
        }
    }
};

// One drawn copy of a part. Mirroring makes two of a part, and so two of all its children.
struct Joint {
    Affine transform;
    float alpha;
};

// The half-open range of joints that belongs to one part. It is empty for a hidden part, which
// hides its children too.
struct Copies {
    std::size_t begin;
    std::size_t end;
};

const RigData& RigOrEmpty(std::string_view name) {
    // Static because a Rig keeps a pointer to it.
    static const RigData kEmpty;
    try {
        return RigData::Named(name);
    } catch (const std::runtime_error& error) {
        Log::Fault("{}", error.what());
        return kEmpty;
    }
}

}  // namespace

Rig::Rig(std::string_view rig, std::string_view animation)
    : data_(&RigOrEmpty(rig)), animation_(&data_->rest) {
    if (!animation.empty()) Loop(animation);
}

void Rig::Play(std::string_view animation, std::string_view next) {
    animation_ = Require(animation);
    next_ = next.empty() ? nullptr : Require(next);
    time_ = 0.0;
    looping_ = false;
}

void Rig::Loop(std::string_view animation) {
    if (looping_ && animation == Animation()) return;
    Play(animation);
    looping_ = true;
}

void Rig::OnEnable() {
    time_ = 0.0;
}

void Rig::OnAnimate() {
    time_ += speed * (realTime ? Time::UnscaledDelta() : Time::Delta());
    // Loop goes through Play, which clears next_, so the change happens once.
    if (next_ && Finished()) Loop(next_->name);
}

void Rig::Draw(Painter& painter) const {
    // Scratch space, kept so that drawing allocates nothing.
    static std::vector<Pose> poses;
    static std::vector<Joint> joints;
    static std::vector<Copies> copies;
    poses.clear();
    copies.clear();
    // Joint 0 is the parent of the parts that have none, hence the range {0, 1} below.
    joints.assign(1, {Affine(), 1.0f});

    for (const RigData::Part& part : data_->parts) poses.push_back({part.at, part.scale, part.rotation});
    for (const RigData::Track& track : animation_->tracks)
        poses[track.part].Apply(track.property, track.At(TimeIn(track)));

    for (std::size_t i = 0; i < poses.size(); ++i) {
        const RigData::Part& part = data_->parts[i];
        const Pose& pose = poses[i];
        const Copies parents = part.parent ? copies[*part.parent] : Copies{0, 1};
        const Affine local = Affine::Of(pose.at, pose.rotation, pose.scale);
        const std::size_t begin = joints.size();
        for (std::size_t p = parents.begin; p < parents.end && animation_->shown[i] && pose.alpha > 0; ++p) {
            // A copy, since the push_back below may move the vector's storage.
            const Joint parent = joints[p];
            const float alpha = parent.alpha * pose.alpha;
            joints.push_back({parent.transform * local, alpha});
            // Flips the posed part in its parent's space: one at (3, 2) gets a second copy at (-3,
            // 2). A mirrored child of a mirrored parent is drawn four times.
            if (part.mirror) joints.push_back({parent.transform * Affine{.xAxis = {-1, 0}} * local, alpha});
        }
        // Added even when empty, to keep `copies` in step with the parts.
        copies.push_back({begin, joints.size()});

        for (std::size_t j = begin; j < joints.size() && part.sprite; ++j) {
            painter.Draw(part.sprite, joints[j].transform * Affine{.origin = part.offset},
                         part.color.WithAlpha(std::min(part.color.a * joints[j].alpha, 1.0f)), part.additive,
                         pose.frame);
        }
    }
}

const RigData::Animation* Rig::Require(std::string_view animation) const {
    if (const RigData::Animation* found = data_->Find(animation)) return found;
    // The empty rig has no name and was logged when it was chosen, so it isn't reported again for
    // each animation.
    if (!data_->name.empty()) Log::Fault("rig \"{}\" has no animation \"{}\"", data_->name, animation);
    return &data_->rest;
}

float Rig::TimeIn(const RigData::Track& track) const {
    // A repeating track wraps at its own last key, whether or not the animation loops. At time
    // 1.2, a last key at 0.5 gives 0.2, while an ordinary track in a looping animation of length 2
    // stays at 1.2. A period of zero is left unwrapped, as fmod by zero gives no number.
    const double period = track.repeat ? track.keys.back().x : animation_->length;
    const bool cycles = (track.repeat || looping_) && period > 0.0;
    return static_cast<float>(cycles ? std::fmod(time_, period) : time_);
}

}  // namespace morvane
