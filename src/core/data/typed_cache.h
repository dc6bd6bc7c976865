/// Objects read once under a text key and then shared: the configuration collections by file, the shop's families by
/// entry. Each key remembers the type it was first read as, and asking for it as another type answers null.
///
/// What leaves the cache (replaced, or emptied) is kept alive until the application ends, since the objects that were
/// handed out may still be read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace duskhold {

class TypedCache {
public:
    /// The object under the key, read with `read()` at the first request; null when the reading gave nothing, which
    /// is kept as well, or when the key was first read as another type.
    template <class Read>
    const void* Get(std::string_view key, const std::type_info& type, Read&& read) {
        auto found = entries.find(key);
        if (found == entries.end())
            found = entries.emplace(std::string(key), Entry{&type, read()}).first;
        return *found->second.type == type ? found->second.object.get() : nullptr;
    }

    /// Puts an object under the key, in the place of what it held.
    void Put(std::string_view key, const std::type_info& type, std::shared_ptr<const void> object) {
        Entry& entry = entries[std::string(key)];
        retired.push_back(std::move(entry.object));
        entry = {&type, std::move(object)};
    }

    /// The key holds an object, not a remembered absence.
    bool Holds(std::string_view key) const {
        const auto found = entries.find(key);
        return found != entries.end() && found->second.object;
    }

    void Clear() {
        for (auto& [key, entry] : entries)
            retired.push_back(std::move(entry.object));
        entries.clear();
    }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<const void> object;
    };

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::shared_ptr<const void>> retired;
};

} // namespace duskhold
