#pragma once

#include <vector>

#include "platform/scene/Component.h"

// Effects that keep their object travelling. Positions are local.
namespace morvane {

// Angle 0 is straight above the centre, and growing angles run clockwise.
class EffCircleMove final : public Component {
public:
    float mAngleSpeed = 90.0f;  // Degrees a second.
    float mAngleCur = 0.0f;
    float mRadius = 0.0f;
    Vec2 mPosCenter{0.0f};

    void OnUpdate() override;
};

// Travels from point to point at an even speed.
class EffPathMove : public Component {
public:
    std::vector<Vec2> arrPos;
    float mSpeed = 100.0f;
    int inPosB = 0;  // The point being approached.

    void OnUpdate() override;

protected:
    void StartFrom(int point);
    // Picks the next point once the last one is reached.
    virtual void Wrap() = 0;

private:
    void Advance();
};

// Round and round a closed path, beginning on point inPosB.
class EffSquareMove final : public EffPathMove {
public:
    void OnStart() override { StartFrom(inPosB); }

private:
    void Wrap() override { inPosB = 0; }
};

// Along an open path and then from its start again, beginning on the point before inPosB.
class EffListMove final : public EffPathMove {
public:
    EffListMove() { inPosB = 1; }

    void OnStart() override { StartFrom(inPosB - 1); }

private:
    void Wrap() override;
};

}  // namespace morvane
