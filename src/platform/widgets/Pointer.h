#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace morvane {

class Button;
class Control;
class SceneObject;
class Text;

// Routes the pointer to the interface. A press goes to the topmost widget under it and to nothing behind
// that. Points are canvas coordinates.
class Pointer {
public:
    // The engine calls this once a frame, after reading Input and before the updates.
    static void Dispatch();

    // Whether a widget of any kind, even a plain image, lies under the pointer.
    static bool IsOverInterface();
    // Whether the press in progress began on a control, or an input field has the keyboard.
    static bool HasSelection();

    // The topmost object that would stop a press at a point, and the control that would get it.
    static SceneObject* ObjectAt(Vec2 point);
    static Control* ControlAt(Vec2 point);
    // Whether a press at an object's centre would land on it, or on something within it or its control.
    static bool Reaches(const SceneObject& object);
    // The middle of an object's Rect, or else its origin.
    static Vec2 CentreOf(const SceneObject& object);

    // What a player could read and press now, from back to front.
    static std::vector<Text*> VisibleTexts();
    static std::vector<Button*> PressableButtons();

private:
    friend class Control;

    static bool Holds(const Control& control);
    static void Press(Vec2 point);
    static void Turn(Vec2 point, float notches);
    static void Hold(Vec2 point);
    static void Release(Vec2 point);
};

}  // namespace morvane
