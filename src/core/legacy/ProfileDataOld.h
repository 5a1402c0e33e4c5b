#pragma once

#include <string>
#include <string_view>

#include "core/legacy/ProfileKindsOld.h"
#include "core/legacy/ProfileManagerOld.h"
#include "platform/storage/Settings.h"

namespace morvane {

// One entry of the earlier version's profile: a setting whose key and value are both envelopes. Making one
// loads it, or writes its default if it isn't stored. One that can't be read takes its default in memory
// only.
template <class Kind>
class BaseProfileDataTypeOld {
public:
    using Value = typename Kind::Value;

    BaseProfileDataTypeOld(std::string_view tag, const Value& defaultValue)
        : encryptedTag(ProfileManagerOld::DataEncryption().Encrypt(tag)) {
        initData(defaultValue);
    }

    const typename Kind::Held& Data() const { return data; }
    operator Value() const { return data; }
    std::string ToString() const { return Kind::Format(data); }
    bool isHasValue() const { return Settings::HasKey(encryptedTag); }

    void setValue(const Value& value) {
        if (Kind::Differs(data, value)) save(value);
    }

private:
    void initData(const Value& defaultValue) { isHasValue() ? load(defaultValue) : save(defaultValue); }
    void load(const Value& defaultValue) { data = getFromSettings(defaultValue); }
    void save(const Value& value) {
        data = value;
        saveToSettings(value);
    }

    Value getFromSettings(const Value& defaultValue) const {
        const auto text = ProfileManagerOld::DataEncryption().Decrypt(Settings::GetString(encryptedTag));
        return text ? Kind::Parse(*text).value_or(defaultValue) : defaultValue;
    }
    void saveToSettings(const Value& value) const {
        Settings::SetString(encryptedTag, ProfileManagerOld::DataEncryption().Encrypt(Kind::Format(value)));
    }

    std::string encryptedTag;
    typename Kind::Held data{};
};

using IntProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Number<int>>;
using LongProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Number<std::int64_t>>;
using FloatProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Number<float>>;
using DoubleProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Number<double>>;
using BoolProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Bool>;
using StringProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Text>;
using DateTimeProfileDataOld = BaseProfileDataTypeOld<profile_kinds::DateTime>;
using Vector2ProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Vector<2>>;
using Vector3ProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Vector<3>>;
using Vector4ProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Vector<4>>;
using QuaternionProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Quaternion>;
using RectProfileDataOld = BaseProfileDataTypeOld<profile_kinds::Floats<4>>;

// An int whose bits 0 to 31 are flags; any other bit is off and stays so.
class IntBitMaskProfileDataOld : public IntProfileDataOld {
public:
    using IntProfileDataOld::IntProfileDataOld;

    void turnOn(int bit) { setValue(Data() | Mask(bit)); }
    void turnOff(int bit) { setValue(Data() & ~Mask(bit)); }
    bool isOn(int bit) const { return (Data() & Mask(bit)) != 0; }

private:
    static int Mask(int bit) { return bit >= 0 && bit < 32 ? 1 << bit : 0; }
};

}  // namespace morvane
