#pragma once

#include <string_view>

#include "platform/animation/Ease.h"
#include "platform/base/Callback.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace morvane {

class Component;
class Drawable;
class SceneObject;

// Changes over time:
//
//     tween::ScaleTo(panel, 1.0f, {.time = 0.3f, .ease = Ease::OutBack, .done = {this, &Shop::Opened}});
//
// A tween belongs to its object and stands still while that is off. A new one replaces a running one of
// the same property. It starts from the value that the property has when its delay is over.
namespace tween {

enum class Loop { None, Restart, PingPong };

struct Options {
    float time = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutExpo;
    Loop loop = Loop::None;
    bool realTime = false;  // ignores the time scale
    Callback<> done;        // after each run of a loop too; never for a tween that was stopped or replaced
};

void MoveTo(SceneObject& object, Vec2 worldPosition, Options options = {});
// Under a canvas this is the anchored position.
void MoveLocalTo(SceneObject& object, Vec2 localPosition, Options options = {});
void ScaleTo(SceneObject& object, Vec2 scale, Options options = {});
void ScaleTo(SceneObject& object, float scale, Options options = {});
// The local rotation; from 0 to 720 is two whole turns.
void RotateTo(SceneObject& object, float degrees, Options options = {});
void ColorTo(Drawable& drawable, Color color, Options options = {});
void FadeTo(Drawable& drawable, float alpha, Options options = {});

// Hands `apply` a number each frame. A component has one such tween for each `channel`.
void Value(Component& owner, float from, float to, Callback<float> apply, Options options = {},
           int channel = 0);

// How an object on a path turns into the way of travel.
struct Facing {
    bool turns = true;
    float nose = 90.0f;     // where its front points when it isn't rotated: 90 is up, -90 down
    float lookTime = 0.1f;  // about how long it takes to come round to a new heading
};

// Flies the object from where it stands to the named path's first node, and along the path to its end,
// at even speed if the ease is linear. Returns false, having done nothing, if there is no such path.
bool FollowPath(SceneObject& object, std::string_view pathName, Options options, Facing facing = {});

// These act on all of the object's own tweens.
void Stop(SceneObject& object);
void Pause(SceneObject& object);
void Resume(SceneObject& object);
bool Running(const SceneObject& object);

}  // namespace tween
}  // namespace morvane
