/// The things that change unit stats in a battle (traits, research, perks), listed by kind for the stat breakdown.
#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ref.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(SourceType, Effect, Shrine, Card, BlessAndCurse, Relic, Item, BuildingResearch, Attribute,
                        Challenge, Story, Perk, Trait)

/// A source leaves the list by itself when it is destroyed.
class ISource : public engine::Tracked {
public:
    virtual ~ISource();

    virtual std::string GetIconPath() const = 0;
    virtual std::string GetLocalizeName() const = 0;
    virtual std::string GetLocalizeDes() const = 0;
    virtual SourceType GetSourceType() const = 0;
    virtual int GetRarity() const { return 0; }

    virtual void AddSource();
    virtual void RemoveSource();
};

namespace SourceService {

/// A source that is added twice is listed twice.
void AddSourceSelf(ISource& source);
/// Removes its first entry.
void RemoveSourceSelf(ISource& source);
/// In the order they were added; null for a kind that this battle has not seen. Do not keep it across frames.
const std::vector<ISource*>* GetSourceListWithType(SourceType type);
/// At the end of a battle.
void OnDestroy();

} // namespace SourceService
} // namespace duskhold
