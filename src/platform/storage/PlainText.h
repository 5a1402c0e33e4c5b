#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for stored and exchanged text. None depends on the locale; letter case means ASCII's.
namespace morvane {

std::string_view Trim(std::string_view text);
std::string LowerCase(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The same without the empty ones.
std::vector<std::string_view> SplitFilled(std::string_view text, char separator);

// A decimal number with an optional sign and surrounding white space; nothing if it doesn't fit the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || stop != last) return std::nullopt;
    return number;
}

}  // namespace morvane
