/*
 * Keeps one lasting copy of each text interned at run time.
 */
#include "engine/base/name.h"

#include <set>
#include <string>

namespace engine {

Name Name::Intern(std::string_view text) {
    static auto& texts = *new std::set<std::string, std::less<>>;
    auto kept = texts.find(text);
    if (kept == texts.end())
        kept = texts.emplace(text).first;
    Name name;
    name.hash = HashOf(text);
    // Set nodes never move, so later insertions leave this pointer valid.
    name.text = kept->c_str();
    return name;
}

} // namespace engine
