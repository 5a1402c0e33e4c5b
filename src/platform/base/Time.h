#pragma once

#include <cstdint>

namespace morvane {

// Frame time. Every frame is one sixtieth of a second; the scale slows or stops what the game sees of it.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kStep = 1.0f / kFramesPerSecond;

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

    // This frame's length in seconds.
    static float Delta() { return kStep * scale_; }
    static constexpr float UnscaledDelta() { return kStep; }

    // Seconds of frames since the game started.
    static double Now() { return now_; }
    static double UnscaledNow() { return static_cast<double>(frame_) / kFramesPerSecond; }
    static std::int64_t Frame() { return frame_; }

    // The engine's side.
    static void Start() {
        scale_ = 1.0f;
        now_ = 0.0;
        frame_ = 0;
    }
    static void BeginFrame(bool standingStill) {
        if (!standingStill) now_ += static_cast<double>(scale_) / kFramesPerSecond;
        ++frame_;
    }

private:
    static inline float scale_ = 1.0f;
    static inline double now_ = 0.0;
    static inline std::int64_t frame_ = 0;
};

}  // namespace morvane
