/// The name of an event, a tag or an animation state: a text that compares as one number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class Name {
public:
    constexpr Name() = default;

    /// A literal is hashed by the compiler.
    template <std::size_t Size>
    consteval Name(const char (&literal)[Size]) : hash(HashOf(literal)), text(literal) {}

    /// A text known only at run time. It is kept for the rest of the run.
    static Name Intern(std::string_view text);

    constexpr std::string_view Text() const { return text; }
    constexpr std::uint64_t Hash() const { return hash; }
    constexpr bool Empty() const { return *text == '\0'; }
    constexpr bool operator==(const Name& other) const { return hash == other.hash; }

private:
    static constexpr std::uint64_t HashOf(std::string_view text) {
        std::uint64_t hash = 0;
        for (const char letter : text)
            hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3 + 0x9e3779b97f4a7c15;
        return hash;
    }

    std::uint64_t hash = 0;
    const char* text = "";
};

} // namespace engine
