#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

// Effects that play each time their object is switched on. Positions are local.
namespace morvane {

// Bounces a panel from its closed place to its open one.
class EffDialog0 : public Component {
public:
    Vec2 mPosDiaB{0.0f};
    Vec2 mPosDiaE{0.0f};

    void OnEnable() override;
    void OnDisable() override { Object().SetLocalPosition(mPosDiaB); }
};

// Drops a panel onto the centre from above the screen.
class EffDialog final : public EffDialog0 {
public:
    EffDialog() { mPosDiaB = {0.0f, 1200.0f}; }
};

class EffMoveRT final : public Component {
public:
    Vec2 mPosB{0.0f};
    Vec2 mPosE{0.0f};
    float mTimeDelay = 0.0f;
    float mTimeAni = 1.0f;
    bool isIgnoreTimeScale = true;
    tween::Loop mTweenLoopType = tween::Loop::None;
    Ease mType = Ease::OutBounce;

    void OnEnable() override;
    void OnDisable() override { tween::Stop(Object()); }
};

class EffMoveRTDelay final : public Component {
public:
    Vec2 mPosBegin{0.0f};
    Vec2 mPosEnd{0.0f};
    float mTimeAction = 1.0f;
    float mTimeDelay = 0.0f;

    void OnEnable() override;
    void OnDisable() override { Object().SetLocalPosition(mPosBegin); }
};

class EffImgScale final : public Component {
public:
    float mTimeDelay = 0.0f;
    float mTimeAni = 1.0f;
    float mScaleFrom = 0.0f;
    float mScaleTo = 1.0f;
    Ease mType = Ease::OutBounce;
    bool isIgnoreTimeScale = true;

    void OnEnable() override;
};

}  // namespace morvane
