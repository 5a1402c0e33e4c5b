/*
 * Turns JSON text into a JsonValue tree and back, leaving the lexing and formatting to the
 * nlohmann library. In parsing, the library reports each token to TreeBuilder, which hangs the
 * value under the innermost open container. Writing first copies the tree into the library's own
 * ordered type. The accessors allow a few conversions between kinds and throw JsonError for the
 * rest. In an object keys_[i] names items_[i], so the two vectors must grow together.
 */
#include "platform/storage/JsonValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

using Kind = JsonValue::Kind;

// Trees are freed and copied recursively, so a peer mustn't choose their depth.
constexpr std::size_t kMaxDepth = 64;
constexpr int kIndent = 4;
// 2^53, or 9007199254740992. Beyond it neighbouring whole numbers share a double, so a Real no
// longer tells which one was meant.
constexpr double kLargestExactInteger = 0x1p53;

// Indexed by the value of Kind, so the order must follow that enum.
constexpr std::array kKindNames{"null", "true or false", "a whole number", "a number",
                                "text", "an array",      "an object"};

[[noreturn]] void ThrowMismatch(Kind wanted, Kind found) {
    throw JsonError(fmt::format("expected {}, found {}", kKindNames.at(static_cast<std::size_t>(wanted)),
                                kKindNames.at(static_cast<std::size_t>(found))));
}

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonValue root;

    bool null() override { return Scalar(JsonValue()); }
    bool boolean(bool value) override { return Scalar(JsonValue::Bool(value)); }
    bool number_integer(std::int64_t value) override { return Scalar(JsonValue::Integer(value)); }
    // Whole numbers without a minus sign arrive here. One above the int64 range, such as
    // 9223372036854775808, is kept as a Real, which may round it.
    bool number_unsigned(std::uint64_t value) override {
        if (std::in_range<std::int64_t>(value)) return number_integer(static_cast<std::int64_t>(value));
        return Scalar(JsonValue::Real(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Scalar(JsonValue::Real(value)); }
    bool string(std::string& value) override { return Scalar(JsonValue::Text(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The library's message quotes the text it stopped at, which may be huge or secret; keep its first half.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Drops the bracketed exception id, which ends at the first space. If there is no space,
        // npos + 1 wraps to 0 and the message stays whole.
        std::string_view message = error.what();
        message.remove_prefix(message.find(' ') + 1);
        throw JsonError(std::string(message.substr(0, std::min(message.find("; last read"), kMaxMessage))));
    }

private:
    static constexpr std::size_t kMaxMessage = 200;

    // Stores the value as the root, an array item or an object member, and returns where it now
    // lives, so that Open can keep that address.
    JsonValue& Place(JsonValue value) {
        if (open_.empty()) return root = std::move(value);
        JsonValue& parent = *open_.back();
        return parent.Is(Kind::Array) ? parent.Append(std::move(value)) : parent.Add(key_, std::move(value));
    }
    bool Scalar(JsonValue value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Kind kind) {
        // Counts open containers, the root included: 64 nested arrays are accepted and a 65th
        // throws.
        if (open_.size() == kMaxDepth) throw JsonError("nested too deeply");
        open_.push_back(&Place(JsonValue(kind)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The containers still open, the innermost last. The pointers stay valid because a parent gets
    // no further item, and so can't reallocate, until its open child is closed.
    std::vector<JsonValue*> open_;
    // One key is enough for all levels: a nested container is added under it before its own keys
    // overwrite it.
    std::string key_;
};

// A repeated key is assigned twice, so {"a":1,"a":2} is written as {"a":2}. That agrees with Find,
// which also prefers the last.
nlohmann::ordered_json ToLibrary(const JsonValue& value) {
    if (value.IsNull()) return nullptr;
    if (value.Is(Kind::Bool)) return value.AsBool();
    if (value.Is(Kind::Integer)) return value.AsInteger();
    if (value.Is(Kind::Real)) return value.AsReal();
    if (value.Is(Kind::Text)) return value.AsText();
    if (value.Is(Kind::Array)) {
        auto array = nlohmann::ordered_json::array();
        for (const JsonValue& item : value.Items()) array.push_back(ToLibrary(item));
        return array;
    }
    auto object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < value.Keys().size(); ++i)
        object[value.Keys()[i]] = ToLibrary(value.Items()[i]);
    return object;
}

}  // namespace

JsonValue JsonValue::Bool(bool value) {
    JsonValue json(Kind::Bool);
    json.integer_ = value ? 1 : 0;
    return json;
}

JsonValue JsonValue::Integer(std::int64_t value) {
    JsonValue json(Kind::Integer);
    json.integer_ = value;
    return json;
}

JsonValue JsonValue::Real(double value) {
    JsonValue json(Kind::Real);
    json.real_ = value;
    return json;
}

// Goes through the float's shortest decimal text: 0.1f becomes "0.1" and then the double 0.1,
// where a plain cast would give 0.10000000149011612.
JsonValue JsonValue::Real(float value) {
    return Real(ParseNumber<double>(fmt::to_string(value)).value_or(value));
}

JsonValue JsonValue::Text(std::string value) {
    JsonValue json(Kind::Text);
    json.text_ = std::move(value);
    return json;
}

// Errors leave the builder as exceptions, so the result of sax_parse isn't needed. Empty text and
// anything but white space after the first value are errors too.
JsonValue JsonValue::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

// An indent of -1 puts everything on one line. Bytes that aren't valid UTF-8 are written as the
// replacement character; the library's default would throw.
std::string JsonValue::Write(JsonStyle style) const {
    return ToLibrary(*this).dump(style == JsonStyle::Indented ? kIndent : -1, ' ', false,
                                 nlohmann::json::error_handler_t::replace);
}

void JsonValue::Require(Kind kind) const {
    if (!Is(kind)) ThrowMismatch(kind, kind_);
}

bool JsonValue::AsBool() const {
    Require(Kind::Bool);
    return integer_ != 0;
}

// A Real passes if it has no fraction and is within 2^53: 3.0 gives 3, while 3.5, NaN and infinity
// fall through to Require and throw.
std::int64_t JsonValue::AsInteger() const {
    if (Is(Kind::Real) && std::trunc(real_) == real_ && std::abs(real_) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(real_);
    }
    Require(Kind::Integer);
    return integer_;
}

double JsonValue::AsReal() const {
    if (Is(Kind::Integer)) return static_cast<double>(integer_);
    Require(Kind::Real);
    return real_;
}

// Null, arrays and objects reach Require and throw.
std::string JsonValue::AsText() const {
    if (Is(Kind::Bool)) return fmt::to_string(AsBool());
    if (Is(Kind::Integer)) return fmt::to_string(integer_);
    if (Is(Kind::Real)) return fmt::to_string(real_);
    Require(Kind::Text);
    return text_;
}

// Searches backwards so that the last duplicate wins. Values other than objects have no keys and
// give null instead of throwing.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (std::size_t i = keys_.size(); i-- > 0;) {
        if (EqualIgnoringCase(keys_[i], key)) return &items_[i];
    }
    return nullptr;
}

// The reference lasts until the next Append to the same array, which may move the items.
JsonValue& JsonValue::Append(JsonValue item) {
    Require(Kind::Array);
    return items_.emplace_back(std::move(item));
}

// Doesn't look for an existing key, so duplicates are kept side by side. The reference lasts until
// the next Add to the same object.
JsonValue& JsonValue::Add(std::string key, JsonValue member) {
    Require(Kind::Object);
    keys_.push_back(std::move(key));
    return items_.emplace_back(std::move(member));
}

}  // namespace morvane
