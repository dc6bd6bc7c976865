/*
 * Fills two lists of the battle's interface: the damage dealt, with shares and totals, and the
 * window of everything the player owns, sorted by kind. The damage list is built once from the
 * statistics when it is attached. In the window, picking a tab emits an event with the kind, and
 * the window's own listener rebuilds the list from it. The game is paused from the window's
 * creation to its destruction.
 */
#include "battle/flow/views/battle_lists.h"

#include <algorithm>

#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "core/text/number_text.h"
#include "meta/campaign/mode_service.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/battle_pause.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

struct SourceTab {
    SourceType sourceType;
    /// Of its text, and with "icon_" before it of its picture.
    std::string_view name;
    /// Shown in the adventure's battles only, which alone have these.
    bool adventure = false;
};

// The tabs follow this order, and the first row is the kind shown on opening. ShowKind looks up
// its heading here, so any kind sent with UpdateSourceType needs a row.
constexpr SourceTab SourceTabs[] = {
    {SourceType::Trait, "traits"},
    {SourceType::BuildingResearch, "research"},
    {SourceType::Item, "hero"},
    {SourceType::Perk, "perks"},
    {SourceType::Card, "cards"},
    {SourceType::Story, "stories"},
    {SourceType::Challenge, "challenges"},
    {SourceType::Relic, "relics", true},
    {SourceType::Shrine, "shrines", true},
    {SourceType::BlessAndCurse, "blessings", true},
};

std::string StatisticIcon(std::string_view name) {
    return fmt::format("Graphics/IconStatistic/icon_{}", name);
}

std::string Decimal(float value) {
    return U::FormatNumber(value, RoundingType::NotRounding, 2);
}

float TotalOf(const std::vector<DealDamageStatistic>& rows) {
    float total = 0;
    for (const DealDamageStatistic& row : rows)
        total += row.dealDamage;
    return total;
}

void AddEmptyMarker(Theme::Parent list, std::string_view textKey) {
    Theme::Text(list, Localization::Get("battle", textKey)).Named("empty").Margin(Theme::Gap::Large);
}

// Expects a row that has been through WithShares. The share is a fraction: 0.25 fills a quarter of
// the bar and is multiplied by 100 for the caption, "%" added.
void AddDealDamageView(Theme::Parent list, const DealDamageStatistic& row) {
    Image& card = Theme::Card(list);
    card.Named(row.id);
    Theme::Icon(card, row.iconPath);
    Theme::Text(card, Localization::Get(row.categoryDes, row.keyDes)).AlignLeft();
    Theme::Value(card, Decimal(row.dealDamage));
    Slider& share = Theme::ProgressBar(card, Theme::Tone::Red).Width(200).SetValue(row.percentTotalDamage);
    Theme::Caption(share, Decimal(row.percentTotalDamage * 100) + "%");
}

// One name serves twice: "kills" picks the picture "icon_kills" and the text "total_kills", so a
// new total needs both.
void AddTotal(Theme::Parent totals, std::string_view name, std::string value) {
    Widget& total = Theme::Row(totals, Theme::Gap::Small);
    Theme::Icon(total, StatisticIcon(name));
    Widget& texts = total.AddChild("texts").AsColumn().Align(Anchor::Left);
    Theme::Caption(texts, Localization::Get("battle", fmt::format("total_{}", name)));
    Theme::Heading(texts, std::move(value));
}

void AddAllSourceOwnView(Theme::Parent list, const ISource& source) {
    Image& card = Theme::Card(list);
    const std::string frame = fmt::format("Graphics/IconRarity/icon_rarity_{}", source.GetRarity());
    // The source's picture is a child of the rarity frame and a little smaller, at 0.78 of the
    // large size, which leaves the frame's rim to be seen.
    Theme::Icon(Theme::Icon(card, frame, Theme::IconSize::Large), source.GetIconPath(), Theme::IconSize::Large * 0.78f);
    Widget& texts = Theme::Column(card, 0);
    Theme::Heading(texts, source.GetLocalizeName()).AlignLeft();
    Theme::Caption(texts, source.GetLocalizeDes()).AlignLeft();
}

} // namespace

