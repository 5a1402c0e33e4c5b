/*
 * Reads a sprite's settings from the text of the SVG's root tag with plain string searches, not an
 * XML parser. The constructor checks each setting as it reads it and throws with the file's path
 * at the first bad one. The raster sizes follow from those settings, while the fingerprint reads
 * the file again along with what it refers to.
 */
#include "SpriteSource.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace morvane::atlas {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Returns the tag without its closing bracket, or nothing when there is none, which the
// constructor then reports as a missing width. Comments are jumped whole, so an `<svg` inside one
// isn't taken for the root.
std::string RootTag(const std::string& svg) {
    std::size_t at = svg.find('<');
    while (at != std::string::npos && svg.compare(at, 4, "<svg") != 0) {
        const bool comment = svg.compare(at, 4, "<!--") == 0;
        at = svg.find('<', comment ? svg.find("-->", at) : at + 1);
    }
    return at == std::string::npos ? "" : svg.substr(at, svg.find('>', at) - at);
}

std::istringstream Attribute(const std::string& tag, const std::string& name, const char* fallback) {
    const std::string key = name + '=';
    for (std::size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
        // Whitespace must come before the name, or `width=` would also match the end of
        // `stroke-width=`.
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const std::size_t quote = at + key.size();
        return std::istringstream(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    }
    return std::istringstream(fallback);
}

// Adds `path` and, in turn, every existing file whose name appears in it.
void CollectReferences(const fs::path& path, std::set<fs::path>& found) {
    // A file is recorded before its text is searched, so files that refer to each other don't
    // recurse forever.
    if (!fs::is_regular_file(path) || !found.insert(path.lexically_normal()).second) return;
    const std::string text = ReadFile(path);
    for (const std::string_view suffix : {".svg", ".css", ".xml"}) {
        for (std::size_t at = text.find(suffix); at != std::string::npos; at = text.find(suffix, at + 1)) {
            // With no delimiter before the name, npos + 1 wraps to 0 and the name starts with the
            // text.
            const std::size_t start = text.find_last_of("\"'( \t\n", at) + 1;
            CollectReferences(path.parent_path() / text.substr(start, at + suffix.size() - start), found);
        }
    }
}

// Rounds to nearest, so 10.25 at scale 2 gives 21, and keeps at least one pixel.
int Pixels(float logical, float scale) {
    return std::max(1, static_cast<int>(std::lround(logical * scale)));
}

}  // namespace

SpriteSource::SpriteSource(fs::path svg) : path(std::move(svg)) {
    const std::string root = RootTag(ReadFile(path));
    const auto require = [&](bool sound, const char* complaint) {
        if (!sound) throw std::runtime_error(path.string() + ": " + complaint);
    };
    require(Attribute(root, "width", "") >> width && width > 0, "the root needs a width");
    require(Attribute(root, "height", "") >> height && height > 0, "the root needs a height");
    require(Attribute(root, "data-scale", "2") >> scale && scale > 0, "data-scale must be above 0");
    require(Attribute(root, "data-frames", "1") >> frames && frames > 0, "data-frames must be 1 or more");
    // The root spans the whole strip: a width of 120 with 4 frames leaves 30 for each, or 60
    // pixels at scale 2.
    width /= static_cast<float>(frames);
    tile = Attribute(root, "data-tile", "false").str() == "true";

    auto& [left, top, right, bottom] = slice;
    require(Attribute(root, "data-slice", "0 0 0 0") >> left >> top >> right >> bottom &&
                left + right <= width && top + bottom <= height,
            "data-slice needs four borders that fit the picture");
}

int SpriteSource::PixelWidth() const {
    return Pixels(width, scale);
}

int SpriteSource::PixelHeight() const {
    return Pixels(height, scale);
}

std::uint64_t SpriteSource::Fingerprint() const {
    std::set<fs::path> files;
    CollectReferences(path, files);
    std::string all = ReadFile(path);
    // The set is in path order, so the same paths are always joined in the same order.
    for (const fs::path& file : files) all += ReadFile(file);
    return std::hash<std::string>{}(all);
}

}  // namespace morvane::atlas
