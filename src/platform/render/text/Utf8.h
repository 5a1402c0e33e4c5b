#pragma once

#include <string>
#include <string_view>

namespace morvane::utf8 {

// Removes the first letter from a text that isn't empty. A malformed one reads as U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t letter);
void DropLast(std::string& text);
int Length(std::string_view text);

}  // namespace morvane::utf8
