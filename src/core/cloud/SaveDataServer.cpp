#include "core/cloud/SaveDataServer.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "core/Constants.h"
#include "platform/storage/JsonValue.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

struct Field {
    std::string name;
    std::function<int()> get;
    std::function<void(int)> set;
};

std::vector<Field> ListFields() {
    std::vector<Field> fields;
    const auto addPlane = [&](std::string name, int index, int (*get)(int), void (*set)(int, int)) {
        fields.push_back({std::move(name), std::bind_front(get, index), std::bind_front(set, index)});
    };

    fields.push_back({"mGold", Constants::GetCoin, Constants::SetCoin});
    fields.push_back({"mCrytals", Constants::GetCrystal, Constants::SetCrystal});
    // Locks go by craft number and leave out the first craft; levels and cards go by index, one past the
    // last.
    for (int number = 2; number <= Constants::kPlaneCount; ++number) {
        addPlane(fmt::format("maybay{}_Lock", number), number - 1, Constants::GetLockPlane,
                 Constants::SetLockPlane);
    }
    for (int index = 0; index <= Constants::kPlaneCount; ++index) {
        addPlane(fmt::format("maybay{}_Levels", index), index, Constants::GetLevelPlane,
                 Constants::SetLevelPlane);
    }
    for (int index = 0; index <= Constants::kPlaneCount; ++index) {
        addPlane(fmt::format("maybay{}_Shaders", index), index, Constants::GetCardCollectPlane,
                 Constants::SetCardCollectPlane);
    }
    fields.push_back({"mLevelCompleted", Constants::GetLevelCompleted, Constants::SetLevelCompleted});
    fields.push_back({"mLevelMissle", Constants::GetLevelMissile, Constants::SetLevelMissile});
    fields.push_back({"mLevelShield", Constants::GetLevelShield, Constants::SetLevelShield});
    fields.push_back({"mLevelSupport", Constants::GetLevelSupport, Constants::SetLevelSupport});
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
        const std::optional<int> value = IntOf(record.Find(FieldAt(i).name));
        if (!value) return std::nullopt;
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
