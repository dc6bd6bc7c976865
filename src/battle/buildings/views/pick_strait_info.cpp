/*
 * Shows one option of a building as a card and buys it. `SetData` fills the card and keeps the
 * request, the option and a callback. The button leads through `OnBuild` to `OnBuildTut`, which
 * makes the purchase and reports whether it went through. The option is emptied by a purchase, so
 * one showing can buy only once.
 */
#include "battle/buildings/views/pick_strait_info.h"

#include "battle/buildings/building_events.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

constexpr float CardWidth = 410;

std::string Words(std::string_view key) {
    return Localization::Get("building", key);
}

/// A stat as it would be at that base value, with the bonuses that the building has now.
float WithBonuses(const BuildingDataContainer& building, RPGStatType type, float base) {
    // Works on a throwaway collection that holds just this stat, so the building's real stats stay
    // untouched.
    const auto stats = StatManager::InitNewStatCollection({{type, base}});
    stats->AddStatModifier(type, building.Stats().GetStatModifiers(type), true);
    return stats->Value(type);
}

/// To one decimal.
std::string Figure(float value) {
    // 12.34 becomes 123.4, then 123, and is shown as 12.3.
    return engine::ToText(std::nearbyint(value * 10) / 10);
}

} // namespace

void PickStraitInfo::OnAttach() {
    auto& window = Theme::Window(*this, {}, CardWidth, {.ribbon = Theme::Tone::Blue, .closeButton = false});
    window.Gap(Theme::Gap::Small).BlockPresses();
    nameTxt = window.title;
    auto& cross = window.AddChild<engine::Button>("pick_close_btn", Theme::PartPath("button_close"));
    Theme::Audible(cross).At(engine::Anchor::TopRight, {14, -14}).OnClick(close);

    levelTxt = Theme::Caption(window);
    desLocalize = Theme::Text(window);
    changes = Theme::Well(window).Gap(0);
    buildBtn = Theme::Button(window, "build_btn", {}).Margin({0, Theme::Gap::Small, 0, 0});
    buildBtn->OnClick([this] { OnBuild(); });
    price = Theme::Pill(*buildBtn);
    Theme::Icon(*price, SilverIcon, Theme::IconSize::Small);
    coinTxt = Theme::Value(*price);
}

// The building must exist, since it is used without a check. The request and card are copied, so
// they can outlast the caller's own.
void PickStraitInfo::SetData(const PickStraitProperty& shown, const TraitInfoContainer& card,
                             std::function<void()> bought) {
    request = shown;
    option = card;
    const BuildingPtr building = BuildingService::GetBuilding(request.uniqueId);
    uniqueId = request.uniqueId;
    strait = card.traitInfo->strait;
    isLock = BuildingService::IsOptionLocked(request.buildingId, request.level, *card.traitInfo);
    actionBought = std::move(bought);

    // The card sells the level after the current one.
    const std::string level = Localization::Get("building", "level", building->Level() + 1);
    nameTxt->SetText(card.nameLocalize);
    levelTxt->SetText(card.hasTrait ? BuildingService::GetBuildingName(building->UnitId()) + " · " + level : level);
    desLocalize->SetText(card.desLocalize);
    ShowChanges(*building, *card.traitInfo);
    buildBtn->SetText(Words(isLock ? "locked_by_research" : building->Level() == 0 ? "build" : "upgrade"));
    UpdateCost();
    Show();
}

