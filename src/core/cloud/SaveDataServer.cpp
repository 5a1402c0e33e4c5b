#include "core/cloud/SaveDataServer.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <vector>

#include "core/Constants.h"
#include "platform/storage/JsonValue.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

// The values that the game can hold in a field.
struct Range {
    int lowest = kLeast;
    std::function<int()> highest = [] { return kMost; };

    bool Holds(int value) const { return lowest <= value && value <= highest(); }
};

// For balances and card counts.
const Range kNotNegative{0};
const Range kLock{0, [] { return 1; }};
// The highest completed level only ever rises, so a low one changes nothing.
const Range kCampaign{kLeast, [] { return Constants::kLevelCount; }};

// From 1 to the table's last row. A table that isn't loaded has no rows, and sets no upper bound.
Range Levels(std::function<int()> rows) {
    return {1, [rows = std::move(rows)] { return rows() > 0 ? rows() : kMost; }};
}

struct Field {
    std::string name;
    std::function<int()> get;
    std::function<void(int)> set;
    Range range;
};

std::vector<Field> ListFields() {
    std::vector<Field> fields;
    const auto addPlane = [&](std::string name, int index, int (*get)(int), void (*set)(int, int),
                              Range range) {
        fields.push_back(
            {std::move(name), std::bind_front(get, index), std::bind_front(set, index), std::move(range)});
    };

    fields.push_back({"mGold", Constants::GetCoin, Constants::SetCoin, kNotNegative});
    fields.push_back({"mCrytals", Constants::GetCrystal, Constants::SetCrystal, kNotNegative});
    // Locks go by craft number and leave out the first craft; levels and cards go by index, one past the
    // last, whose level no table bounds.
    for (int number = 2; number <= Constants::kPlaneCount; ++number) {
        addPlane(fmt::format("maybay{}_Lock", number), number - 1, Constants::GetLockPlane,
                 Constants::SetLockPlane, kLock);
    }
    for (int index = 0; index <= Constants::kPlaneCount; ++index) {
        addPlane(fmt::format("maybay{}_Levels", index), index, Constants::GetLevelPlane,
                 Constants::SetLevelPlane,
                 index < Constants::kPlaneCount ? Levels(std::bind_front(Constants::MaxLevelPlane, index))
                                                : Range{});
    }
    for (int index = 0; index <= Constants::kPlaneCount; ++index) {
        addPlane(fmt::format("maybay{}_Shaders", index), index, Constants::GetCardCollectPlane,
                 Constants::SetCardCollectPlane, kNotNegative);
    }
    fields.push_back(
        {"mLevelCompleted", Constants::GetLevelCompleted, Constants::SetLevelCompleted, kCampaign});
    fields.push_back({"mLevelMissle", Constants::GetLevelMissile, Constants::SetLevelMissile,
                      Levels(Constants::MaxLevelMissile)});
    fields.push_back({"mLevelShield", Constants::GetLevelShield, Constants::SetLevelShield,
                      Levels(Constants::MaxLevelShield)});
    fields.push_back({"mLevelSupport", Constants::GetLevelSupport, Constants::SetLevelSupport,
                      Levels(Constants::MaxLevelSupport)});
    return fields;
}

const Field& FieldAt(std::size_t index) {
    static const std::vector<Field> kFields = ListFields();
    return kFields.at(index);
}

// The value's text counts, so "12" does as well as 12.
std::optional<int> IntOf(const JsonValue* value) {
    using enum JsonValue::Kind;
    if (!value || !(value->Is(Integer) || value->Is(Real) || value->Is(Text))) return std::nullopt;
    return ParseNumber<int>(value->AsText());
}

}  // namespace

SaveDataServer::SaveDataServer() {
    for (std::size_t i = 0; i < kFieldCount; ++i) values_[i] = FieldAt(i).get();
}

std::optional<SaveDataServer> SaveDataServer::FromJson(const JsonValue& record) {
    SaveDataServer data;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const Field& field = FieldAt(i);
        const std::optional<int> value = IntOf(record.Find(field.name));
        if (!value || !field.range.Holds(*value)) return std::nullopt;
        data.values_[i] = *value;
    }
    return data;
}

std::string SaveDataServer::ToJson() const {
    JsonValue record(JsonValue::Kind::Object);
    for (std::size_t i = 0; i < kFieldCount; ++i) record.Add(FieldAt(i).name, JsonValue::Integer(values_[i]));
    return record.Write(JsonStyle::Indented);
}

void SaveDataServer::Apply() const {
    for (std::size_t i = 0; i < kFieldCount; ++i) FieldAt(i).set(values_[i]);
}

}  // namespace morvane
