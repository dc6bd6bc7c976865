#include "engine/data/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Deeper text is refused, since copying and destroying a tree recurse.
constexpr std::size_t MostDepth = 64;

/// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put({value}); }
    bool number_integer(std::int64_t value) override { return Put({value}); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put({static_cast<std::int64_t>(value)})
                                                  : Put({static_cast<double>(value)});
    }
    bool number_float(double value, const std::string&) override { return Put({value}); }
    bool string(std::string& value) override { return Put({std::move(value)}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Members{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        std::get<Json::Members>(open.back()).push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw DataError(error.what());
    }

private:
    bool Open(Json::Value container) {
        if (open.size() == MostDepth)
            throw DataError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }
    bool Close() {
        Json closed(std::move(open.back()));
        open.pop_back();
        return Put(std::move(closed));
    }
    bool Put(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (auto* array = std::get_if<Json::Array>(&open.back()))
            array->push_back(std::move(value));
        else
            std::get<Json::Members>(open.back()).back().value = std::move(value);
        return true;
    }

    std::vector<Json::Value> open;
};

nlohmann::ordered_json ToLibrary(const Json& json) {
    if (const auto* members = json.If<Json::Members>()) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [name, value] : *members)
            object[name] = ToLibrary(value);
        return object;
    }
    if (const auto* elements = json.If<Json::Array>()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& element : *elements)
            array.push_back(ToLibrary(element));
        return array;
    }
    if (const auto* text = json.If<std::string>())
        return *text;
    if (const auto* whole = json.If<std::int64_t>())
        return *whole;
    if (const auto* number = json.If<double>())
        return *number;
    if (const auto* flag = json.If<bool>())
        return *flag;
    return nullptr;
}

/// Whether the text is UTF-8 that is well formed: no stray or missing continuation bytes, no overlong forms, no
/// surrogates, nothing past U+10FFFF.
bool WellFormed(std::string_view text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = byte + text.size();
    while (byte < end) {
        const unsigned char lead = *byte++;
        if (lead < 0x80)
            continue;
        int more = 0;
        unsigned char low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        if (end - byte < more || *byte < low || *byte > high)
            return false;
        for (++byte, --more; more > 0; --more, ++byte)
            if ((*byte & 0xc0) != 0x80)
                return false;
    }
    return true;
}

