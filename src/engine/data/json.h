/// A JSON value, as a small tree of our own so that no header needs the parser, and its printer.
#pragma once

#include <cstdint>
#include <cstring>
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

/// Prints a document on one line as it is handed over piece by piece: a value, or an object or list opened, filled
/// and closed, each value of an object after its `Key`. The text is the one `Json::Dump()` gives of the same tree.
class JsonText {
public:
    void Null();
    void Bool(bool value);
    void Whole(std::int64_t value);
    void Number(double value);
    /// As the double that its shortest text names, so that 0.1f is stored as 0.1.
    void Number(float value);
    void Text(std::string_view value);
    void Key(std::string_view name);
    void OpenObject() { Open('{'); }
    void CloseObject() { Close('}'); }
    void OpenList() { Open('['); }
    void CloseList() { Close(']'); }
    void Value(const Json& value);

    std::string Take() {
        text.resize(used);
        used = 0;
        return std::move(text);
    }

private:
    /// Room for `size` more characters after what is written; what goes in is then counted in `used`.
    char* Room(std::size_t size) {
        if (used + size > text.size())
            Grow(size);
        return text.data() + used;
    }
    void Grow(std::size_t size);
    void Put(char one) {
        *Room(1) = one;
        ++used;
    }
    void Put(std::string_view part) {
        std::memcpy(Room(part.size()), part.data(), part.size());
        used += part.size();
    }
    /// Before a value: the comma that parts it from the one before, if any.
    void Part() {
        if (afterValue)
            Put(',');
        afterValue = true;
    }
    void Open(char bracket);
    void Close(char bracket);
    void Quote(std::string_view value);

    /// Its first `used` characters are the text so far, the rest is room.
    std::string text;
    std::size_t used = 0;
    bool afterValue = false;
};

} // namespace engine
