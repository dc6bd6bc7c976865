/*
 * Turns parsed JSON into typed values and typed values into printed text, and names the spot in
 * the document when a value doesn't fit. Places form a chain through `outer` that lives on the
 * readers' stack and is spelled out just when something fails. `Fields` runs one record in either
 * direction: constructing it checks for or opens the object, calls on it move the members, and
 * `Finish` must come last to check for leftovers or close the bracket. The overloads in `detail`
 * are the leaves where the templates of the header end.
 */
#include "engine/data/record.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Recurses outward to the root, whose name ends in a colon. A member right under the root gets no
// dot, deeper ones do: root "shop", member "items", element 2, member "gold" gives "shop:
// items[2].gold".
std::string Spell(const Place& place) {
    if (!place.outer)
        return fmt::format("{}: ", place.name);
    if (place.name.empty())
        return fmt::format("{}[{}]", Spell(*place.outer), place.index);
    return fmt::format("{}{}{}", Spell(*place.outer), place.outer->outer ? "." : "", place.name);
}

// The reference points into `json`, so it lasts no longer than that tree. `Fail` never returns,
// which is why the dereference after the check can't meet a null.
template <class T>
const T& Expect(const Json& json, const Place& place, std::string_view kind) {
    const T* value = json.If<T>();
    if (!value)
        place.Fail(fmt::format("must be {}", kind));
    return *value;
}

/// Reads `[x, y, ...]`, or an object with those members.
void ReadFloats(const Json& json, const Place& place, std::initializer_list<std::pair<const char*, float*>> floats) {
    // The list form must be complete, and a null element fails as not being a number. The object
    // form goes through `Fields`, so an absent or null member leaves its float as it was.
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

/// Writes `[x, y, ...]`.
void WriteFloats(JsonText& text, std::initializer_list<float> floats) {
    text.OpenList();
    for (const float each : floats)
        text.Number(each);
    text.CloseList();
}

} // namespace

// The root's spelling already ends in a space, so one is added for nested places alone.
void Place::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}{}{}", Spell(*this), outer ? " " : "", problem));
}

Fields::Fields(JsonText& text) : out(&text) {
    text.OpenObject();
}

Fields::Fields(const Json& source, const Place& place) : source(&source), place(&place) {
    // Called just for its check: it throws unless `source` is an object, and `Finish` relies on
    // that when it dereferences the member list.
    detail::MembersOf(source, place);
}

// Notes a name once the source is found to have it, even if its value is null. `known` holds
// views, so the characters of each name must stay alive until `Finish`.
const Json* Fields::Take(std::string_view name) {
    const Json* member = source->Find(name);
    if (member)
        known.push_back(name);
    return member;
}

void Fields::Finish() {
    // `out` is tested first because `place` is null while writing. The strict check throws at the
    // first member, in document order, that no call asked for.
    if (out)
        out->CloseObject();
    else if (place->strictness == Strictness::Strict)
        for (const Json::Member& member : *source->If<Json::Members>())
            if (std::ranges::find(known, member.name) == known.end())
                place->Member(member.name).Fail("is not a known field");
}

namespace detail {

void Read(const Json& json, bool& value, const Place& place) {
    value = Expect<bool>(json, place, "true or false");
}

void Read(const Json& json, int& value, const Place& place) {
    std::int64_t wide = 0;
    // Goes through 64 bits so that a number too big for an int is reported rather than cut short;
    // `value` is untouched when this fails.
    Read(json, wide, place);
    if (!std::in_range<int>(wide))
        place.Fail("is out of range");
    value = static_cast<int>(wide);
}

void Read(const Json& json, std::int64_t& value, const Place& place) {
    const double* number = json.If<double>();
    // A double with no fraction counts as whole: 3.0 reads as 3. 2.5 differs from its truncated
    // self, so it goes on to `Expect`, which throws because the value held is a double.
    const bool whole = number && static_cast<double>(Truncate<std::int64_t>(*number)) == *number;
    value = whole ? Truncate<std::int64_t>(*number) : Expect<std::int64_t>(json, place, "a whole number");
}

void Read(const Json& json, float& value, const Place& place) {
    double wide = 0;
    Read(json, wide, place);
    // The largest float prints as a little more than itself.
    constexpr double Largest = std::numeric_limits<float>::max();
    // The slack lets that printed maximum through, and the clamp below brings it back to the exact
    // limit before the cast.
    if (std::abs(wide) > Largest * 1.0000001)
        place.Fail("is out of range");
    value = static_cast<float>(std::clamp(wide, -Largest, Largest));
}

void Read(const Json& json, double& value, const Place& place) {
    // A whole number is held as another kind than a double, so it is widened here; beyond 2^53 it
    // may be rounded.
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

void Write(bool value, JsonText& text) {
    text.Bool(value);
}

void Write(int value, JsonText& text) {
    text.Whole(value);
}

void Write(std::int64_t value, JsonText& text) {
    text.Whole(value);
}

void Write(float value, JsonText& text) {
    text.Number(value);
}

void Write(double value, JsonText& text) {
    text.Number(value);
}

void Write(const std::string& value, JsonText& text) {
    text.Text(value);
}

void Write(Name value, JsonText& text) {
    text.Text(value.Text());
}

void Write(Vec2 value, JsonText& text) {
    WriteFloats(text, {value.x, value.y});
}

void Write(Vec3 value, JsonText& text) {
    WriteFloats(text, {value.x, value.y, value.z});
}

void Write(Rect value, JsonText& text) {
    WriteFloats(text, {value.x, value.y, value.width, value.height});
}

void Write(Color value, JsonText& text) {
    // Clamping first keeps each channel within two hex digits: 0.2 gives 51, written 33, and 1.5
    // gives ff. Alpha is always written.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    char spelled[16];
    const auto end = fmt::format_to_n(spelled, sizeof spelled, "#{:02x}{:02x}{:02x}{:02x}", byte(value.r),
                                      byte(value.g), byte(value.b), byte(value.a));
    // `format_to_n` adds no terminating zero, so the text is bounded by `end.out`.
    text.Text({spelled, end.out});
}

void Write(const Json& value, JsonText& text) {
    text.Value(value);
}

} // namespace detail
} // namespace engine
