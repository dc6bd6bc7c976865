/// Declares a described enumeration from a list of names and values, however long:
///
///     #define SUITS(X) X(Clubs, 1) X(Hearts, 4)
///     ENGINE_ENUM_FROM_LIST(Suit, SUITS)
#pragma once

#include "engine/base/enum.h"

#define ENGINE_ENUM_VALUE(name, value) name = value,
#define ENGINE_ENUM_ENTRY(name, value) BOOST_DESCRIBE_ENUM_ENTRY(Described, name)

// clang-format off
#define ENGINE_ENUM_FROM_LIST(Enum, LIST)                                                         \
    enum class Enum { LIST(ENGINE_ENUM_VALUE) };                                                  \
    [[maybe_unused]] inline auto boost_enum_descriptor_fn(Enum**) {                               \
        using Described = Enum;                                                                   \
        return boost::describe::detail::enum_descriptor_fn_impl(0 LIST(ENGINE_ENUM_ENTRY));       \
    }
// clang-format on
