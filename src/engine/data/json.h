/// A JSON value, as a small tree of our own so that no header needs the parser.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or JSON that does not fit its record. The message names the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    /// In the order they were written.
    using Members = std::vector<Member>;
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members>;

    Json();
    Json(Value value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `DataError`.
    static Json Parse(std::string_view text);
    /// On one line when `indent` is negative.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return value.index() == 0; }
    /// Null when the value is of another kind.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&value);
    }
    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Adds or replaces a member. A value that is no object becomes one first.
    void Set(std::string_view name, Json member);

private:
    Value value;
};

struct Json::Member {
    std::string name;
    Json value;
};

} // namespace engine
