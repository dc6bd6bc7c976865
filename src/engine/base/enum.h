/// The names and values of an enumeration declared with BOOST_DEFINE_ENUM_CLASS or described with BOOST_DESCRIBE_ENUM.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace engine {

template <class Enum>
concept DescribedEnum = boost::describe::has_describe_enumerators<Enum>::value;

template <class Enum>
struct Enumerator {
    Enum value;
    std::string_view name;
};

/// In the order of their description. An enumeration too long for Boost.Describe may specialise this.
template <class Enum>
inline constexpr auto Enumerators = []<template <class...> class List, class... Each>(List<Each...>) {
    return std::array<Enumerator<Enum>, sizeof...(Each)>{{{Each::value, Each::name}...}};
}(boost::describe::describe_enumerators<Enum>{});

/// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
    for (const auto& each : Enumerators<Enum>)
        if (each.value == value)
            return std::string(each.name);
    return std::to_string(static_cast<long long>(value));
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& each : Enumerators<Enum>)
        if (each.name == name)
            return each.value;
    return std::nullopt;
}

} // namespace engine
