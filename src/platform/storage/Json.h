/*
 * Converts between C++ values and JSON, choosing the branch for each type at compile time. Parse
 * makes a JsonValue tree from the text, and Read copies it into the value, calling itself for what
 * is nested; Write goes the other way through ToValue. Records take part through VisitFields,
 * which hands over a list of names and the fields in matching order.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/storage/JsonFields.h"
#include "platform/storage/JsonValue.h"

namespace morvane {

// An object with names of any kind, in the order of its text.
template <class T>
using JsonMembers = std::vector<std::pair<std::string, T>>;

// Reads and writes plain values as JSON: bool, numbers, enums, std::string, std::vector, std::optional,
// std::map and JsonMembers keyed by text, JsonValue, and records that declare their JSON_FIELDS.
// Keys match in any letter case; unknown keys are ignored; a missing or null one keeps the field's value.
class Json {
public:
    Json() = delete;

    // Fills `value` from the text and returns it. Throws JsonError, saying which field was wrong.
    template <class T>
    static T Parse(std::string_view text, T value = T()) {
        const JsonValue json = JsonValue::Parse(text);
        // Read leaves the value as it is on null, so without this check the text "null" would pass
        // for a successful parse of the defaults.
        if (json.IsNull()) throw JsonError("expected a value, found null");
        Read(json, value);
        return value;
    }

    template <class T>
    static std::optional<T> TryParse(std::string_view text, T value = T()) {
        // Only a JsonError becomes an empty result; any other exception passes through.
        try {
            return Parse(text, std::move(value));
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    template <class T>
    static std::string Write(const T& value, JsonStyle style = JsonStyle::Compact) {
        return ToValue(value).Write(style);
    }

    template <class T>
    static void Read(const JsonValue& json, T& value) {
        // This holds for optionals too: a null doesn't clear one that already has a value.
        if (json.IsNull()) return;
        // The order of the branches matters. bool is an integral type as well, so it must be
        // caught before the whole numbers, and text before the collections, which take whatever is
        // left.
        if constexpr (std::is_same_v<T, JsonValue>) {
            value = json;
        } else if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_enum_v<T>) {
            // The range check is against the underlying type and not the declared enumerators:
            // with an 8-bit unsigned one, 200 is accepted even if no enumerator has it, and 300
            // throws.
            value = static_cast<T>(WholeNumber<std::underlying_type_t<T>>(json));
        } else if constexpr (std::is_integral_v<T>) {
            value = WholeNumber<T>(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(json.AsReal());
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = json.AsText();
        } else if constexpr (requires { value.has_value(); }) {
            // emplace puts in a fresh value first, so a record in an optional is filled from its
            // defaults and not merged with what was there.
            Read(json, value.emplace());
        } else if constexpr (requires { typename T::IsJsonRecord; }) {
            json.Require(Kind::Object);
            // The comma fold runs from left to right, and each TakeName shortens the list, so the
            // first name meets the first field, the second name the second, and so on.
            value.VisitFields([&](std::string_view names, auto&... fields) {
                (ReadField(json, TakeName(names), fields), ...);
            });
        } else {
            ReadCollection(json, value);
        }
    }

    template <class T>
    static JsonValue ToValue(const T& value) {
        if constexpr (std::is_same_v<T, JsonValue>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return JsonValue::Bool(value);
        } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return JsonValue::Integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return JsonValue::Real(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return JsonValue::Text(value);
        } else if constexpr (requires { value.has_value(); }) {
            // An empty optional is written as null, so its key still appears in the object.
            return value ? ToValue(*value) : JsonValue();
        } else if constexpr (requires { typename T::IsJsonRecord; }) {
            JsonValue object(Kind::Object);
            value.VisitFields([&](std::string_view names, const auto&... fields) {
                (object.Add(std::string(TakeName(names)), ToValue(fields)), ...);
            });
            return object;
        } else if constexpr (kIsKeyed<T>) {
            // Members are added in the container's own order: sorted by key for a std::map, as
            // they stand for JsonMembers.
            JsonValue object(Kind::Object);
            for (const auto& [key, member] : value) object.Add(key, ToValue(member));
            return object;
        } else {
            JsonValue array(Kind::Array);
            for (const auto& item : value) array.Append(ToValue(item));
            return array;
        }
    }

private:
    using Kind = JsonValue::Kind;

    // Tells by the elements: those of a map and of JsonMembers are pairs, so both become objects,
    // though JsonMembers is a vector. A vector of numbers or strings becomes an array.
    template <class Collection>
    static constexpr bool kIsKeyed = requires {
        typename Collection::value_type::second_type;
    };

    // Takes the first name off the list that JSON_FIELDS made.
    static std::string_view TakeName(std::string_view& names);
    [[noreturn]] static void ThrowWithin(std::string_view place, const JsonError& error);

    template <class T>
    static T WholeNumber(const JsonValue& json) {
        const std::int64_t number = json.AsInteger();
        // Without the check the cast would wrap: 300 in an 8-bit unsigned field would silently
        // become 44.
        if (!std::in_range<T>(number)) throw JsonError("the number is out of range");
        return static_cast<T>(number);
    }

    template <class T>
    static void ReadWithin(std::string_view place, const JsonValue& json, T& value) {
        // Each level puts its own place in front as the error travels outwards, so a bad third
        // item of the field "scores" reads "scores: 2: the number is out of range".
        try {
            Read(json, value);
        } catch (const JsonError& error) {
            ThrowWithin(place, error);
        }
    }

    template <class T>
    static void ReadField(const JsonValue& object, std::string_view name, T& field) {
        // An absent key leaves the field alone, which is how defaults survive.
        if (const JsonValue* member = object.Find(name)) ReadWithin(name, *member, field);
    }

    template <class Collection>
    static void ReadCollection(const JsonValue& json, Collection& collection) {
        json.Require(kIsKeyed<Collection> ? Kind::Object : Kind::Array);
        // The old content is replaced, not merged. The kind is checked before this, so JSON of the
        // wrong kind leaves the collection as it was; a bad item further on leaves the ones read
        // before it.
        collection.clear();
        for (std::size_t i = 0; i < json.Items().size(); ++i) {
            if constexpr (kIsKeyed<Collection>) {
                using Entry = typename Collection::value_type;
                Entry entry(json.Keys()[i], typename Entry::second_type());
                ReadWithin(entry.first, json.Items()[i], entry.second);
                // Inserting at the end suits both containers: for a map the position is just a
                // hint, and a key that is already there keeps its first value, while JsonMembers
                // would hold both.
                collection.insert(collection.end(), std::move(entry));
            } else {
                // Starts as a default value, which a null then leaves in place: [1, null, 3] read
                // as whole numbers gives 1, 0, 3.
                auto item = typename Collection::value_type();
                ReadWithin(std::to_string(i), json.Items()[i], item);
                collection.push_back(std::move(item));
            }
        }
    }
};

}  // namespace morvane
