/*
 * Moves objects round a circle or from point to point; on a path, the travel left over after
 * reaching a point goes towards the next one.
 */
#include "ui/effects/EffPaths.h"

namespace morvane {

void EffCircleMove::OnUpdate() {
    mAngleCur += mAngleSpeed * Time::Delta();
    if (mAngleCur < 0.0f) mAngleCur += 360.0f;
    if (mAngleCur > 360.0f) mAngleCur -= 360.0f;
    Object().SetLocalPosition(mPosCenter + Direction(90.0f - mAngleCur) * mRadius);
}

void EffPathMove::StartFrom(int point) {
    Object().SetLocalPosition(arrPos.at(point));
    Advance();
}

void EffPathMove::OnUpdate() {
    float step = mSpeed * Time::Delta();
    if (const float distance = glm::distance(Object().LocalPosition(), arrPos.at(inPosB)); distance <= step) {
        StartFrom(inPosB);
        step -= distance;
    }
    Object().SetLocalPosition(MoveTowards(Object().LocalPosition(), arrPos.at(inPosB), step));
}

void EffPathMove::Advance() {
    if (++inPosB >= std::ssize(arrPos)) Wrap();
}

void EffListMove::Wrap() {
    inPosB = 1;
    // Overrides the position StartFrom has just set, so the object jumps from the last point back
    // to the first.
    Object().SetLocalPosition(arrPos.front());
}

}  // namespace morvane
