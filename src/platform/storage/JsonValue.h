#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// Text that isn't JSON, or JSON that isn't of the shape asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

// A JSON tree whose objects keep their order. Most code wants the records of Json.h instead.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    JsonValue() = default;
    explicit JsonValue(Kind kind) : kind_(kind) {}
    static JsonValue Bool(bool value);
    static JsonValue Integer(std::int64_t value);
    static JsonValue Real(double value);
    // Written as "0.1", not as the longer double that the float stands for.
    static JsonValue Real(float value);
    static JsonValue Text(std::string value);

    // Throws JsonError.
    static JsonValue Parse(std::string_view text);
    std::string Write(JsonStyle style = JsonStyle::Compact) const;

    bool Is(Kind kind) const { return kind_ == kind; }
    bool IsNull() const { return Is(Kind::Null); }
    // Throws JsonError unless the value is of that kind.
    void Require(Kind kind) const;

    // Each throws JsonError for a value that it can't stand for. Any scalar has a text.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    std::string AsText() const;

    // An array's items, or an object's values in the order of its Keys().
    const std::vector<JsonValue>& Items() const { return items_; }
    const std::vector<std::string>& Keys() const { return keys_; }
    // The member of that name in any letter case, the last if there are several; null if there is none.
    const JsonValue* Find(std::string_view key) const;

    JsonValue& Append(JsonValue item);
    JsonValue& Add(std::string key, JsonValue member);

private:
    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<JsonValue> items_;
};

}  // namespace morvane
