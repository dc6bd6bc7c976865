#include "engine/data/json.h"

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

} // namespace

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
