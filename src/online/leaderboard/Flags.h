#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Picture.h"

namespace morvane {

// The regions' flags, each read from the disk when it is first wanted.
class Flags {
public:
    // Stands for the device's own region, and has no picture.
    static constexpr std::string_view kDeviceRegion = "df";

    // Lower-case codes, with kDeviceRegion last.
    const std::vector<std::string>& Names() const { return names_; }
    // No picture for kDeviceRegion, so that an Image falls back on its sprite; for a code that is not
    // known, the last region's flag.
    Picture Of(std::string_view code);

private:
    static std::vector<std::string> AllNames();

    std::vector<std::string> names_ = AllNames();
    std::map<std::string, Picture> loaded_;
};

}  // namespace morvane
