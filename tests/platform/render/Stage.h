/*
 * Gives the drawing and widget tests a scene to build in and a way to read the screen. The
 * constructor loads the test sprites and makes the canvas, Place adds sized widgets to it, and
 * ColorsAt renders a capture and turns chosen pixels into text that a test can compare in one
 * line.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/render/Atlases.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Rect.h"
#include "support/EngineTest.h"

namespace morvane {

// An empty world and a canvas, with the sprites of ./art as the packer built them.
class Stage : public EngineTest {
protected:
    Stage() {
        // The atlases are looked for beside the running executable, so the tests can be started
        // from any working directory.
        Atlases::Load(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "atlases");
        canvas.Add<Canvas>();
    }

    template <class T, class... Args>
    static T& Place(SceneObject& parent, Vec2 position, Vec2 size, Args&&... args) {
        // The Rect goes on before the widget, so the size is already there when the widget is
        // added.
        SceneObject& object = parent.AddChild("widget", position);
        object.Add<Rect>(size);
        return object.Add<T>(std::forward<Args>(args)...);
    }

    // What the screen shows at some points, as "rrggbb rrggbb ...".
    static std::string ColorsAt(std::initializer_list<Vec2> points) {
        Wake();
        const Picture capture = Picture::Decode(Renderer::CapturePng());
        std::string colors;
        for (const Vec2 point : points) {
            // Points have their origin in the middle and y upwards, while pixels count from the
            // top left. On a 480 by 800 screen (100, 200) becomes (340, 200).
            const glm::ivec2 pixel(Vec2(point.x, -point.y) + kScreenSize / 2.0f);
            const Color color = capture.Pixel(pixel.x, pixel.y) * 255.0f;
            colors += fmt::format("{}{:02x}{:02x}{:02x}", colors.empty() ? "" : " ", std::lround(color.r),
                                  std::lround(color.g), std::lround(color.b));
        }
        return colors;
    }

    SceneObject& root = Scenes::Root();
    // Must stay below root, since members are initialised in the order of their declaration.
    SceneObject& canvas = root.AddChild("canvas");
};

inline constexpr Color kRed = Color::Rgb(0xff0000);
inline constexpr Color kGreen = Color::Rgb(0x00ff00);
inline constexpr Color kBlue = Color::Rgb(0x0000ff);

}  // namespace morvane
