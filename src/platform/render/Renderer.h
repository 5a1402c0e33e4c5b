#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace morvane {

// Draws the scene, to a window if one was opened. Without one nothing is rasterised and no texture is
// loaded until a capture is asked for, and that needs no display.
class Renderer {
public:
    // Learns the sprites in `<assetFolder>/atlases`. Call it before any scene is built.
    static void Start(const std::filesystem::path& assetFolder);
    // Opens the game's window. Throws std::runtime_error with one clear line when it can't.
    static void OpenWindow(const std::string& title);
    // Closes the window and frees every texture.
    static void Stop();

    // Loads an atlas now, so that no later frame waits for it.
    static void Preload(std::string_view atlas);

    // Draws a frame to the window, if there is one. It doesn't wait for the display.
    static void Present();

    // The logical screen as it stands, as the bytes of an RGB PNG, `scale` pixels to a logical one.
    // Throws std::runtime_error when there is no way to draw.
    static std::string CapturePng(float scale = 1.0f);
    static void SaveCapture(const std::filesystem::path& file, float scale = 1.0f);

    // From a place in the window, as shares of its size from the top left, to canvas coordinates.
    static Vec2 WindowToScreen(Vec2 share);
    // In the units of the window's mouse events.
    static Vec2 WindowSize();

    struct Cost {
        int drawCalls = 0;
        int triangles = 0;
        std::size_t textureBytes = 0;
    };
    // What drawing the scene as it stands would take. It needs no window and loads no texture.
    static Cost Measure();
};

}  // namespace morvane
