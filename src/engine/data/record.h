/// The one reader and writer of records. A record names its fields once, in one of two ways:
///
///     struct Price { int gold = 0; };
///     BOOST_DESCRIBE_STRUCT(Price, (), (gold))                      // stored under the fields' own names
///
///     void SettingData::Describe(engine::Fields& fields) {          // stored under names of its choosing
///         fields("0", musicVolume)("1", soundVolume);
///     }
///
/// A field is a bool, a number, a text, a `Name`, an enumeration, a `Vec2`, a `Vec3`, a `Rect`, a `Color`, a `Json`,
/// another record, or a vector, optional, shared_ptr or `OrderedMap` of those. An absent or null member keeps its
/// value. Enumerations are written as numbers (as names where they are a map's keys) and read as either.
///
/// A header that only declares records needs no more than <boost/describe/class.hpp>, or `class Fields;`.
#pragma once

#include <charconv>
#include <memory>
#include <optional>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/name.h"
#include "engine/base/ordered_map.h"
#include "engine/data/json.h"

namespace engine {

/// Shipped data is read strictly, where a member that the record lacks is an error; saved data is not.
enum class Strictness { Strict, Lenient };

/// Where in a document a value is being read.
struct Place {
    Strictness strictness;
    std::string_view name;
    std::size_t index = 0;
    const Place* outer = nullptr;

    Place Member(std::string_view member) const { return {strictness, member, 0, this}; }
    Place Element(std::size_t element) const { return {strictness, {}, element, this}; }
    [[noreturn]] void Fail(std::string_view problem) const;
};

template <class T>
void ReadValue(const Json& json, T& value, const Place& place);
template <class T>
void WriteValue(const T& value, JsonText& text);

/// Visits a record's fields, to read or to write them.
class Fields {
public:
    /// To print the record, as an object, to `text`.
    explicit Fields(JsonText& text);
    Fields(const Json& source, const Place& place);

    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        if (out) {
            out->Key(name);
            WriteValue(field, *out);
        } else if (const Json* member = Take(name))
            ReadValue(*member, field, place->Member(name));
        return *this;
    }
    bool Reading() const { return source != nullptr; }

    template <class Record>
    void Visit(Record& record) {
        if constexpr (requires { record.Describe(*this); }) {
            record.Describe(*this);
        } else {
            using namespace boost::describe;
            [&]<template <class...> class List, class... Each>(List<Each...>) {
                ((*this)(Each::name, record.*Each::pointer), ...);
            }(describe_members < Record, mod_public | mod_inherited > {});
        }
    }
    /// Ends the visit: checks for unknown members after reading, closes the object after writing.
    void Finish();

private:
    const Json* Take(std::string_view name);

    const Json* source = nullptr;
    const Place* place = nullptr;
    std::vector<std::string_view> known;
    JsonText* out = nullptr;
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool IsA<Template<Arguments...>, Template> = true;

void Read(const Json& json, bool& value, const Place& place);
void Read(const Json& json, int& value, const Place& place);
void Read(const Json& json, std::int64_t& value, const Place& place);
void Read(const Json& json, float& value, const Place& place);
void Read(const Json& json, double& value, const Place& place);
void Read(const Json& json, std::string& value, const Place& place);
void Read(const Json& json, Name& value, const Place& place);
void Read(const Json& json, Vec2& value, const Place& place);
void Read(const Json& json, Vec3& value, const Place& place);
void Read(const Json& json, Rect& value, const Place& place);
void Read(const Json& json, Color& value, const Place& place);
void Read(const Json& json, Json& value, const Place& place);
const Json::Array& ElementsOf(const Json& json, const Place& place);
const Json::Members& MembersOf(const Json& json, const Place& place);

void Write(bool value, JsonText& text);
void Write(int value, JsonText& text);
void Write(std::int64_t value, JsonText& text);
void Write(float value, JsonText& text);
void Write(double value, JsonText& text);
void Write(const std::string& value, JsonText& text);
void Write(Name value, JsonText& text);
void Write(Vec2 value, JsonText& text);
void Write(Vec3 value, JsonText& text);
void Write(Rect value, JsonText& text);
void Write(Color value, JsonText& text);
void Write(const Json& value, JsonText& text);

template <class T>
concept Plain = requires(const Json& json, T& value, const Place& place) { detail::Read(json, value, place); };

/// A map's key or an enumeration's value, from its text.
template <class Key>
Key ParseKey(const std::string& text, const Place& place) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        if constexpr (DescribedEnum<Key>)
            if (const auto named = ParseEnum<Key>(text))
                return *named;
        std::conditional_t<std::is_enum_v<Key>, int, Key> number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size())
            place.Fail("\"" + text + "\" is not known");
        return static_cast<Key>(number);
    }
}

