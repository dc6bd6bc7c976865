/*
 * Reads the settings from one JSON object laid over the defaults of the struct. Names are matched
 * to the struct's described public members, so a newly described member can be set without a
 * change to the lookup. Each value is checked for its type as it is read, and limits on particular
 * settings follow once all are in. A missing file gives the defaults, while a fault in an existing
 * one throws a message that names the file.
 */
#include "platform/settings.h"

#include "platform/paths.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Settings that older installations may still carry and the game no longer reads.
constexpr std::string_view Retired[] = {"communityLink"};

void ReadField(Settings& settings, const std::string& name, const nlohmann::json& value) {
    // A retired name counts as known from the start, so its value is passed over whatever it
    // holds.
    bool known = std::ranges::find(Retired, name) != std::end(Retired);
    boost::mp11::mp_for_each<boost::describe::describe_members<Settings, boost::describe::mod_public>>([&](auto field) {
        if (name != field.name)
            return;
        known = true;
        const auto refuse = [&] { return std::runtime_error(fmt::format("\"{}\" cannot be {}", name, value.dump())); };
        // A whole number must be one, and fit: the reader would cut a fraction off or overflow on a large one.
        using Field = std::remove_cvref_t<decltype(settings.*field.pointer)>;
        if constexpr (std::is_same_v<Field, int>) {
            // The parser stores numbers without a minus sign as unsigned, and those are compared
            // as such: 18446744073709551615 read as signed would turn into -1 and pass. A value of
            // 2.0 is refused too, being no integer to the parser.
            if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT_MAX) ||
                (!value.is_number_unsigned() &&
                 (value.get<std::int64_t>() < INT_MIN || value.get<std::int64_t>() > INT_MAX)))
                throw refuse();
        }
        try {
            // A value of the wrong type, such as a text for a number, ends in the same message as
            // a number out of range.
            value.get_to(settings.*field.pointer);
        } catch (const nlohmann::json::type_error&) {
            throw refuse();
        }
    });
    if (!known)
        throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
}

} // namespace

bool IsPlainFolderPath(std::string_view path) {
    // A folder may be written with a closing slash, as "duskhold/".
    if (path.ends_with('/'))
        path.remove_suffix(1);
    if (path.empty())
        return false;
    // The bound includes the size itself so that an empty last name is seen: "a//" has lost one
    // slash, "a" is read from "a/", and start is then 2, the size, where the empty name is
    // refused. A leading slash fails in the same way at 0.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..")
            return false;
        for (const char letter : name)
            if (static_cast<unsigned char>(letter) < 0x20 || letter == 0x7f || letter == '\\')
                return false;
        start = end + 1;
    }
    return true;
}

Settings ReadSettings(const std::filesystem::path& file) {
    Settings settings;
    if (!std::filesystem::exists(file))
        return settings;
    try {
        std::ifstream stream(file);
        if (!stream)
            throw std::runtime_error("the file cannot be read");
        const auto json = nlohmann::json::parse(stream);
        if (!json.is_object())
            throw std::runtime_error("the file must hold one JSON object");
        for (const auto& field : json.items())
            ReadField(settings, field.key(), field.value());
        // From here the finished settings are checked, so the defaults must pass as well: even an
        // empty object comes this way.
        if (settings.timeSites.size() > 2)
            throw std::runtime_error("\"timeSites\" takes two sites at most");
        if (settings.cloudTimeOut < 1 || settings.cloudTimeOut > Settings::MostCloudTimeOut)
            throw std::runtime_error(
                fmt::format("\"cloudTimeOut\" must be from 1 to {} seconds", Settings::MostCloudTimeOut));
        if (!IsPlainFolderPath(settings.cloudBucket))
            throw std::runtime_error("\"cloudBucket\" must be a folder path of names joined by \"/\", such as "
                                     "\"duskhold\" or \"games/duskhold\", without \".\" or \"..\"");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("Bad settings in {}: {}.", file.string(), error.what()));
    }
    return settings;
}

Settings& CurrentSettings() {
    // Read once, so later edits of the file go unseen until the next start, and a data folder must
    // be chosen before the first call. If reading throws, the next call tries again.
    static Settings settings = ReadSettings(Paths::ConfigFolder() / "settings.json");
    return settings;
}

} // namespace platform
