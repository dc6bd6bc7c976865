#include "engine/data/record.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::string Spell(const Place& place) {
    if (!place.outer)
        return fmt::format("{}: ", place.name);
    if (place.name.empty())
        return fmt::format("{}[{}]", Spell(*place.outer), place.index);
    return fmt::format("{}{}{}", Spell(*place.outer), place.outer->outer ? "." : "", place.name);
}

template <class T>
const T& Expect(const Json& json, const Place& place, std::string_view kind) {
    const T* value = json.If<T>();
    if (!value)
        place.Fail(fmt::format("must be {}", kind));
    return *value;
}

/// Reads `[x, y, ...]`, or an object with those members.
void ReadFloats(const Json& json, const Place& place, std::initializer_list<std::pair<const char*, float*>> floats) {
    if (const auto* elements = json.If<Json::Array>()) {
        if (elements->size() != floats.size())
            place.Fail(fmt::format("must have {} numbers", floats.size()));
        for (std::size_t i = 0; i < floats.size(); ++i)
            detail::Read((*elements)[i], *floats.begin()[i].second, place.Element(i));
        return;
    }
    Fields fields(json, place);
    for (const auto& [name, value] : floats)
        fields(name, *value);
    fields.Finish();
}

} // namespace

void Place::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}{}{}", Spell(*this), outer ? " " : "", problem));
}

Fields::Fields() : written(Json::Members{}) {}

Fields::Fields(const Json& source, const Place& place) : source(&source), place(&place) {
    detail::MembersOf(source, place);
}

const Json* Fields::Take(std::string_view name) {
    const Json* member = source->Find(name);
    if (member)
        known.push_back(name);
    return member;
}

Json Fields::Finish() {
    if (source && place->strictness == Strictness::Strict)
        for (const Json::Member& member : *source->If<Json::Members>())
            if (std::ranges::find(known, member.name) == known.end())
                place->Member(member.name).Fail("is not a known field");
    return std::move(written);
}

namespace detail {

void Read(const Json& json, bool& value, const Place& place) {
    value = Expect<bool>(json, place, "true or false");
}

void Read(const Json& json, int& value, const Place& place) {
    std::int64_t wide = 0;
    Read(json, wide, place);
    if (!std::in_range<int>(wide))
        place.Fail("is out of range");
    value = static_cast<int>(wide);
}

void Read(const Json& json, std::int64_t& value, const Place& place) {
    const double* number = json.If<double>();
    const bool whole = number && static_cast<double>(Truncate<std::int64_t>(*number)) == *number;
    value = whole ? Truncate<std::int64_t>(*number) : Expect<std::int64_t>(json, place, "a whole number");
}

void Read(const Json& json, float& value, const Place& place) {
    double wide = 0;
    Read(json, wide, place);
    // The largest float prints as a little more than itself.
    constexpr double Largest = std::numeric_limits<float>::max();
    if (std::abs(wide) > Largest * 1.0000001)
        place.Fail("is out of range");
    value = static_cast<float>(std::clamp(wide, -Largest, Largest));
}

void Read(const Json& json, double& value, const Place& place) {
    const auto* whole = json.If<std::int64_t>();
    value = whole ? static_cast<double>(*whole) : Expect<double>(json, place, "a number");
}

void Read(const Json& json, std::string& value, const Place& place) {
    value = Expect<std::string>(json, place, "a text");
}

void Read(const Json& json, Name& value, const Place& place) {
    value = Name::Intern(Expect<std::string>(json, place, "a text"));
}

void Read(const Json& json, Vec2& value, const Place& place) {
    ReadFloats(json, place, {{"x", &value.x}, {"y", &value.y}});
}

void Read(const Json& json, Vec3& value, const Place& place) {
    ReadFloats(json, place, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

void Read(const Json& json, Rect& value, const Place& place) {
    ReadFloats(json, place, {{"x", &value.x}, {"y", &value.y}, {"width", &value.width}, {"height", &value.height}});
}

void Read(const Json& json, Color& value, const Place& place) {
    const auto color = Color::Parse(Expect<std::string>(json, place, "a colour"));
    if (!color)
        place.Fail("must be #rrggbb or #rrggbbaa");
    value = *color;
}

void Read(const Json& json, Json& value, const Place&) {
    value = json;
}

const Json::Array& ElementsOf(const Json& json, const Place& place) {
    return Expect<Json::Array>(json, place, "a list");
}

const Json::Members& MembersOf(const Json& json, const Place& place) {
    return Expect<Json::Members>(json, place, "an object");
}

Json Write(bool value) {
    return {value};
}

Json Write(int value) {
    return {std::int64_t{value}};
}

Json Write(std::int64_t value) {
    return {value};
}

Json Write(float value) {
    // By way of its shortest text, so that 0.1 is stored as 0.1.
    const std::string text = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return {wide};
}

Json Write(double value) {
    return {value};
}

Json Write(const std::string& value) {
    return {value};
}

Json Write(Name value) {
    return {std::string(value.Text())};
}

Json Write(Vec2 value) {
    return {Json::Array{Write(value.x), Write(value.y)}};
}

Json Write(Vec3 value) {
    return {Json::Array{Write(value.x), Write(value.y), Write(value.z)}};
}

Json Write(Rect value) {
    return {Json::Array{Write(value.x), Write(value.y), Write(value.width), Write(value.height)}};
}

Json Write(Color value) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return {fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a))};
}

Json Write(const Json& value) {
    return value;
}

} // namespace detail
} // namespace engine