/// A map's key, as `ParseKey` reads it back: an enumeration by its name where it has one, else by its number.
template <class Key>
void WriteKey(const Key& key, JsonText& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        text.Key(key);
    } else {
        if constexpr (DescribedEnum<Key>)
            for (const auto& each : Enumerators<Key>)
                if (each.value == key)
                    return text.Key(each.name);
        char buffer[24];
        const auto printed = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(key));
        text.Key({buffer, printed.ptr});
    }
}

} // namespace detail

template <class T>
void ReadValue(const Json& json, T& value, const Place& place) {
    if (json.IsNull())
        return;
    if constexpr (detail::Plain<T>) {
        detail::Read(json, value, place);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const auto* name = json.If<std::string>();
        if (!name)
            detail::Read(json, number, place);
        value = name ? detail::ParseKey<T>(*name, place) : static_cast<T>(number);
    } else if constexpr (detail::IsA<T, std::vector>) {
        value.clear();
        for (const Json& element : detail::ElementsOf(json, place)) {
            typename T::value_type read{};
            ReadValue(element, read, place.Element(value.size()));
            // A list never comes back with a null pointer in it.
            if (!detail::IsA<typename T::value_type, std::shared_ptr> || !element.IsNull())
                value.push_back(std::move(read));
        }
    } else if constexpr (detail::IsA<T, OrderedMap>) {
        value.clear();
        for (const auto& [name, member] : detail::MembersOf(json, place))
            if (!member.IsNull())
                ReadValue(member, value[detail::ParseKey<typename T::Entry::first_type>(name, place)],
                          place.Member(name));
    } else if constexpr (detail::IsA<T, std::optional>) {
        value = typename T::value_type{};
        ReadValue(json, *value, place);
    } else if constexpr (detail::IsA<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>();
        ReadValue(json, *value, place);
    } else {
        Fields fields(json, place);
        fields.Visit(value);
        fields.Finish();
    }
}

template <class T>
void WriteValue(const T& value, JsonText& text) {
    if constexpr (detail::Plain<T>) {
        detail::Write(value, text);
    } else if constexpr (std::is_enum_v<T>) {
        detail::Write(static_cast<int>(value), text);
    } else if constexpr (detail::IsA<T, std::vector>) {
        text.OpenList();
        for (const typename T::value_type& element : value)
            WriteValue(element, text);
        text.CloseList();
    } else if constexpr (detail::IsA<T, OrderedMap>) {
        text.OpenObject();
        for (const auto& [key, member] : value) {
            detail::WriteKey(key, text);
            WriteValue(member, text);
        }
        text.CloseObject();
    } else if constexpr (detail::IsA<T, std::optional> || detail::IsA<T, std::shared_ptr>) {
        if (value)
            WriteValue(*value, text);
        else
            text.Null();
    } else {
        // One `Describe` serves both directions, and changes nothing while writing.
        Fields fields(text);
        fields.Visit(const_cast<T&>(value));
        fields.Finish();
    }
}

/// Printed as the record is visited, without a tree.
template <class T>
std::string ToJsonText(const T& value) {
    JsonText text;
    WriteValue(value, text);
    return text.Take();
}

/// The tree of the text: for what is looked into or changed before it is printed.
template <class T>
Json ToJson(const T& value) {
    return Json::Parse(ToJsonText(value));
}

/// Throws a `DataError` that names `source` and the field.
template <class T>
T FromJson(const Json& json, Strictness strictness, std::string_view source) {
    T value{};
    ReadValue(json, value, Place{strictness, source});
    return value;
}

} // namespace engine
