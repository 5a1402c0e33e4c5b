#pragma once

#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace morvane {

enum class Key { Back, Space, Enter, Backspace };

// This frame's pointer (the mouse, or the first finger) and keys. Positions are logical pixels from
// the screen's centre, y up.
class Input {
public:
    static bool PointerDown();  // went down in this frame
    static bool PointerHeld();  // is down, also in the frame it went down
    static bool PointerUp();    // went up in this frame
    static Vec2 PointerPosition();
    // Since the last frame; zero in the frame of a press, where a finger comes from nowhere.
    static Vec2 PointerDelta();
    // Notches turned in this frame; away from the player is positive.
    static float Wheel();

    static bool KeyDown(Key key);  // went down in this frame
    static bool BackPressed() { return KeyDown(Key::Back); }
    // UTF-8 typed in this frame.
    static const std::string& TypedText();

    // What the window, or a driver in its place, reports. It shows from the next frame on. A press
    // and its release never share a frame, so the quickest tap is seen held once.
    static void FeedPress(Vec2 position);
    static void FeedMove(Vec2 position);
    static void FeedRelease(Vec2 position);
    static void FeedWheel(float notches);
    static void FeedKey(Key key);
    static void FeedText(std::string_view text);

    // The engine's side.
    static void BeginFrame();
};

}  // namespace morvane
