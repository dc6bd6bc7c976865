/*
 * Fills and hides two panels that are created once and reused. Both are driven by the battle bus:
 * the tooltip opens when a building finds the hero and closes when he leaves it, and the income
 * panel opens on a request and closes on a press outside or back. `StopPlayer` hides both. Neither
 * keeps the building itself, so the figures are those of the moment of opening.
 */
#include "battle/buildings/views/building_tooltips.h"

#include <fmt/format.h>

#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/buildings/on_map/building_income_view.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/sources/source.h"

namespace duskhold {
namespace {

constexpr float PanelWidth = 500;

} // namespace

void BuildingTooptip::OnAttach() {
    At(engine::Anchor::Bottom, {-40, -Theme::Gap::Medium}).IgnorePresses().Hide();
    auto& panel = Theme::Panel(*this).Width(PanelWidth).AsRow(Theme::Gap::Medium);
    sprite = Theme::Icon(panel, {}, Theme::IconSize::Large);
    auto& words = Theme::Column(panel, 0);
    nameTxt = Theme::Heading(words).AlignLeft();
    localizeTxt = Theme::Caption(words).AlignLeft();

    BattleBus().Listen(Battle::BuildingSeekHero, this, &BuildingTooptip::SeekHero);
    BattleBus().Listen(Battle::StopPlayer, this, [this] { Hide(); });
    // Only the building on show may close the panel. If the hero steps from one slot into another
    // and the new one reports first, the late farewell of the old one must not hide the new text.
    BattleBus().Listen(Battle::BuildingNotSeekHero, this, [this](const UnitPtr& left) {
        if (left && left->UniqueId() == shownId)
            Hide();
    });
}

// The picture and name are of the building as it stands, while the description is of the level
// after it.
void BuildingTooptip::SeekHero(const UnitPtr& unit) {
    const BuildingPtr building = AsBuilding(unit);
    if (!building)
        return;
    const int id = building->UnitId();
    const int level = building->Level();
    const int pick = building->buildingPack.GetStraitWithLevel(level);
    shownId = building->UniqueId();
    nameTxt->SetText(BuildingService::GetBuildingName(id));
    localizeTxt->SetText(BuildingService::GetLevelDescription(id, level + 1));
    // The pick is added only when there is one: building 3 at level 2 ends in "3_2", and with pick
    // 1 in "3_2_1".
    sprite->SetPicture(engine::Picture::Find(fmt::format("{}{}_{}{}", PathResourceUtils::iconBuilding, id, level,
                                                         pick > 0 ? fmt::format("_{}", pick) : "")));
    Show();
}

void IncomeDetailStatView::OnAttach() {
    Cover().Hide();
    // Lies behind the panel and covers the whole screen, so a press beside the panel closes it.
    AddChild<engine::Button>("income_backdrop").SetSquash(1).Cover().OnClick([this] { Hide(); });
    auto& panel = Theme::Panel(*this).Width(PanelWidth).IgnorePresses();
    nameTxt = Theme::Heading(panel);
    rows = Theme::Column(panel, Theme::Gap::Small);

    BattleBus().Listen(BuildingRequest::ShowIncomeDetail, this, &IncomeDetailStatView::SetData);
    BattleBus().Listen(Battle::StopPlayer, this, [this] { Hide(); });
}

void IncomeDetailStatView::SetData(const UnitPtr& unit) {
    const BuildingPtr building = AsBuilding(unit);
    const StraitInfo* option = building ? building->Option() : nullptr;
    // Without an option there is no base income to explain, and the panel must not open over a
    // trait being picked.
    if (!option || BattleManager::State().isPickingTrait)
        return;
    const int id = building->UnitId();
    nameTxt->SetText(option->strait == Trait::None
                         ? BuildingService::GetBuildingName(id)
                         : BuildingService::GetTraitNameLocalize(id, building->Level(), option->strait));

    // The rows of the building shown before would otherwise remain above the new ones.
    rows->RemoveChildren();
    Theme::StatRow(*rows, SilverIcon, Localization::Get("building", "income_base"),
                   "+" + engine::ToText(option->GetStat(BuildingStatTypeInCsv::Income)));
    // Those that all of its kind share, then its own, such as a trait's: every one that the total holds.
    std::vector<IncomeSourcePtr> bonuses = IncomeService::GetIncomeSourceContainer(building->GetUnit());
    std::ranges::copy(IncomeService::GetOwnIncomeSources(building->GetUnit()), std::back_inserter(bonuses));
    // A bonus without a source has no icon or name to show, so it gets no row.
    for (const IncomeSourcePtr& bonus : bonuses) {
        if (!bonus->source)
            continue;
        // A flat bonus of 2 reads "+2", and one of any other kind "x2".
        const char* sign = bonus->type == IncomeSourceContainer::Kind::Flat ? "+" : "x";
        Theme::StatRow(*rows, bonus->source->GetIconPath(), bonus->source->GetLocalizeName(),
                       sign + engine::ToText(bonus->value));
        if (!bonus->note.empty())
            Theme::Caption(*rows, bonus->note);
    }
    Theme::Divider(*rows);
    // The total is asked of the service, not summed from the rows, so it also counts bonuses that
    // got no row.
    Theme::StatRow(*rows, SilverIcon, Localization::Get("building", "income_total"),
                   "+" + engine::ToText(BuildingService::GetIncomeDisplay(*building)));
    Show();
}

engine::Task<> IncomeDetailStatView::OnPressPop() {
    Hide();
    return {};
}

} // namespace duskhold
