/*
 * Turns sound input into spoilt input, with choices drawn from one seeded random stream, so the
 * same seed and the same calls in the same order spoil it the same way. Value picks the way by
 * what is stored: JSON objects mostly go to Json, other texts to Bytes or Numbers. Json in turn
 * uses Bytes to break the document itself and Numbers to change strings inside a sound one.
 */
#include "Abuse.h"

#include <climits>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

constexpr auto kIntegers = std::to_array<std::int64_t>(
    {0, -1, 1, 2, 7, 13, 61, -1000, 100'000, INT_MAX, INT_MAX - 1, INT_MIN, INT64_MAX, INT64_MIN});
constexpr std::array kReals{0.5, -0.5, 1e-30, 3e9, 3e38, -3e38, 1e300};
constexpr auto kTexts =
    std::to_array<std::string_view>({"", " ", "-1", "2147483647", "99999999999999999999", "nan", "null", "{}",
                                     "[1,", "../../x", "<color=#f00>{0}%s", "99/99/9999 99:99:99",
                                     "12/31/9999 23:59:59", "01/01/0001 00:00:00", ",;|:_-", "飛行機 🚀"});

void CollectValues(nlohmann::json& value, std::vector<nlohmann::json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (nlohmann::json& member : value) CollectValues(member, all);
}

}  // namespace

int AbuseRounds(int usual) {
    const char* asked = std::getenv("MORVANE_ABUSE_ROUNDS");
    return asked ? ParseNumber<int>(asked).value() : usual;
}

std::string Mutator::Bytes(std::string text) {
    // An empty text always ends here, as the loop below needs a byte to overwrite.
    if (text.empty() || OneIn(3)) return text.substr(0, Below(text.size()));
    if (OneIn(3)) return text + text.substr(Below(text.size()));
    for (int left = random_.Range(1, 9); left > 0; --left)
        text[Below(text.size())] = static_cast<char>(random_.Bits());
    return text;
}

std::string Mutator::Json(std::string_view json) {
    if (OneIn(10)) return Bytes(std::string(json));
    nlohmann::json root = nlohmann::json::parse(json);
    for (int left = random_.Range(1, 5); left > 0; --left) {
        // Collected anew in each round, because the last change may have destroyed values that
        // older pointers led to.
        std::vector<nlohmann::json*> all;
        CollectValues(root, all);
        nlohmann::json& value = *AnyOf(all);
        if (OneIn(12)) {
            value = AnyOf(nlohmann::json::parse(R"([null, true, [], {}, [[]], "text", 7, 1e300])"));
        } else if (value.is_structured()) {
            if (OneIn(2) || value.empty()) {
                value.clear();
            } else {
                value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(Below(value.size()))));
            }
        } else if (value.is_string()) {
            value = OneIn(2) ? Numbers(value.get<std::string>()) : std::string(AnyOf(kTexts));
        } else if (value.is_number_float() && OneIn(2)) {
            value = AnyOf(kReals);
        } else {
            // Booleans, nulls and about half of the fractions come here too, so a value's type may
            // change.
            value = AnyOf(kIntegers);
        }
    }
    return root.dump();
}

SettingValue Mutator::Value(const SettingValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && !OneIn(4)) {
        // Json parses its text and would throw on a malformed one, so only text that passes accept
        // goes there.
        if (text->starts_with('{') && nlohmann::json::accept(*text)) return Json(*text);
        return OneIn(4) ? Bytes(*text) : Numbers(*text);
    }
    if (OneIn(5)) return std::string(AnyOf(kTexts));
    if (OneIn(4)) return OneIn(8) ? std::numeric_limits<double>::infinity() : AnyOf(kReals);
    return AnyOf(kIntegers);
}

std::string Mutator::Numbers(std::string text) {
    constexpr std::string_view kDigits = "0123456789";
    const std::size_t digit = text.find_first_of(kDigits, Below(text.size()));
    if (digit == std::string::npos) return std::string(AnyOf(kTexts));
    // The search may start inside a number, so this goes back to its first digit: from index 4 in
    // "12/345/6", the digits at 3 to 5 are replaced. With nothing before the digits, npos + 1
    // wraps to 0.
    const std::size_t begin = text.find_last_not_of(kDigits, digit) + 1;
    return text.replace(begin, text.find_first_not_of(kDigits, digit) - begin,
                        std::to_string(AnyOf(kIntegers)));
}

}  // namespace morvane
