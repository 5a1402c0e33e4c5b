/*
 * Opens an SDL window, seen or hidden, and draws batches into it or into a texture that becomes a
 * PNG. Construction goes from video driver to window to renderer to texture cache, each needing
 * the one before, and throws when a step fails. Present and Capture both go through Draw, which
 * maps logical coordinates to output pixels and fetches each batch's texture from the cache; they
 * differ only in the target, its size and the density.
 */
#include "platform/render/device/Display.h"

#include <SDL_image.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// SDL unloads the OpenGL driver with the last window, and the leak checker would then report all that
// the driver's globals held. Under the sanitizers, libraries stay loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace morvane {
namespace {

// Of the desktop's free height; the rest is for the title bar.
constexpr float kDesktopShare = 0.92f;
// Limits only the size at which a window opens; it can be enlarged afterwards.
constexpr float kLargestFirstScale = 2.0f;
constexpr float kSmallestScale = 0.25f;

// Call it straight after the SDL call it checks, since another one could replace the error text.
void Require(bool succeeded, const std::string& complaint) {
    if (!succeeded) throw std::runtime_error(complaint + ": " + SDL_GetError());
}

Sdl<SDL_Window> MakeWindow(const std::optional<std::string>& title) {
    float scale = 1.0f;
    // A hidden window, or a desktop whose bounds can't be had, keeps the scale of 1.
    if (SDL_Rect desktop; title && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const Vec2 fit = Vec2(desktop.w, desktop.h) * kDesktopShare / kScreenSize;
        // A fit of 1.7 becomes 1.5 below, one of 2.6 is held to 2, and one of 0.8 stays, since
        // only enlargements are rounded.
        scale = std::clamp(std::min(fit.x, fit.y), kSmallestScale, kLargestFirstScale);
        // Half steps keep the art's pixels regular.
        if (scale > 1.0f) scale = std::floor(scale * 2.0f) / 2.0f;
    }
    const glm::ivec2 size(kScreenSize * scale);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Depth is settled by sorting.
    const Uint32 flags = title ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    Sdl<SDL_Window> window(SDL_CreateWindow(title.value_or("").c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                            flags | SDL_WINDOW_OPENGL));
    Require(window != nullptr, "cannot open a window");
    const glm::ivec2 smallest(kScreenSize * kSmallestScale);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    return window;
}

Sdl<SDL_Renderer> MakeRenderer(SDL_Window& window) {
    Sdl<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    // SDL refuses a blend mode that the renderer doesn't support, so this also tests for the one
    // that the textures will need.
    Require(renderer && SDL_SetRenderDrawBlendMode(renderer.get(), TextureCache::Premultiplied()) == 0,
            "cannot draw with OpenGL");
    return renderer;
}

}  // namespace

Display::Video::Video(bool offscreen) {
    // A driver already chosen by hint or environment is respected, even one that shows nothing.
    const bool needsDesktop = !offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The Wayland driver complains aloud when it is tried in vain.
    if (needsDesktop && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");

    // Leaves SIGINT and SIGTERM to the program; SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Only the override priority beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint lasts just for the start above, so that a window opened later chooses its driver
    // afresh. It is reset before the check, and so after a failure as well.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Require(started, "no display");

    // With no display SDL falls back on drawing to nowhere, which is no use to a player.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (needsDesktop && (driver == "offscreen" || driver == "dummy")) {
        // The destructor doesn't run for an object whose constructor throws, so the subsystem is
        // ended by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

// The members are initialised in the order of their declaration and destroyed in reverse: textures
// go before their renderer, the renderer before its window, and the video subsystem last.
Display::Display(const std::optional<std::string>& title)
    : video_(!title), window_(MakeWindow(title)), renderer_(MakeRenderer(*window_)), textures_(*renderer_) {}

bool Display::Visible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Display::SetIcon(const Region& region) {
    const auto page = AsRgba(Sdl<SDL_Surface>(IMG_Load(region.page->file.c_str())));
    if (!page) return;
    const Vec2 pageSize(page->w, page->h);
    // Undoes Region::Of, whose v is larger at the bottom, hence `max.y` for the top. A 32 by 32
    // picture at (64, 32) on a 256 by 256 page has uv from (0.25, 0.25) to (0.375, 0.125), which
    // gives back that corner and, through the absolute value, that size.
    const glm::ivec2 corner(glm::round(Vec2(region.uv.min.x, region.uv.max.y) * pageSize));
    const glm::ivec2 size(glm::round(glm::abs(region.uv.Size()) * pageSize));
    // Borrows the page's pixels without copying them. The page's pitch steps from row to row, and
    // the page is declared first, so it outlives the icon.
    const Sdl<SDL_Surface> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(RowOf(*page, corner.y) + std::ptrdiff_t{4} * corner.x, size.x,
                                           size.y, 32, page->pitch, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), icon.get());
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

// In pixels, which can outnumber the window's own units on a high-density desktop.
Vec2 Display::OutputSize() const {
    glm::ivec2 size(1);
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

float Display::Density() const {
    const Vec2 fit = OutputSize() / kScreenSize;
    // The smaller ratio keeps the whole logical screen in view; the other direction gets bars.
    return std::min(fit.x, fit.y);
}

void Display::Present(const Batcher& batcher, Color background) {
    Draw(batcher, background, OutputSize(), Density());
    SDL_RenderPresent(renderer_.get());
}

std::string Display::Capture(const Batcher& batcher, Color background, float density) {
    // The target has just the logical screen's shape, so a capture has no bars, apart from
    // rounding.
    const glm::ivec2 size(glm::round(kScreenSize * density));
    // Destroying the target makes the window the target again.
    const Sdl<SDL_Texture> target(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    const Sdl<SDL_Surface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    Require(target && picture && SDL_SetRenderTarget(renderer_.get(), target.get()) == 0, "cannot capture");
    Draw(batcher, background, size, density);
    // Reads from the current target, so it must come while the texture is still set.
    Require(SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                                 picture->pitch) == 0,
            "cannot read the capture");
    return EncodePng(*picture);
}

void Display::Draw(const Batcher& batcher, Color background, Vec2 output, float density) {
    // The clear also paints the bars beside the logical screen.
    const Rgba clear = ToBytes(background);
    SDL_SetRenderDrawColor(renderer_.get(), clear[0], clear[1], clear[2], SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());

    // Every drawing counts as a frame for the cache, captures included.
    textures_.BeginFrame();
    // Rounded down to a whole pixel: an output 801 wide has its centre at 400.
    const Vec2 centre = glm::floor(output / 2.0f);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        SDL_Texture* texture = batch.page ? textures_.Get(*batch.page) : nullptr;
        // A null texture would draw the batch in plain colour, so a page that failed to load is
        // left out instead.
        if (batch.page && !texture) continue;
        vertices_.clear();
        for (const auto& [position, uv, color] : batch.vertices) {
            // Logical y points up and output y down. In an 800 by 600 output at density 2, (10,
            // 20) goes to (420, 260).
            vertices_.push_back({{centre.x + position.x * density, centre.y - position.y * density},
                                 {color[0], color[1], color[2], color[3]},
                                 {uv.x, uv.y}});
        }
        // Blending a backdrop changes nothing, and costs a software rasteriser a millisecond or more.
        const auto solid = [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
        // The blend mode stays with the texture, so it is set both ways each time. Otherwise a
        // picture drawn solid once would stay unblended when it later fades.
        if (texture && textures_.IsOpaque(*batch.page)) {
            const bool covers = std::ranges::all_of(vertices_, solid);
            SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : TextureCache::Premultiplied());
        }
        SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
}

}  // namespace morvane
