/*
 * Loads images from bytes or files into a texture page of its own with a one-frame sheet, so that
 * they draw like sprites. Decode checks the declared size before any decoding, and Load and Flag
 * both go through it. Pixels are stored as premultiplied RGBA, four bytes each, top row first;
 * EncodePng turns them back. The data is never changed once a Picture holds it, which is why
 * copies can share it.
 */
#include "platform/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/render/SpriteSheet.h"
#include "platform/render/device/Sdl.h"

namespace morvane {
namespace {

constexpr int kLongestSide = 4096;
constexpr std::string_view kFlagFolder = "/usr/share/iso-flags-png-320x240";

unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    unsigned value = 0;
    // Bytes past the end are left out, so a read wholly outside gives 0. The start is limited
    // because substr throws beyond the size.
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length))
        value = value << 8U | byte;
    return value;
}

// Whether each of a PNG's chunks, up to its last, ends within the bytes. The decoder would otherwise read a
// chunk that claims megabytes a few bytes at a time past the end, for minutes.
bool ChunksFit(std::string_view bytes) {
    constexpr std::size_t kSignature = 8;
    constexpr std::size_t kLengthTypeAndCheck = 12;
    for (std::size_t at = kSignature; at < bytes.size();) {
        const std::size_t length = BigEndian(bytes, at, 4);
        // The length is compared first, so the second subtraction can't wrap below zero.
        if (length > bytes.size() - at || bytes.size() - at - length < kLengthTypeAndCheck) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        // A header chunk at 8 with 13 bytes of data leads to the next chunk at 33.
        at += kLengthTypeAndCheck + length;
    }
    return true;
}

// The longer side that a PNG's or a JPEG's header declares; 0 for anything else, and for a PNG whose chunks
// run past its end. A few bytes from the network could otherwise make the decoder ask for gigabytes.
unsigned DeclaredSide(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        if (!ChunksFit(bytes)) return 0;
        // Width and height follow the 8 bytes of signature and the first chunk's length and type,
        // 4 bytes each.
        return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // Each segment is 0xff, a marker, and a two-byte length that counts itself but not the two
    // bytes before it. In a truncated file the read gives 0 and the walk ends.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const unsigned marker = BigEndian(bytes, at + 1, 1);
        const bool startOfFrame = marker >= 0xc0 && marker <= 0xc2;
        // After marker and length comes one byte of precision, then height and width.
        if (startOfFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    return 0;
}

}  // namespace

struct Picture::Data {
    // Its pixels are yet to be appended.
    Data(int width, int height) : page(width, height) {
        // Both users of this constructor append exactly this many bytes, row by row.
        page.pixels.reserve(page.Bytes());
        sheet.size = Vec2(width, height);
        sheet.frames = {Region::Of(page, {0, 0}, sheet.size)};
    }

    explicit Data(const SDL_Surface& surface) : Data(surface.w, surface.h) {
        // Rows are copied one by one, since a surface may pad them.
        for (int y = 0; y < surface.h; ++y) {
            const std::uint8_t* row = RowOf(surface, y);
            page.pixels.insert(page.pixels.end(), row, row + std::ptrdiff_t{4} * surface.w);
        }
        const std::uint8_t* const end = page.pixels.data() + page.pixels.size();
        for (std::uint8_t* pixel = page.pixels.data(); pixel != end; pixel += 4) {
            if (pixel[3] == SDL_ALPHA_OPAQUE) continue;
            // A channel of 200 at alpha 128 becomes 100.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
        }
    }

    TexturePage page;
    SpriteSheet sheet;
};

Picture Picture::Decode(std::string_view bytes) {
    Picture picture;
    // Refused here, before the decoder can allocate anything for the declared size.
    if (const unsigned side = DeclaredSide(bytes); side == 0 || side > kLongestSide) return picture;
    // The stream reads the caller's bytes in place, so they must last until decoding is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Read as the format that the header declared, never as another that the bytes also look like.
    SDL_Surface* decoded = bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    // The two loaders leave the stream open, so it is closed here whether or not they succeeded.
    SDL_RWclose(stream);
    if (const auto surface = AsRgba(Sdl<SDL_Surface>(decoded))) {
        picture.data_ = std::make_shared<Data>(*surface);
    }
    return picture;
}

