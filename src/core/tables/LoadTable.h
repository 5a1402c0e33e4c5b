#pragma once

#include <exception>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"

namespace morvane {

// Replaces `table` with the resource's content. A missing or malformed one is logged by name, leaves the
// table as it was and gives false.
template <class Table>
bool LoadTable(std::string_view path, Table& table) {
    try {
        table = Json::Parse<Table>(Resources::Text(path));
        return true;
    } catch (const std::exception& error) {
        Log::Error("Cannot load the table {}: {}", path, error.what());
        return false;
    }
}

}  // namespace morvane
