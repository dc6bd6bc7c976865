/// The forms that several collections share, each of which names its file as a template argument:
///
///     using AdventureCommonConfigCollection =
///         SingleRowCollection<AdventureCommonConfig, "Collection/adventure_mode/adventure_common_config">;
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include <boost/describe/class.hpp>

namespace duskhold {

/// A file's resource path, as a template argument.
template <std::size_t Size>
struct FileName {
    constexpr FileName(const char (&text)[Size]) { std::copy_n(text, Size, chars); }
    constexpr operator std::string_view() const { return {chars, Size - 1}; }

    char chars[Size];
};

/// A collection of one row, which its file holds under "dataGroups" as other files hold their rows.
template <class Row, FileName File>
struct SingleRowCollection {
    static constexpr std::string_view file = File;

    Row dataGroups;

    BOOST_DESCRIBE_CLASS(SingleRowCollection, (), (dataGroups), (), ())
};

} // namespace duskhold