Picture Picture::Load(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that can't be opened yields no bytes, which Decode turns into no picture.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Decode(bytes.view());
}

Picture Picture::Flag(std::string_view region) {
    // The code may come from a peer, and becomes part of a path.
    std::string name;
    for (const unsigned char letter : region) {
        // Letters alone get through, so a separator or a dot can't lead out of the folder. The
        // unsigned type matters, as isalpha is undefined for negative values.
        if (!std::isalpha(letter)) return {};
        name += static_cast<char>(std::tolower(letter));
    }
    return Load(std::filesystem::path(kFlagFolder) / (name + ".png"));
}

std::vector<std::string> Picture::FlagRegions() {
    std::vector<std::string> regions;
    std::error_code noFlags;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(kFlagFolder, noFlags)) {
        if (std::string name = file.path().stem(); name.size() == 2) regions.push_back(std::move(name));
    }
    std::ranges::sort(regions);
    return regions;
}

Picture Picture::Shrunk(int factor) const {
    // A picture smaller than the factor on either side would shrink to nothing, so it is returned
    // as it is, sharing its pixels.
    if (!data_ || data_->page.width < factor || data_->page.height < factor) return *this;
    const TexturePage& source = data_->page;
    // Averaging premultiplied values keeps the colour of transparent pixels from bleeding in.
    const auto average = [&](int left, int top, int channel) {
        int sum = 0;
        for (int y = top; y < top + factor; ++y) {
            const std::uint8_t* row = &source.pixels[std::size_t{4} * y * source.width];
            for (int x = left; x < left + factor; ++x) sum += row[4 * x + channel];
        }
        return static_cast<std::uint8_t>(sum / (factor * factor));
    };

    // Rounds down: 101 columns at a factor of 4 give 25, and the last column is dropped.
    const auto small = std::make_shared<Data>(source.width / factor, source.height / factor);
    for (int y = 0; y < small->page.height; ++y) {
        for (int x = 0; x < small->page.width; ++x) {
            for (int channel = 0; channel < 4; ++channel)
                small->page.pixels.push_back(average(x * factor, y * factor, channel));
        }
    }
    Picture picture;
    picture.data_ = small;
    return picture;
}

Vec2 Picture::Size() const {
    return data_ ? data_->sheet.size : Vec2(0.0f);
}

Color Picture::Pixel(int x, int y) const {
    if (!data_ || x < 0 || y < 0 || x >= data_->page.width || y >= data_->page.height) return kClear;
    const auto pixel = data_->page.pixels.begin() + std::ptrdiff_t{4} * (y * data_->page.width + x);
    const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Picture::EncodePng() const {
    if (!data_) return {};
    const TexturePage& page = data_->page;
    auto straight = page.pixels;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        // Setting the two low bits finds the alpha of the same pixel, as in 5 giving 7. Alpha
        // itself is never rewritten, so it is still right for the channels after.
        const int alpha = straight[i | 3U];
        // PNG wants straight alpha. Rounding down loses a little: the 100 stored for 200 at alpha
        // 128 comes back as 199.
        if (i % 4 != 3 && alpha > 0) straight[i] = straight[i] * 255 / alpha;
    }
    // The surface borrows these pixels, so the copy must outlive it.
    const Sdl<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), page.width, page.height, 32, 4 * page.width, SDL_PIXELFORMAT_RGBA32));
    return surface ? morvane::EncodePng(*surface) : std::string();
}

const SpriteSheet* Picture::Sheet() const {
    // Points into the shared data, so it holds only as long as some copy of the picture does.
    return data_ ? &data_->sheet : nullptr;
}

}  // namespace morvane
