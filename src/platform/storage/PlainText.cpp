/*
 * Trims, splits, lower-cases and compares text byte by byte, changing only the letters A to Z, so
 * the bytes of other UTF-8 characters pass through untouched.
 */
#include "platform/storage/PlainText.h"

#include <algorithm>

namespace morvane {
namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

// The result points into the caller's text: "\t 42 \n" gives the two characters from index 2 to 3.
// Text of white space alone gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// There is always one piece more than there are separators: "a,,b" gives "a", "" and "b", and
// empty text gives one empty piece. The pieces point into the caller's text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitFilled(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    std::erase(pieces, std::string_view());
    return pieces;
}

}  // namespace morvane
