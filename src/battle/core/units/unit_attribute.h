/// A fixed trait of a kind of unit, such as a vanguard's shield or a slayer's hatred of the hero. It listens on its
/// unit's bus and changes the hits that the unit deals or takes, for as long as it exists.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "core/sources/source.h"

#include <boost/describe/enum.hpp>

namespace duskhold {

enum class UnitAttributeType { Normal = 0, Fly = 3, Vanguard, Slayer, Fast, Rush, Vehicle };
BOOST_DESCRIBE_ENUM(UnitAttributeType, Normal, Fly, Vanguard, Slayer, Fast, Rush, Vehicle)

class UnitAttributeBase : public ISource {
public:
    explicit UnitAttributeBase(UnitAttributeType type) : type(type) {}

    void Init(Unit& holder);
    /// Destroying the attribute does the same.
    void Remove();

    std::string GetIconPath() const override;
    std::string GetLocalizeName() const override;
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const override { return SourceType::Attribute; }

    const UnitAttributeType type;

protected:
    engine::Ref<Unit> unit;

private:
    void ExecutePreAttack(const DamagePtr& hit);
    void ExecutePreTakeDamage(const DamagePtr& hit);

    virtual void OnInit() {}
    /// For the hits of units and weapons; a raw hit is never changed.
    virtual void OnPreAttack(TakeDamageBaseDelivery&) {}
    virtual void OnPreTakeDamage(TakeDamageBaseDelivery&) {}
};

using AttributeList = std::vector<std::unique_ptr<UnitAttributeBase>>;

namespace AttributeUnitFactory {

std::unique_ptr<UnitAttributeBase> Get(UnitAttributeType type);
/// One working attribute on `unit` for each of `types` but `Normal`.
AttributeList Make(const std::vector<UnitAttributeType>& types, Unit& unit);

} // namespace AttributeUnitFactory
} // namespace duskhold
