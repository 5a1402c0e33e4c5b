#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/base/PerRun.h"

namespace morvane {

// The asset of that name, read the first time that a run asks for it. A failure to read it is thrown on,
// with the asset's kind and name.
template <class Asset>
const Asset& NamedAsset(std::string_view kind, std::string_view name, Asset (*read)(std::string_view name)) {
    static auto& known = PerRun<std::map<std::string, Asset, std::less<>>>();
    if (const auto found = known.find(name); found != known.end()) return found->second;
    try {
        return known.emplace(name, read(name)).first->second;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{} \"{}\": {}", kind, name, error.what()));
    }
}

}  // namespace morvane
