/*
 * Holds the parts of Json that need no template: taking names off a field list and putting the
 * place before an error's message.
 */
#include "platform/storage/Json.h"

#include <fmt/format.h>

#include "platform/storage/PlainText.h"

namespace morvane {

std::string_view Json::TakeName(std::string_view& names) {
    const std::size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    // From "a, b" this leaves " b", and after the last name an empty list.
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

void Json::ThrowWithin(std::string_view place, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", place, error.what()));
}

}  // namespace morvane
