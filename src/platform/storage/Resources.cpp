/*
 * Finds the text of a resource, first among the living overrides and then in a file under the
 * root. Exists and Text share that order, so an override hides the file for both. The root and the
 * list of overrides are global to the process, and SetRoot has to come before any lookup that
 * should find a file under that folder.
 */
#include "platform/storage/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/storage/Files.h"

namespace morvane {
namespace {

std::filesystem::path root;
std::vector<const Resources::Override*> overrides;  // the newest last

// Searches from the newest, so the latest of several overrides for a path wins. Paths are compared
// as written: an override of "Json/DailyBonus" doesn't apply to "Json/DailyBonus.json".
const Resources::Override* FindOverride(std::string_view path) {
    const auto found =
        std::find_if(overrides.rbegin(), overrides.rend(), [&](auto* each) { return each->path == path; });
    return found == overrides.rend() ? nullptr : *found;
}

// Gives an empty path for one that StaysInside refuses.
std::filesystem::path FileOf(std::string_view path) {
    if (!StaysInside(path)) return {};
    std::filesystem::path file = root / path;
    if (!file.has_extension()) file += ".json";
    return file;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& folder) {
    root = folder;
}

const std::filesystem::path& Resources::Root() {
    return root;
}

bool Resources::Exists(std::string_view path) {
    if (const Override* replaced = FindOverride(path)) return replaced->text.has_value();
    // With an error code, a path that can't be examined counts as missing instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(path), error);
}

std::string Resources::Text(std::string_view path) {
    const Override* replaced = FindOverride(path);
    std::optional<std::string> text = replaced ? replaced->text : ReadWholeFile(FileOf(path));
    if (!text) throw std::runtime_error(fmt::format("there is no resource \"{}\"", path));
    return std::move(*text);
}

Resources::Override::Override(std::string path, std::optional<std::string> text)
    : path(std::move(path)), text(std::move(text)) {
    overrides.push_back(this);
}

Resources::Override::~Override() {
    // Removes by address, so overrides may end in any order, and an older one for the same path
    // takes effect again.
    std::erase(overrides, this);
}

}  // namespace morvane
