/*
 * Reads and writes UTF-8 a letter at a time, telling the bytes that start a letter from those that
 * continue one. Take and Append share one table of lowest values, which gives the length of a
 * letter.
 */
#include "platform/render/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace morvane::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// The lowest letter that takes one, two and three bytes after the first.
constexpr std::array<char32_t, 3> kLowest{0x80, 0x800, 0x10000};

bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

}  // namespace

char32_t Take(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kReplacement;

    char32_t letter = first & (0x7fU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that doesn't fit stays in the text, to be read next as a start of its own.
        if (text.empty() || !Continues(text.front())) return kReplacement;
        letter = letter << 6U | (static_cast<unsigned char>(text.front()) & 0x3fU);
        text.remove_prefix(1);
    }
    // Refuses letters written longer than needed, such as 0xc0 0x80 for 0.
    return letter < kLowest[length - 2] || letter > 0x10ffff ? kReplacement : letter;
}

void Append(std::string& text, char32_t letter) {
    auto following = std::ranges::upper_bound(kLowest, letter) - kLowest.begin();
    // For U+20AC two bytes follow; the shift leaves 0xe0 in the low byte, and the letter's top
    // bits make it 0xe2.
    const unsigned lead = following == 0 ? 0U : 0xff80U >> following;
    text += static_cast<char>(lead | letter >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80U | (letter >> (6 * following) & 0x3fU));
}

void DropLast(std::string& text) {
    while (!text.empty() && Continues(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int Length(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, Continues));
}

}  // namespace morvane::utf8
