/*
 * Runs timed changes of a scene object's properties. The public functions pair a motion with a key
 * and hand both to the object's Tweener, which is added on first use. On each OnAnimate it takes
 * in newly started tweens, adds frame time to those that aren't paused, and turns that time into
 * an eased share of the way, which the motion then applies. Stopping, pausing and replacing a
 * running tween only set flags, so they can happen while the tweens are being stepped.
 */
#include "platform/animation/Tween.h"

#include <variant>
#include <vector>

#include "platform/animation/NamedPath.h"
#include "platform/render/Drawable.h"

namespace morvane::tween {
namespace {

// Unclamped, since some curves overshoot.
template <class T>
T Mix(const T& from, const T& to, float share) {
    // The end is returned as it is, because the sum can lose it to rounding: from 1e8 to 1 in
    // floats, the sum gives 0.
    return share == 1.0f ? to : from + (to - from) * share;
}

// Each kind of motion notes where it begins, and then applies a share of the way.

template <class T, T (SceneObject::*Get)() const, void (SceneObject::*Set)(T)>
struct TransformMotion {
    T to;
    T from{};

    void Begin(SceneObject& object) { from = (object.*Get)(); }
    void Apply(SceneObject& object, float share, float /*seconds*/) const {
        (object.*Set)(Mix(from, to, share));
    }
};
using WorldMove = TransformMotion<Vec2, &SceneObject::Position, &SceneObject::SetPosition>;
using LocalMove = TransformMotion<Vec2, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using Scaling = TransformMotion<Vec2, &SceneObject::Scale, &SceneObject::SetScale>;
using Turning = TransformMotion<float, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;

struct Tinting {
    Ref<Drawable> drawable;
    Color to;
    bool alphaOnly;
    Color from{};

    void Begin(SceneObject& /*object*/) { from = drawable->color; }
    void Apply(SceneObject& /*object*/, float share, float /*seconds*/) const {
        const Color color = Mix(from, to, share);
        // A fade takes only the alpha and keeps the rgb the drawable has now, so a color set
        // elsewhere during the fade survives, and the rgb in `to` is never shown.
        drawable->color = alphaOnly ? drawable->color.WithAlpha(color.a) : color;
    }
};

struct Counting {
    float from;
    float to;
    Callback<float> apply;

    // Nothing to note here: the caller gives the starting number.
    static void Begin(SceneObject& /*object*/) {}
    void Apply(SceneObject& /*object*/, float share, float /*seconds*/) const { apply(Mix(from, to, share)); }
};

struct Flight {
    // Three time constants bring a turn to within a twentieth of its end.
    static constexpr float kTimeConstantsInLookTime = 3.0f;

    Ref<NamedPath> path;
    Facing facing;
    Vec2 start{0.0f};

    void Begin(SceneObject& object) { start = object.Position(); }
    void Apply(SceneObject& object, float share, float seconds) const {
        // If the path goes away in flight, the object stays where it is, while the tween still
        // runs out and calls `done`.
        if (!path) return;
        const Curve& line = path->Line();
        const float leadIn = glm::distance(start, line.At(0.0f));
        // The share covers the lead-in and the path as one length. With a lead-in of 2, a path of
        // 8 and a share of 0.5, the distance is 5, which is 3 along the path.
        const float distance = (leadIn + line.Length()) * share;
        const Vec2 position =
            distance < leadIn ? MoveTowards(start, line.At(0.0f), distance) : line.At(distance - leadIn);
        // Measured before the object is moved, as afterwards the step would be zero.
        const Vec2 travel = position - object.Position();
        object.SetPosition(position);

        // A step this short has no reliable direction, so the object keeps its heading.
        if (!facing.turns || glm::dot(travel, travel) < 1e-10f) return;
        const float turn = DeltaAngle(object.Rotation(), AngleOf(travel) - facing.nose);
        // The part of the turn that remains after this frame. As an exponential it doesn't depend
        // on the frame rate: two frames of 0.05 s leave as much as one of 0.1 s. With no look time
        // the turn is made at once.
        const float left =
            facing.lookTime > 0 ? std::exp(-kTimeConstantsInLookTime * seconds / facing.lookTime) : 0;
        object.Rotate(turn * (1.0f - left));
    }
};

using Motion = std::variant<WorldMove, LocalMove, Scaling, Turning, Tinting, Counting, Flight>;

// Two tweens with the same key would fight, so the later replaces the earlier.
struct Key {
    // MoveTo, MoveLocalTo and FollowPath share Position, and ColorTo and FadeTo share Color, so
    // within each group the later call wins.
    enum class Property { Position, Scale, Rotation, Color, Value };
    Property property;
    const void* subject = nullptr;
    int channel = 0;

    bool operator==(const Key&) const = default;
};
using Property = Key::Property;

struct Tween {
    Key key;
    Motion motion;
    Options options;
    double elapsed = 0.0;
    bool begun = false;
    bool backwards = false;
    bool paused = false;
    bool over = false;
};

// An object's tweens. It is added with the first of them, and rests while there are none.
class Tweener final : public Component {
public:
    void Start(Tween tween) {
        // Running tweens are only marked, since this may be called from a callback inside the loop
        // over `tweens_`. Those in `fresh_` aren't being stepped and can go at once.
        for (Tween& running : tweens_) running.over |= running.key == tween.key;
        std::erase_if(fresh_, [&](const Tween& waiting) { return waiting.key == tween.key; });
        fresh_.push_back(std::move(tween));
        SetEnabled(true);
    }

