/*
 * Keeps, for each kind, a list of plain pointers to the sources in play. The lists own nothing:
 * clearing them leaves the sources alive, and a source's destructor takes out its own entries.
 */
#include "core/sources/source.h"

#include <algorithm>
#include <map>

namespace duskhold {
namespace {

/// Never destroyed: a service's static may hold a source until the process ends.
std::map<SourceType, std::vector<ISource*>>& Lists() {
    static auto* lists = new std::map<SourceType, std::vector<ISource*>>;
    return *lists;
}

} // namespace

ISource::~ISource() {
    // Searches every kind, because GetSourceType is pure virtual and the derived part is already
    // gone here. Duplicate entries go too.
    for (auto& [type, list] : Lists())
        std::erase(list, this);
}

void ISource::AddSource() {
    SourceService::AddSourceSelf(*this);
}

void ISource::RemoveSource() {
    SourceService::RemoveSourceSelf(*this);
}

void SourceService::AddSourceSelf(ISource& source) {
    Lists()[source.GetSourceType()].push_back(&source);
}

void SourceService::RemoveSourceSelf(ISource& source) {
    const auto kind = Lists().find(source.GetSourceType());
    if (kind == Lists().end())
        return;
    if (const auto entry = std::ranges::find(kind->second, &source); entry != kind->second.end())
        kind->second.erase(entry);
}

const std::vector<ISource*>* SourceService::GetSourceListWithType(SourceType type) {
    const auto kind = Lists().find(type);
    // A kind whose sources were all removed gives an empty list, not null.
    return kind == Lists().end() ? nullptr : &kind->second;
}

void SourceService::OnDestroy() {
    Lists().clear();
}

} // namespace duskhold
