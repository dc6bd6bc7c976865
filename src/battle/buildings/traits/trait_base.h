/// A trait that a building holds, from the pick until the battle ends. It is the source of the bonuses that it gives.
///
/// This base does nothing by itself, and stands for the traits whose whole effect is their option's data.
#pragma once

#include "battle/buildings/building_service.h"
#include "core/sources/source.h"

namespace duskhold {

class TraitBase : public ISource {
public:
    /// The building must have reached the level and recorded the pick.
    void Init(BuildingPtr holder, const TraitInfoContainer& card);
    void Remove();

    std::string GetIconPath() const final { return iconPath; }
    std::string GetLocalizeName() const final { return localizeName; }
    std::string GetLocalizeDes() const final { return localizeDes; }
    SourceType GetSourceType() const final { return SourceType::Trait; }
    const BuildingPtr& Building() const { return building; }

    Trait type = Trait::None;

protected:
    /// What it listens to, with itself as the owner, ends with it.
    virtual void OnInit() {}
    virtual void OnRemove() {}
    /// Four frames into the day.
    virtual void OnStartDay() {}
    virtual void OnStartNight() {}
    virtual void OnFinishNight() {}

    /// A value of the option that the building has now.
    float Configured(BuildingStatTypeInCsv stat) const;
    ModifierPtr PercentOf(BuildingStatTypeInCsv stat) const;

    BuildingPtr building;

private:
    engine::Task<> StartDay();

    std::string localizeName;
    std::string localizeDes;
    std::string iconPath;
};

namespace TraitFactory {
/// Null for `None`.
std::unique_ptr<TraitBase> Get(Trait trait);
} // namespace TraitFactory

} // namespace duskhold
