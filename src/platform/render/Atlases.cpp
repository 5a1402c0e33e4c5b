/*
 * Reads atlas index files into one process-wide library of texture pages and sprite sheets, and
 * looks sheets up by name. Asking for a name creates an empty sheet if there is none, and a later
 * load fills that same sheet, so references handed out before loading stay good.
 */
#include "platform/render/Atlases.h"

#include <deque>
#include <fstream>
#include <set>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace morvane {
namespace {

struct Library {
    std::set<std::filesystem::path> folders;
    // Deques, because appending to one never moves its elements: regions, sheets and callers hold
    // pointers into them.
    std::deque<TexturePage> pages;
    std::deque<SpriteSheet> sheets;
    // The keys view the sheets' own `name` strings, so a sheet's name must not change once it is
    // entered.
    std::unordered_map<std::string_view, SpriteSheet*> byName;

    SpriteSheet& Named(std::string_view name) {
        if (const auto known = byName.find(name); known != byName.end()) return *known->second;
        SpriteSheet& sheet = sheets.emplace_back(SpriteSheet{.name = std::string(name)});
        byName.emplace(sheet.name, &sheet);
        return sheet;
    }
};

// Made on first use, because sprites may be named by static constants.
Library& TheLibrary() {
    static Library library;
    return library;
}

bool ReadSprite(std::istream& index, SpriteSheet& sheet, const std::vector<const TexturePage*>& pages) {
    glm::ivec2 pixels(0);
    int frames = 0;
    // Borders come in the order left, top, right, bottom. If a number can't be read, `frames` is
    // 0, the loop is skipped and the empty sheet makes the result false.
    index >> sheet.size.x >> sheet.size.y >> sheet.lowBorder.x >> sheet.highBorder.y >> sheet.highBorder.x >>
        sheet.lowBorder.y >> pixels.x >> pixels.y >> frames;
    // A sprite that is listed again replaces its earlier frames instead of adding to them.
    sheet.frames.clear();
    for (; frames > 0; --frames) {
        std::size_t page = 0;
        glm::ivec2 corner(0);
        // Page numbers count from 0 within this one index file, so a page has to be listed before
        // the sprites that use it.
        if (!(index >> page >> corner.x >> corner.y) || page >= pages.size()) return false;
        sheet.frames.push_back(Region::Of(*pages[page], corner, pixels));
    }
    return !sheet.frames.empty();
}

// The format is described in tools/atlas/Atlas.h.
bool ReadIndex(const std::filesystem::path& file) {
    std::ifstream index(file);
    std::vector<const TexturePage*> pages;
    for (std::string kind, name; index >> kind >> name;) {
        if (kind == "page") {
            TexturePage& page = TheLibrary().pages.emplace_back(0, 0);
            page.file = file.parent_path() / name;
            if (!(index >> page.width >> page.height)) return false;
            pages.push_back(&page);
        } else if (!ReadSprite(index, TheLibrary().Named(name), pages)) {
            return false;
        }
    }
    return index.eof();
}

}  // namespace

void Atlases::Load(const std::filesystem::path& folder) {
    // The folder is noted before it is read, so an absent or damaged one isn't tried again, and
    // still makes Loaded true.
    if (!TheLibrary().folders.insert(folder).second) return;
    std::error_code absent;  // Each sprite that is then asked for is reported.
    for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
        if (entry.path().extension() == ".index" && !ReadIndex(entry.path())) {
            Log::Fault("damaged atlas index {}", entry.path().string());
        }
    }
}

bool Atlases::Loaded() {
    return !TheLibrary().folders.empty();
}

const SpriteSheet& Atlases::Named(std::string_view name) {
    return TheLibrary().Named(name);
}

std::vector<const TexturePage*> Atlases::PagesOf(std::string_view atlas) {
    std::vector<const TexturePage*> pages;
    for (const TexturePage& page : TheLibrary().pages) {
        // Two stems drop two extensions: `hud.0.png` becomes `hud.0` and then `hud`, so all
        // numbered pages of an atlas match.
        if (std::filesystem::path(page.file).stem().stem() == atlas) pages.push_back(&page);
    }
    return pages;
}

void Atlases::ReportMissing(const SpriteSheet& sheet) {
    static auto& reported = PerRun<std::set<const SpriteSheet*>>();
    if (reported.insert(&sheet).second) Log::Fault("missing sprite \"{}\"", sheet.name);
}

}  // namespace morvane
