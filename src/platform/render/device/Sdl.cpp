/*
 * Has SDL_image write a PNG into a string made large enough beforehand, then cuts the string to
 * what was written.
 */
#include "platform/render/device/Sdl.h"

#include <stdexcept>

#include <SDL_image.h>

namespace morvane {

std::string EncodePng(SDL_Surface& surface) {
    // Even noise grows by far less than this.
    std::string png(2 * static_cast<std::size_t>(surface.pitch) * surface.h + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open, because its position afterwards is the PNG's length.
    const bool written = IMG_SavePNG_RW(&surface, stream, 0) == 0;
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!written) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    png.shrink_to_fit();
    return png;
}

}  // namespace morvane
