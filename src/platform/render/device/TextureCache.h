#pragma once

#include <unordered_map>

#include "platform/render/SpriteSheet.h"
#include "platform/render/device/Sdl.h"

namespace morvane {

// Makes a page's texture when it is first drawn, and drops it when it has long been unused or its
// memory is wanted.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    // Source plus what its alpha leaves of the target.
    static SDL_BlendMode Premultiplied();

    void BeginFrame();
    // Null if the page can't be loaded, which is a fault.
    SDL_Texture* Get(const TexturePage& page);
    // Whether a page that has been got hides all that is behind it.
    bool IsOpaque(const TexturePage& page) const { return entries_.at(page.id).opaque; }

private:
    struct Entry {
        Sdl<SDL_Texture> texture;
        std::size_t bytes = 0;
        int revision = 0;
        bool opaque = false;
        std::int64_t lastUse = 0;
    };

    void MakeRoom(std::size_t bytes);
    Entry Create(const TexturePage& page) const;

    SDL_Renderer& renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace morvane
