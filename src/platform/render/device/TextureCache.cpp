/*
 * Keeps textures by page id and stamps each with the frame of its last use. BeginFrame advances
 * that count and drops what has long been idle; Get makes room, creates what is absent and uploads
 * changed pixels. The budget is soft: textures used in this frame or the last are kept even beyond
 * it.
 */
#include "platform/render/device/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace morvane {
namespace {

// 48 MiB, enough for twelve pages of 1024 by 1024 at four bytes a pixel.
constexpr std::size_t kBudget = std::size_t{48} << 20U;
// Counted in frames drawn, not in time: a minute if they come at the full rate.
constexpr int kIdleFrames = 60 * Time::kFramesPerSecond;

bool AllOpaque(const SDL_Surface& rgba) {
    for (int y = 0; y < rgba.h; ++y) {
        for (int x = 0; x < rgba.w; ++x) {
            if (RowOf(rgba, y)[4 * x + 3] != SDL_ALPHA_OPAQUE) return false;
        }
    }
    return true;
}

}  // namespace

// Colours already hold their alpha, so the source is added as it is: half-transparent white, 0.5,
// over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
SDL_BlendMode TextureCache::Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void TextureCache::BeginFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& entry) { return frame_ - entry.second.lastUse > kIdleFrames; });
}

SDL_Texture* TextureCache::Get(const TexturePage& page) {
    if (!entries_.contains(page.id)) {
        MakeRoom(page.Bytes());
        // A failed page is stored too, with a null texture, so the fault isn't repeated at each
        // draw while the entry lasts.
        entries_[page.id] = Create(page);
    }
    Entry& entry = entries_[page.id];
    entry.lastUse = frame_;
    if (entry.revision != page.revision) {
        entry.revision = page.revision;
        SDL_UpdateTexture(entry.texture.get(), nullptr, page.pixels.data(), page.width * 4);
    }
    return entry.texture.get();
}

void TextureCache::MakeRoom(std::size_t bytes) {
    // From here on `bytes` is the total with the new page included.
    for (const auto& [id, entry] : entries_) bytes += entry.bytes;
    while (bytes > kBudget && !entries_.empty()) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        // What the last frame drew this one probably will too; better over budget than reloading it.
        if (oldest->second.lastUse >= frame_ - 1) return;
        bytes -= oldest->second.bytes;
        entries_.erase(oldest);
    }
}

TextureCache::Entry TextureCache::Create(const TexturePage& page) const {
    Entry entry{.bytes = page.Bytes(), .revision = page.revision};
    Sdl<SDL_Surface> loaded;
    if (!page.file.empty()) {
        loaded = AsRgba(Sdl<SDL_Surface>(IMG_Load(page.file.c_str())));
        // The size must match because texture coordinates were worked out from the page's stated
        // measures.
        if (!loaded || loaded->w != page.width || loaded->h != page.height) {
            Log::Fault("missing or damaged atlas page {}", page.file);
            return entry;
        }
    }
    Sdl<SDL_Texture> texture(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               page.width, page.height));
    if (!texture) {
        Log::Fault("cannot make a texture: {}", SDL_GetError());
        return entry;
    }
    SDL_UpdateTexture(texture.get(), nullptr, loaded ? loaded->pixels : page.pixels.data(),
                      loaded ? loaded->pitch : page.width * 4);
    SDL_SetTextureBlendMode(texture.get(), Premultiplied());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    // Only pages from files are examined. Those with pixels in memory count as not opaque and go
    // on blending.
    entry.opaque = loaded && AllOpaque(*loaded);
    return entry;
}

}  // namespace morvane
