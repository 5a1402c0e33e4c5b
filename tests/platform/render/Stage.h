#pragma once

#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/input/Input.h"
#include "platform/render/Atlases.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Rect.h"

namespace morvane {

// An empty world and a canvas, with the sprites of ./art as the packer built them.
class Stage : public testing::Test {
protected:
    Stage() {
        Atlases::Load(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "atlases");
        ResetRunState();
        Time::Start();
        canvas.Add<Canvas>();
    }
    ~Stage() override { EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()); }
    static void TearDownTestSuite() { Renderer::Stop(); }

    void Step(int frames = 1) {
        for (; frames > 0; --frames) {
            Time::BeginFrame();
            Input::BeginFrame();
            Pointer::Dispatch();
            world.Update();
            world.Animate();
            world.DeleteDestroyed();
        }
    }

    template <class T, class... Args>
    static T& Place(SceneObject& parent, Vec2 position, Vec2 size, Args&&... args) {
        SceneObject& object = parent.AddChild("widget", position);
        object.Add<Rect>(size);
        return object.Add<T>(std::forward<Args>(args)...);
    }

    // What the screen shows at some points, as "rrggbb rrggbb ...".
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        world.Start();
        const Picture capture = Picture::Decode(Renderer::CapturePng());
        std::string colors;
        for (const Vec2 point : points) {
            const glm::ivec2 pixel(Vec2(point.x, -point.y) + kScreenSize / 2.0f);
            const Color color = capture.Pixel(pixel.x, pixel.y) * 255.0f;
            colors += fmt::format("{}{:02x}{:02x}{:02x}", colors.empty() ? "" : " ", std::lround(color.r),
                                  std::lround(color.g), std::lround(color.b));
        }
        return colors;
    }

    World world;
    SceneObject& root = world.SceneRoot();
    SceneObject& canvas = root.AddChild("canvas");
};

inline constexpr Color kRed = Color::Rgb(0xff0000);
inline constexpr Color kGreen = Color::Rgb(0x00ff00);
inline constexpr Color kBlue = Color::Rgb(0x0000ff);

}  // namespace morvane
