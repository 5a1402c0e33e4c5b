/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace morvane {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "morvane-XXXXXX";
    // Replaces the six X's in place, so `name` holds the real path only afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "can't make a temporary folder");
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error this way keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace morvane
