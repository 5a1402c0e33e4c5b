/*
 * Turns the scene into batches of triangles and has a display draw them. Presenting, capturing and
 * measuring share one path: Compose refills the shared batcher from the gathered entries, and the
 * caller draws or counts the result at once. The display comes with the window, or with the first
 * capture when there is no window, and lasts until Stop.
 */
#include "platform/render/Renderer.h"

#include <malloc.h>

#include <fstream>
#include <set>

#include "platform/base/Log.h"
#include "platform/render/Atlases.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/device/Display.h"
#include "platform/render/text/GlyphCache.h"

namespace morvane {
namespace {

constexpr std::string_view kIcon = "app/icon";

// These belong to the process rather than to a run; Stop ends the display.
std::optional<Display> display;
DrawList drawList;
Batcher batcher;

// The result is the shared batcher itself, so it holds only until the next call. `density` is
// output pixels to a logical one.
const Batcher& Compose(float density) {
    GlyphCache::Shared().Tidy();
    batcher.Clear();
    for (const DrawList::Entry& entry : drawList.Gather()) {
        if (entry.state.tint.a <= 0.0f) continue;
        Painter painter(batcher, entry.state, entry.world, density);
        Guarded(entry.visual->Object().Name(), [&] { entry.visual->Paint(painter); });
    }
    return batcher;
}

Color Background() {
    return Camera::main ? Camera::main->background : kBlack;
}

}  // namespace

void Renderer::Start(const std::filesystem::path& assetFolder) {
    Atlases::Load(assetFolder / "atlases");
}

void Renderer::OpenWindow(const std::string& title) {
#ifdef M_MMAP_THRESHOLD
    // Left to itself, the allocator soon keeps decoded pictures and dropped textures in its heap, and
    // never gives that memory back: about 20 MB.
    constexpr int kLargeBlock = 256 * 1024;
    // Setting the threshold also stops glibc from raising it by itself. Larger blocks then get
    // their own mapping, which goes back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    // A hidden display left by an earlier capture is destroyed first.
    display.emplace(title);
    // Frame takes a remainder by the number of frames, so a sheet without any must not get that
    // far.
    if (Sprite::Exists(kIcon)) display->SetIcon(Atlases::Named(kIcon).Frame(0));
}

void Renderer::Stop() {
    display.reset();
}

void Renderer::Preload(std::string_view atlas) {
    const auto pages = Atlases::PagesOf(atlas);
    if (pages.empty()) Log::Fault("missing atlas \"{}\"", atlas);
    for (const TexturePage* page : pages) {
        // Without a visible window the look-up above still reports a wrong name.
        if (display && display->Visible()) display->Preload(*page);
    }
}

void Renderer::Present() {
    if (display && display->Visible()) display->Present(Compose(display->Density()), Background());
}

std::string Renderer::CapturePng(float scale) {
    if (!display) display.emplace(std::nullopt);
    return display->Capture(Compose(scale), Background(), scale);
}

void Renderer::SaveCapture(const std::filesystem::path& file, float scale) {
    const std::string png = CapturePng(scale);
    // The flush comes before the test, so that a write that fails late is noticed too.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Vec2 Renderer::WindowToScreen(Vec2 share) {
    const Vec2 fit = WindowSize() / kScreenSize;
    // The origin is the centre and y points up. In a window twice as wide as the logical screen
    // and just as high, the fit is (2, 1), so the right edge, share (1, 0.5), lands one whole
    // screen width from the centre.
    return Vec2(share.x - 0.5f, 0.5f - share.y) * WindowSize() / std::min(fit.x, fit.y);
}

Vec2 Renderer::WindowSize() {
    return display ? display->WindowSize() : kScreenSize;
}

Renderer::Cost Renderer::Measure() {
    Cost cost;
    std::set<const TexturePage*> pages;
    for (const Batcher::Batch& batch : Compose(1.0f).Batches()) {
        ++cost.drawCalls;
        cost.triangles += static_cast<int>(batch.indices.size() / 3);
        // A page counts once, however many batches use it.
        if (batch.page && pages.insert(batch.page).second) cost.textureBytes += batch.page->Bytes();
    }
    return cost;
}

}  // namespace morvane
