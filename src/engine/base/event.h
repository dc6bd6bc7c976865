/// The name of an event and the type of what it carries, which is all that a feature's header needs in order to
/// declare one. The bus that carries it is `engine/base/bus.h`.
#pragma once

#include <cstddef>

#include "engine/base/name.h"

namespace engine {

/// An event and the type of what it carries: `Event<int>` carries an int, `Event<>` nothing. Declare it beside the
/// feature that sends it; the compiler then holds every sender and listener to that one type.
template <class T = void>
class Event {
public:
    using Payload = T;

    /// A literal is hashed by the compiler.
    template <std::size_t Size>
    consteval Event(const char (&literal)[Size]) : name(literal) {}
    /// A name known only at run time, such as one that a data file gives.
    constexpr explicit Event(Name name) : name(name) {}

    constexpr Name GetName() const { return name; }
    constexpr bool operator==(const Event& other) const { return name == other.name; }

private:
    Name name;
};

/// Any declared event, for a listener that needs only to know that it happened, such as a badge that looks again
/// after each event of a list, whatever each carries. It can be heard, but not sent.
class AnyEvent {
public:
    template <class T>
    constexpr AnyEvent(Event<T> event) : name(event.GetName()) {}

    constexpr Name GetName() const { return name; }

private:
    Name name;
};

} // namespace engine
