/*
 * Reaches whole files by relative name below one shared root folder. The operations on files first
 * ask IsUsable, which refuses every name until SetRoot has set a folder; a refusal looks like an
 * absent file or a failed write.
 */
#include "platform/storage/DataFolder.h"

#include "platform/storage/Files.h"

namespace morvane {
namespace {

std::filesystem::path root;

bool IsUsable(std::string_view name) {
    return !root.empty() && StaysInside(name);
}

}  // namespace

void DataFolder::SetRoot(const std::filesystem::path& folder) {
    root = folder;
}

const std::filesystem::path& DataFolder::Root() {
    return root;
}

bool DataFolder::Exists(std::string_view name) {
    std::error_code error;
    // With an error code, a failed look-up gives false instead of throwing.
    return IsUsable(name) && std::filesystem::exists(root / name, error);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    return IsUsable(name) ? ReadWholeFile(root / name) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    return IsUsable(name) && WriteWholeFile(root / name, bytes);
}

}  // namespace morvane