// Compares the building as it is with the building after the purchase. Both figures include its
// present bonuses, so the difference comes from the option alone.
void PickStraitInfo::ShowChanges(const BuildingDataContainer& building, const StraitInfo& next) {
    changes->RemoveChildren();
    const auto addRow = [&](const std::string& icon, std::string_view key, float now, float then) {
        // A stat that the option lacks gets no row. Going from 40 to 60 shows both figures with an
        // arrow, the new one in the good colour; 40 to 40 shows a single plain 40; and with
        // nothing before, only the new figure appears, as a gain.
        if (then <= 0)
            return;
        auto& row = Theme::Row(*changes, Theme::Gap::Small);
        Theme::Icon(row, icon, Theme::IconSize::Small);
        Theme::Caption(row, Words(key)).AlignLeft();
        if (now > 0 && now != then) {
            Theme::Value(row, Figure(now));
            Theme::Icon(row, Theme::Glyph("arrow_right"), 22);
        }
        Theme::Value(row, Figure(then))
            .SetColor(then > now   ? Theme::Colors::Good
                      : then < now ? Theme::Colors::Bad
                                   : engine::Color{});
    };
    const auto addStat = [&](BuildingStatTypeInCsv stat, std::string_view key) {
        const RPGStatType type = U::ConvertBuildingStatCsvTo(stat);
        const std::string icon =
            type == RPGStatType::Income ? SilverIcon : PathOf("Graphics/IconStat/iconStat_", static_cast<int>(type));
        // An unbuilt slot counts as 0, so its card shows no old figures.
        if (next.GetStat(stat) > 0)
            addRow(icon, key, building.Level() > 0 ? building.GetStat(type) : 0,
                   WithBonuses(building, type, next.GetStat(stat)));
    };

    const int level = building.Level();
    // The number depends on the pick as well as the level, so each side is asked with its own
    // pick.
    const auto troops = [&](int atLevel, int pick) {
        return static_cast<float>(BuildingService::GetNumberSpawn(building, atLevel, pick));
    };
    addStat(BuildingStatTypeInCsv::Income, "stat_income");
    if (next.numberSpawn > 0)
        addRow(PathOf(PathResourceUtils::iconTroop, next.spawnId), "stat_troops",
               troops(level, building.buildingPack.GetStraitWithLevel(level)), troops(level + 1, next.indexStrait));
    // The church heals with this stat, so it is not called attack there.
    addStat(BuildingStatTypeInCsv::Attack, next.strait == Trait::Church ? "stat_power" : "stat_attack");
    addStat(BuildingStatTypeInCsv::AttackRange, "stat_range");
    addStat(BuildingStatTypeInCsv::Hp, "stat_health");
}

// Reads the option, so it may run only between `SetData` and a purchase. The price turns to the
// bad colour when silver is short, while the button is green only if the option can really be
// bought.
void PickStraitInfo::UpdateCost() {
    const int cost = BuildingService::GetUpgradeCost(uniqueId);
    price->Show(!isLock);
    coinTxt->SetText(std::to_string(cost))
        .SetColor(BuildingService::CanAffordUpgrade(uniqueId) ? engine::Color{} : Theme::Colors::Bad);
    buildBtn->SetTone(BuildingService::CanBuyOption(request, *option) ? Theme::Tone::Green : Theme::Tone::Grey);
}

engine::Ref<engine::Widget> PickStraitInfo::BuildButton() const {
    return buildBtn;
}

// A press that arrives when the card is already hidden does nothing. Otherwise a refusal is
// explained, with the lock named before the lack of silver.
void PickStraitInfo::OnBuild() {
    if (IsShown() && !OnBuildTut())
        UILoader::ShowNotification(
            Localization::Get("gameplay", isLock ? "build_fail_lock_trait" : "build_fail_not_enough_silver"));
}

// Returns true only if the option was bought, and shows no message when it was not.
bool PickStraitInfo::OnBuildTut() {
    if (!IsShown() || !option || !BuildingService::CanBuyOption(request, *option))
        return false;
    Hide();
    // The option is emptied before the purchase starts, so a second call during it is turned away.
    BuildingService::BuyOption(request, *std::exchange(option, std::nullopt));
    // The callback is cleared before it runs, so it can fill this card again without its new
    // callback being wiped.
    std::exchange(actionBought, {})();
    return true;
}

// Backing out counts as a failed pick, and listeners are told which trait was declined.
engine::Task<> PickStraitInfo::OnPressPop() {
    Hide();
    BattleBus().Emit(Battle::PickStraitFail, strait);
    return {};
}

} // namespace duskhold