    template <class Visit>
    void ForEach(Visit visit) {
        for (Tween& tween : tweens_) visit(tween);
        for (Tween& tween : fresh_) visit(tween);
    }

    // Callbacks may start and stop tweens, so new ones wait in `fresh_` and ended ones are only marked.
    void OnAnimate() override {
        // The list changes only here, before the loop, so the references held during the loop stay
        // valid.
        std::erase_if(tweens_, [](const Tween& tween) { return tween.over; });
        std::ranges::move(fresh_, std::back_inserter(tweens_));
        fresh_.clear();
        if (tweens_.empty()) return SetEnabled(false);
        for (Tween& tween : tweens_) {
            // Live() is asked again for each tween, because a callback of the one before may have
            // changed the answer.
            if (Live() && !tween.over && !tween.paused) Advance(tween);
        }
    }

private:
    void Advance(Tween& tween) {
        constexpr double kSlack = 1e-4;  // as for waits: 0.1f seconds are six frames
        const Options& options = tween.options;
        const float seconds = options.realTime ? Time::UnscaledDelta() : Time::Delta();
        tween.elapsed += seconds;
        const double running = tween.elapsed - options.delay;
        // Until the delay is over the motion hasn't begun, and in a frame without time nothing is
        // applied.
        if (seconds == 0.0f || running < -kSlack) return;

        const bool finished = running >= options.time - kSlack;
        // The last frame uses exactly 1, so the motion lands on its target. A time of 0 always
        // counts as finished, which keeps it out of the division.
        const float eased = finished ? 1.0f : Eased(options.ease, static_cast<float>(running / options.time));
        std::visit(
            [&](auto& motion) {
                // Begins once, in the first frame after the delay; later runs of a loop reuse the
                // same starting value.
                if (!std::exchange(tween.begun, true)) motion.Begin(Object());
                motion.Apply(Object(), tween.backwards ? 1.0f - eased : eased, seconds);
            },
            tween.motion);
        // The motion's own callback may have stopped or replaced this tween, and then `done` must
        // not be called.
        if (!finished || tween.over) return;

        tween.over = options.loop == Loop::None;
        tween.backwards = options.loop == Loop::PingPong && !tween.backwards;
        // Takes off one run but keeps the delay and the excess: with a delay of 0.5 and a time of
        // 1, 1.52 becomes 0.52, so the next run is 0.02 in and doesn't wait again.
        tween.elapsed -= options.time;
        // Comes last, so that a callback finds this tween already over, or set up for its next
        // run.
        options.done();
    }

    std::vector<Tween> tweens_;
    std::vector<Tween> fresh_;
};

void Start(SceneObject& object, Key key, Motion motion, Options options) {
    object.GetOrAdd<Tweener>().Start({key, std::move(motion), std::move(options)});
}

template <class Visit>
void ForEachTween(const SceneObject& object, Visit visit) {
    if (auto* tweener = object.TryGet<Tweener>()) tweener->ForEach(visit);
}

}  // namespace

void MoveTo(SceneObject& object, Vec2 worldPosition, Options options) {
    Start(object, {Property::Position}, WorldMove{worldPosition}, std::move(options));
}

void MoveLocalTo(SceneObject& object, Vec2 localPosition, Options options) {
    Start(object, {Property::Position}, LocalMove{localPosition}, std::move(options));
}

void ScaleTo(SceneObject& object, Vec2 scale, Options options) {
    Start(object, {Property::Scale}, Scaling{scale}, std::move(options));
}

void ScaleTo(SceneObject& object, float scale, Options options) {
    ScaleTo(object, Vec2(scale), std::move(options));
}

void RotateTo(SceneObject& object, float degrees, Options options) {
    Start(object, {Property::Rotation}, Turning{degrees}, std::move(options));
}

// The drawable is part of the key, so several drawables on one object can change color side by
// side.
void ColorTo(Drawable& drawable, Color color, Options options) {
    Start(drawable.Object(), {Property::Color, &drawable}, Tinting{drawable, color, false},
          std::move(options));
}

void FadeTo(Drawable& drawable, float alpha, Options options) {
    Start(drawable.Object(), {Property::Color, &drawable}, Tinting{drawable, kWhite.WithAlpha(alpha), true},
          std::move(options));
}

void Value(Component& owner, float from, float to, Callback<float> apply, Options options, int channel) {
    Start(owner.Object(), {Property::Value, &owner, channel}, Counting{from, to, std::move(apply)},
          std::move(options));
}

bool FollowPath(SceneObject& object, std::string_view pathName, Options options, Facing facing) {
    NamedPath* path = NamedPath::Find(pathName);
    if (path) Start(object, {Property::Position}, Flight{path, facing}, std::move(options));
    return path != nullptr;
}

// Values stay where they are, and the marked tweens are removed at the next OnAnimate.
void Stop(SceneObject& object) {
    ForEachTween(object, [](Tween& tween) { tween.over = true; });
}

// A paused tween gathers no time, so its delay waits as well. Tweens started later aren't paused.
void Pause(SceneObject& object) {
    ForEachTween(object, [](Tween& tween) { tween.paused = true; });
}

void Resume(SceneObject& object) {
    ForEachTween(object, [](Tween& tween) { tween.paused = false; });
}

// Paused tweens count as running, and so do those still waiting out their delay.
bool Running(const SceneObject& object) {
    bool running = false;
    ForEachTween(object, [&running](const Tween& tween) { running |= !tween.over; });
    return running;
}

}  // namespace morvane::tween
