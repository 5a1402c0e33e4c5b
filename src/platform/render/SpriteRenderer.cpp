/*
 * Picks a strip's frame from the time since the last restart and paints it, mirrored by a negative
 * scale where a flip is set.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"

namespace morvane {

void SpriteRenderer::Restart() {
    startTime_ = Time::Now();
}

int SpriteRenderer::ShownFrame() const {
    // At 15 frames a second, half a second reaches frame 7: a strip of 6 shows frame 1 if it
    // loops, otherwise 5.
    const int reached = frame + static_cast<int>((Time::Now() - startTime_) * framesPerSecond);
    return loop ? reached % sprite.Frames() : std::min(reached, sprite.Frames() - 1);
}

void SpriteRenderer::Draw(Painter& painter) const {
    const Affine flip = Affine::Of(Vec2(0.0f), 0.0f, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    painter.Draw(sprite, flip, kWhite, false, ShownFrame());
}

}  // namespace morvane
