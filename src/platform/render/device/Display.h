#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Batcher.h"
#include "platform/render/device/TextureCache.h"

namespace morvane {

// A window and the device that draws batches into it.
class Display {
public:
    // Without a title the window is an unseen one that needs no display, good for captures only.
    // Throws std::runtime_error when it can't be had.
    explicit Display(const std::optional<std::string>& title);

    bool Visible() const;
    void SetIcon(const Region& region);

    Vec2 WindowSize() const;
    // Output pixels to a logical one, with the logical screen as large as fits the window.
    float Density() const;

    void Preload(const TexturePage& page) { textures_.Get(page); }
    void Present(const Batcher& batcher, Color background);
    // The bytes of a PNG.
    std::string Capture(const Batcher& batcher, Color background, float density);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Vec2 OutputSize() const;
    void Draw(const Batcher& batcher, Color background, Vec2 output, float density);

    Video video_;
    Sdl<SDL_Window> window_;
    Sdl<SDL_Renderer> renderer_;
    TextureCache textures_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace morvane