/// Lays out a number given in the shortest scientific form (`-1.25e+03`) at `out`, and answers where it ends:
/// positionally while its point falls within fifteen places of its first digit, as `0.000ddd` down to four places
/// after the point, and otherwise as `d.ddde+XX`. A whole number keeps a `.0`, so that it reads back as a number with
/// a fraction. At most 32 characters.
char* LayOut(char* out, std::string_view scientific) {
    if (scientific.front() == '-') {
        *out++ = '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    char digits[24];
    int count = 0;
    for (const char each : scientific.substr(0, e))
        if (each != '.')
            digits[count++] = each;
    int exponent = 0;
    const std::string_view power = scientific.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+'), power.data() + power.size(), exponent);

    const auto copy = [&](int from, int to) { out = std::copy(digits + from, digits + to, out); };
    const auto zeros = [&](int many) { out = std::fill_n(out, std::max(many, 0), '0'); };
    // Where the point falls, counted from before the first digit.
    const int point = exponent + 1;
    if (count <= point && point <= 15) {
        copy(0, count);
        zeros(point - count);
        out = std::copy_n(".0", 2, out);
    } else if (0 < point && point <= 15) {
        copy(0, point);
        *out++ = '.';
        copy(point, count);
    } else if (-4 < point && point <= 0) {
        out = std::copy_n("0.", 2, out);
        zeros(-point);
        copy(0, count);
    } else {
        copy(0, 1);
        if (count > 1) {
            *out++ = '.';
            copy(1, count);
        }
        out = std::copy_n(exponent < 0 ? "e-" : "e+", 2, out);
        const int size = std::abs(exponent);
        if (size < 10)
            *out++ = '0';
        out = std::to_chars(out, out + 3, size).ptr;
    }
    return out;
}

/// Its shortest text, which reads back as the same number, at `out`; what is not finite is null. At most 32
/// characters.
template <class Number>
char* Print(char* out, Number value) {
    if (!std::isfinite(value))
        return std::copy_n("null", 4, out);
    char scientific[32];
    const auto printed =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    return LayOut(out, {scientific, printed.ptr});
}

/// Whether a byte of a text is printed as it is: ASCII that needs no escape.
constexpr bool Plain(char each) {
    const auto byte = static_cast<unsigned char>(each);
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

} // namespace

void JsonText::Value(const Json& value) {
    if (const auto* members = value.If<Json::Members>()) {
        OpenObject();
        for (const auto& [name, member] : *members) {
            Key(name);
            Value(member);
        }
        CloseObject();
    } else if (const auto* elements = value.If<Json::Array>()) {
        OpenList();
        for (const Json& element : *elements)
            Value(element);
        CloseList();
    } else if (const auto* text = value.If<std::string>()) {
        Text(*text);
    } else if (const auto* whole = value.If<std::int64_t>()) {
        Whole(*whole);
    } else if (const auto* number = value.If<double>()) {
        Number(*number);
    } else if (const auto* flag = value.If<bool>()) {
        Bool(*flag);
    } else {
        Null();
    }
}

void JsonText::Grow(std::size_t size) {
    text.resize(std::max({text.size() * 2, used + size, std::size_t{256}}));
}

void JsonText::Null() {
    Part();
    Put("null");
}

void JsonText::Bool(bool value) {
    Part();
    Put(value ? "true" : "false");
}

void JsonText::Whole(std::int64_t value) {
    Part();
    char* const start = Room(20);
    used += static_cast<std::size_t>(std::to_chars(start, start + 20, value).ptr - start);
}

void JsonText::Number(double value) {
    Part();
    char* const start = Room(32);
    used += static_cast<std::size_t>(Print(start, value) - start);
}

void JsonText::Number(float value) {
    // The shortest text of a float names the double it is stored as, and is that double's shortest text too.
    Part();
    char* const start = Room(32);
    used += static_cast<std::size_t>(Print(start, value) - start);
}

void JsonText::Text(std::string_view value) {
    Part();
    Quote(value);
}

void JsonText::Key(std::string_view name) {
    Part();
    Quote(name);
    Put(':');
    afterValue = false;
}

void JsonText::Open(char bracket) {
    Part();
    Put(bracket);
    afterValue = false;
}

void JsonText::Close(char bracket) {
    Put(bracket);
    afterValue = true;
}

void JsonText::Quote(std::string_view value) {
    // Most texts are plain, and short: copied as they are checked, into room that is only counted in when all was.
    char* const start = Room(value.size() + 2);
    char* out = start;
    *out++ = '"';
    for (const char each : value) {
        if (!Plain(each))
            break;
        *out++ = each;
    }
    if (out == start + 1 + value.size()) {
        *out++ = '"';
        used += value.size() + 2;
        return;
    }
    if (!WellFormed(value)) {
        // Each broken sequence becomes U+FFFD, as the parser's own printer does it.
        Put(nlohmann::ordered_json(std::string(value))
                .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        return;
    }
    Put('"');
    std::size_t plain = 0;
    for (std::size_t index = 0; index < value.size(); ++index) {
        // What is left of a well-formed text past ASCII is printed as it is.
        const auto byte = static_cast<unsigned char>(value[index]);
        if (byte >= 0x80 || Plain(value[index]))
            continue;
        Put(value.substr(plain, index - plain));
        plain = index + 1;
        switch (byte) {
        case '"': Put("\\\""); break;
        case '\\': Put("\\\\"); break;
        case '\b': Put("\\b"); break;
        case '\f': Put("\\f"); break;
        case '\n': Put("\\n"); break;
        case '\r': Put("\\r"); break;
        case '\t': Put("\\t"); break;
        default:
            constexpr char Hex[] = "0123456789abcdef";
            Put("\\u00");
            Put(Hex[byte >> 4]);
            Put(Hex[byte & 0xf]);
        }
    }
    Put(value.substr(plain));
    Put('"');
}

Json::Json() = default;
Json::Json(Value value) : value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    if (indent < 0) {
        JsonText text;
        text.Value(*this);
        return text.Take();
    }
    return ToLibrary(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const Json* Json::Find(std::string_view name) const {
    // From the back, so that a repeated name keeps its later value.
    if (const auto* members = If<Members>())
        for (auto member = members->rbegin(); member != members->rend(); ++member)
            if (member->name == name)
                return &member->value;
    return nullptr;
}

void Json::Set(std::string_view name, Json member) {
    if (const Json* present = Find(name)) {
        *const_cast<Json*>(present) = std::move(member);
        return;
    }
    if (!If<Members>())
        value = Members{};
    std::get<Members>(value).push_back({std::string(name), std::move(member)});
}

} // namespace engine
