/*
 * Carries dates between CivilTime and the settings: WriteDate stores the text that FormatDate
 * builds, and ReadDate splits it at the slashes and parses the pieces.
 */
#include "core/StoredDate.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"

namespace morvane {

std::optional<CivilTime> ReadDate(std::string_view key) {
    const std::string text = Settings::GetString(key);
    // The pieces are views into text, which must outlive them.
    const std::vector<std::string_view> pieces = Split(text, '/');
    if (pieces.size() != 3) return std::nullopt;
    const auto year = ParseNumber<std::int16_t>(pieces[0]);
    const auto month = ParseNumber<std::uint8_t>(pieces[1]);
    const auto day = ParseNumber<std::uint8_t>(pieces[2]);
    // Parsing alone would let 2023/02/29 through; the calendar check refuses it.
    if (!year || !month || !day || !(std::chrono::year(*year) / *month / *day).ok()) return std::nullopt;
    return CivilTime{*year, *month, *day};
}

void WriteDate(std::string_view key, const CivilTime& date) {
    Settings::SetString(key, FormatDate(date));
}

std::string FormatDate(const CivilTime& date) {
    return fmt::format("{:04}/{:02}/{:02}", date.year, date.month, date.day);
}

}  // namespace morvane
