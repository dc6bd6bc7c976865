#include "core/data/res_loader.h"

#include <map>
#include <vector>

namespace duskhold::ResLoader {
namespace {

struct Entry {
    const std::type_info* type;
    std::shared_ptr<const void> collection;
};

std::map<std::string, Entry, std::less<>> cache;
/// Out of the cache, but perhaps still referred to.
std::vector<std::shared_ptr<const void>> retired;

struct Kept {
    const std::type_info* type;
    detail::Change change;
};
std::map<std::string, Kept, std::less<>> changes;

} // namespace

const void* detail::Cached(std::string_view path, const std::type_info& type, Reader read) {
    auto found = cache.find(path);
    if (found == cache.end())
        found = cache.emplace(path, Entry{&type, engine::Assets::Exists(path) ? read(path) : nullptr}).first;
    return *found->second.type == type ? found->second.collection.get() : nullptr;
}

void detail::Store(std::string_view path, const std::type_info& type, std::shared_ptr<const void> collection) {
    Entry& entry = cache[std::string(path)];
    retired.push_back(std::move(entry.collection));
    entry = {&type, std::move(collection)};
}

const detail::Change* detail::ChangeOf(std::string_view path, const std::type_info& type) {
    const auto found = changes.find(path);
    return found != changes.end() && *found->second.type == type ? &found->second.change : nullptr;
}

void detail::KeepChange(std::string_view path, const std::type_info& type, Change change) {
    changes.insert_or_assign(std::string(path), Kept{&type, std::move(change)});
}

bool detail::IsRead(std::string_view path) {
    const auto found = cache.find(path);
    return found != cache.end() && found->second.collection;
}

void OnDestroy() {
    // The objects that are destroyed after this may still read the rows they were given.
    for (auto& [path, entry] : cache)
        retired.push_back(std::move(entry.collection));
    cache.clear();
    changes.clear();
}

} // namespace duskhold::ResLoader
