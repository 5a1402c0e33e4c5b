#pragma once

#include <array>
#include <optional>
#include <string>

namespace morvane {

class JsonValue;

// The progress as the cloud database holds it: 43 whole numbers whose names and order are a stored format.
class SaveDataServer {
public:
    // Takes the present progress.
    SaveDataServer();
    // Nothing unless every field is there and holds an int that the game can hold there: no negative
    // balance or card count, a lock of 0 or 1, a craft or booster level in its table, a level of the
    // campaign.
    static std::optional<SaveDataServer> FromJson(const JsonValue& record);

    std::string ToJson() const;
    // Replaces the progress, except that the highest completed level only rises.
    void Apply() const;

private:
    static constexpr std::size_t kFieldCount = 43;

    std::array<int, kFieldCount> values_{};
};

}  // namespace morvane
