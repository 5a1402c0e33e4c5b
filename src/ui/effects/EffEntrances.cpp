/*
 * Puts an object at its starting position or scale when it is switched on, then starts a tween to
 * the final one.
 */
#include "ui/effects/EffEntrances.h"

namespace morvane {
namespace {

void Slide(SceneObject& object, Vec2 from, Vec2 to, const tween::Options& options) {
    // Set at once, so that during a delay the object waits at its start.
    object.SetLocalPosition(from);
    tween::MoveLocalTo(object, to, options);
}

}  // namespace

void EffDialog0::OnEnable() {
    Slide(Object(), mPosDiaB, mPosDiaE, {.ease = Ease::OutBounce});
}

void EffMoveRT::OnEnable() {
    Slide(Object(), mPosB, mPosE,
          {.time = mTimeAni,
           .delay = mTimeDelay,
           .ease = mType,
           .loop = mTweenLoopType,
           .realTime = isIgnoreTimeScale});
}

void EffMoveRTDelay::OnEnable() {
    // OnDisable only resets the position here, so a tween from the last showing may still be
    // running.
    tween::Stop(Object());
    // A negative delay counts as none.
    Slide(Object(), mPosBegin, mPosEnd,
          {.time = mTimeAction, .delay = std::max(mTimeDelay, 0.0f), .ease = Ease::OutBounce});
}

void EffImgScale::OnEnable() {
    tween::Stop(Object());
    Object().SetScale(mScaleFrom);
    tween::ScaleTo(Object(), mScaleTo,
                   {.time = mTimeAni, .delay = mTimeDelay, .ease = mType, .realTime = isIgnoreTimeScale});
}

}  // namespace morvane
