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

void OnDestroy() {
    // The objects that are destroyed after this may still read the rows they were given.
    for (auto& [path, entry] : cache)
        retired.push_back(std::move(entry.collection));
    cache.clear();
}

} // namespace duskhold::ResLoader