// Works on its own copy and gives it back in the same order. Damage of 30 and 10 makes a total of
// 40 and shares of 0.75 and 0.25.
std::vector<DealDamageStatistic> WithShares(std::vector<DealDamageStatistic> rows) {
    // Summed over all rows before the loop, as each share needs the whole.
    const float total = TotalOf(rows);
    for (DealDamageStatistic& row : rows)
        row.percentTotalDamage = Fraction(row.dealDamage, total);
    return rows;
}

void ScrollerDealDamageInGame::OnAttach() {
    AsColumn(Theme::Gap::Medium).FillX();
    // A snapshot: damage dealt later doesn't reach this list. The total below is summed from the
    // same rows, so it agrees with the shares.
    const std::vector<DealDamageStatistic> rows = WithShares(StatisticInGameService::GetDealDamageStatisticList());
    ScrollView& list = Theme::ScrollList(*this);
    for (const DealDamageStatistic& row : rows)
        AddDealDamageView(list, row);
    if (rows.empty())
        AddEmptyMarker(list, "no_damage");

    Widget& totals = Theme::Row(*this);
    AddTotal(totals, "damage", Decimal(TotalOf(rows)));
    AddTotal(totals, "kills", std::to_string(StatisticInGameService::EnemyDefeated()));
    AddTotal(totals, "income", ToText(EconomyInGameService::CoinGainInGamePlay()));
}

// Only builds the frame, the tabs and an empty list; OnCreate fills the list. `kindName` is set in
// the adventure alone, and ShowKind takes its being set as the sign to write the heading.
void ScreenAllSourceOwn::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("battle", "sources"), Theme::WindowWidth::Large,
                                 {.ribbon = Theme::Tone::Blue});
    window.MaxHeight(660).Gap(0);
    auto& tabs = window.AddChild<ButtonContainer>("tabs");
    // The adventure's battles have more kinds than a row of named tabs holds: their tabs show the pictures, and the
    // kind picked is named over the list.
    const bool adventure = ModeService::GetModeType() == ModeType::Adventure;
    if (adventure)
        kindName = Theme::Heading(window).Margin({0, Theme::Gap::Small});
    list = Theme::ScrollList(window);
    for (const SourceTab& tab : SourceTabs) {
        if (tab.adventure && !adventure)
            continue;
        // Grows in step with the tabs, so a tab's index is also the index of its kind. Rows
        // skipped above would put an index into SourceTabs out of step.
        kinds.push_back(tab.sourceType);
        tabs.AddTab(fmt::format("tab_{}", tab.name), adventure ? std::string() : Localization::Get("battle", tab.name),
                    {}, StatisticIcon(tab.name));
    }
    // The callback captures a copy of `kinds`, so it is set after the loop, when the list is
    // complete. Index 2, for instance, stands for SourceType::Item.
    tabs.OnPick([kinds = kinds](int index) {
        BattleBus().Emit(Battle::UpdateSourceType, kinds[static_cast<std::size_t>(index)]);
    });
}

void ScreenAllSourceOwn::OnCreate() {
    BattleBus().Emit(Battle::Paused);
    BattleBus().Emit(Battle::PausedGame);
    // Called directly, since the listener is registered only in the next line. `kinds` is never
    // empty here, because seven of the rows are shown in every mode.
    ShowKind(kinds.front());
    BattleBus().Listen(Battle::UpdateSourceType, this, [this](SourceType kind) { ShowKind(kind); });
}

// Takes back both of the pauses that OnCreate sent; a pause added there needs its counterpart
// here.
void ScreenAllSourceOwn::OnDestroy() {
    BattleBus().Emit(Battle::UnPaused);
    BattleBus().Emit(Battle::UnPausedGame);
}

void ScreenAllSourceOwn::ShowKind(SourceType sourceType) {
    if (kindName) {
        const auto tab = std::ranges::find(SourceTabs, sourceType, &SourceTab::sourceType);
        kindName->SetText(Localization::Get("battle", tab->name));
    }
    // Emptied before the lookup, so that neither the last kind's cards nor its empty marker stay
    // behind.
    list->RemoveChildren();
    const std::vector<ISource*>* sources = SourceService::GetSourceListWithType(sourceType);
    // No list for the kind and an empty list look the same to the player: both show the marker.
    if (!sources || sources->empty())
        return AddEmptyMarker(*list, "no_sources");
    for (const ISource* source : *sources)
        AddAllSourceOwnView(*list, *source);
}

} // namespace duskhold
