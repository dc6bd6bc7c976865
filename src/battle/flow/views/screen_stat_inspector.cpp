/*
 * Shows a unit's stats and, for a stat pressed, the modifiers behind it. `GamePlayLifeCycle` takes
 * a snapshot, `StatInspectorParts::Fill` copies the unit's entries into rows, and a press on a row
 * travels over the application's bus to `ShowContainer`, which reads the copied entries. Two hosts
 * share these parts: a modal that pauses the battle and fills once when its property is set, and a
 * hero panel that refills on each update. In both, the snapshot has to be taken before `Fill`.
 */
#include "battle/flow/views/screen_stat_inspector.h"

#include <fmt/format.h>

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/hud/unit_touch.h"
#include "battle/flow/inspect/stat_snapshot.h"
#include "core/events/events.h"
#include "core/sources/source.h"
#include "core/text/localization.h"
#include "engine/base/enum.h"
#include "ui/screen.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {
namespace {

/// Default float texts, as the designers read them in the tables.
std::string Number(float value) {
    // Writes the shortest digits that give the same float back, so 0.1f reads "0.1" and 1.25f
    // reads "1.25", with no rounding to a fixed number of places.
    return fmt::format("{}", value);
}

/// One stat: its name, base and current value. A press shows its modifiers.
class StatViewTest final : public engine::WidgetOf<StatViewTest, engine::Button> {
public:
    explicit StatViewTest(float valueWidth) : valueWidth(valueWidth) {}

    void SetData(RPGStatType type, std::string statName, std::string baseValue, std::string lastValue) {
        // Rows are reused for other stats, so the press handler reads this field when it fires and
        // does not capture a type.
        statType = type;
        statNameTxt->SetText(std::move(statName));
        baseValueTxt->SetText(std::move(baseValue));
        lastValueTxt->SetText(std::move(lastValue));
    }

private:
    void OnAttach() override {
        AsRow(Theme::Gap::Medium).FillX().Padding({12, 4});
        statNameTxt = Theme::Text(*this).AlignLeft().FillX();
        baseValueTxt = Theme::Value(*this).Width(valueWidth);
        lastValueTxt = Theme::Value(*this).Width(valueWidth);
        // Goes out on the application's bus, so it reaches whichever of the modal and the panel
        // are enabled, not just the one that holds this row.
        OnClick([this] { AppBus().Emit(Inspector::ClickRpgStatTest, statType); });
    }

    engine::Ref<engine::Label> statNameTxt;
    engine::Ref<engine::Label> baseValueTxt;
    engine::Ref<engine::Label> lastValueTxt;
    RPGStatType statType = RPGStatType::None;
    const float valueWidth;
};

/// One modifier: its source's icon and name, its kind, its value and what it adds to the stat. Where the values are
/// narrow (`valueWidth` under 120), the kind and the values go under the source.
class SourceAndStatModifierView final : public engine::WidgetOf<SourceAndStatModifierView> {
public:
    explicit SourceAndStatModifierView(float valueWidth) : valueWidth(valueWidth) {}

    void SetData(std::string iconPath, std::string nameLocalize, std::string statModType, std::string baseValueTxt,
                 std::string totalValueAdd) {
        icon->SetPicture(iconPath);
        // Without a path, as for a modifier with no source, the icon is hidden and not left with
        // an earlier picture.
        icon->Show(!iconPath.empty());
        name->SetText(std::move(nameLocalize));
        kind->SetText(std::move(statModType));
        value->SetText(std::move(baseValueTxt));
        added->SetText(std::move(totalValueAdd));
    }

private:
    void OnAttach() override {
        // The hero panel passes 80 and gets two lines; the modal passes 150 and gets one.
        const bool compact = valueWidth < 120;
        FillX().Padding({12, 2});
        if (compact)
            AsColumn(0);
        else
            AsRow(Theme::Gap::Medium);
        // In the wide layout `source` and `figures` are both this widget, so all five parts land
        // in one row in the order they are added.
        engine::Widget& source = compact ? Theme::Row(*this, Theme::Gap::Small).FillX() : *this;
        icon = Theme::Icon(source, {}, Theme::IconSize::Small);
        name = Theme::Text(source).AlignLeft().FillX();
        engine::Widget& figures = compact ? Theme::Row(*this, Theme::Gap::Small).FillX() : *this;
        kind = Theme::Caption(figures).AlignLeft();
        if (compact) {
            // A kind's class name is one word: it is not broken in two.
            engine::TextStyle style = kind->Style();
            style.wrap = false;
            kind->SetStyle(style).FillX();
        } else {
            kind->Width(valueWidth * 1.6f);
        }
        // A width of 80 gives figures of 56 beside a kind that takes the rest; 150 gives figures
        // of 120 beside a kind of 240.
        const float figure = valueWidth * (compact ? 0.7f : 0.8f);
        value = Theme::Value(figures).Width(figure);
        added = Theme::Value(figures).Width(figure);
    }

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> name, kind, value, added;
    const float valueWidth;
};

/// The hero is named after the hero that is worn, or is just the hero; a building by its kind; every other unit after
/// its own id.
std::string NameOf(int unitId) {
    // The id's ten-thousands choose the case: 30005 / 10000 is 3, a building, and 40012 / 10000 is
    // 4, the hero. A unit without a text of its own gets an empty name.
    const int picked = BattleManager::PickedHero();
    switch (unitId / 10000) {
    case 3: return BuildingService::GetBuildingName(unitId);
    case 4:
        return picked != GameConstant::NULL_NUMBER ? Localization::Get("unit", fmt::format("unit_{}", picked))
                                                   : Localization::Get("battle", "hero");
    default: {
        const std::string key = fmt::format("unit_{}", unitId);
        return Localization::Has("unit", key) ? Localization::Get("unit", key) : std::string();
    }
    }
}

/// What the modal and the hero panel share: the ids and name of a unit, its stat rows and the modifier area.
struct StatInspectorParts {
    /// The window's content, under `parent`: with no height for the rows they take what is left, and the modifiers
    /// beyond the rows are not shown.
    void Build(engine::Widget& parent, float rowsHeight, int modifierRows, float columnWidth) {
        // Kept as well as used here, because `Fill` creates stat rows later with the same width,
        // to line up with the headings.
        valueWidth = columnWidth;
        auto& ids = Theme::Row(parent, Theme::Gap::Large).FillX();
        uniqueIdTxt = Theme::Caption(ids).Named("unique_id");
        unitIdTxt = Theme::Caption(ids).Named("unit_id");
        localizeName = Theme::Heading(ids).FillX();
        auto& columns = Theme::Row(parent, Theme::Gap::Medium).FillX().Padding({24, 0});
        Theme::Caption(columns, Localization::Get("designer", "stat")).AlignLeft().FillX();
        Theme::Caption(columns, Localization::Get("designer", "base")).Width(valueWidth);
        Theme::Caption(columns, Localization::Get("designer", "current")).Width(valueWidth);
        auto& scroll = Theme::ScrollList(parent).Gap(2);
        if (rowsHeight > 0)
            scroll.Height(rowsHeight);
        else
            scroll.FillY();
        viewListAnchor = &scroll;
        sourceAndStatModifierContainer = &Theme::Well(parent).AsColumn(Theme::Gap::Small).FillX();
        sourceAndStatModifierContainer->Owner().SetName("modifiers");
        auto& head = Theme::Row(*sourceAndStatModifierContainer, Theme::Gap::Large).FillX();
        uniqueIdTxt2 = Theme::Heading(head).Named("stat_name");
        unitIdTxt2 = Theme::Caption(head);
        localizeName2 = Theme::Caption(head).FillX();
        // All the modifier rows are made here and none is added later, so this number caps how
        // many modifiers can be seen.
        for (int i = 0; i < modifierRows; ++i)
            sourceAndStatModifierViews.emplace_back(
                &sourceAndStatModifierContainer->AddChild<SourceAndStatModifierView>(fmt::format("modifier_{}", i),
                                                                                     valueWidth));
    }

    // Writes to the head and to the modifier area alike. `uniqueIdTxt2` is left out, since
    // `ShowContainer` puts the name of the pressed stat there.
    void SetIds(int uniqueId, int unitId) {
        uniqueIdTxt->SetText(std::to_string(uniqueId));
        unitIdTxt->SetText(std::to_string(unitId));
        unitIdTxt2->SetText(std::to_string(unitId));
        const std::string name = NameOf(unitId);
        localizeName->SetText(name);
        localizeName2->SetText(name);
    }

    /// The unit's entries of the snapshot as it stands, into the rows; none without an entry. The hero panel hides
    /// the rows of stats that are 0 now.
    void Fill(int uniqueId, bool hideNought) {
        // Cleared first, so a unit missing from the snapshot ends with no rows in place of the
        // previous unit's.
        list.clear();
        const auto found = GamePlayLifeCycle::Stats().find(uniqueId);
        if (found != GamePlayLifeCycle::Stats().end())
            list = found->second;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Rows are a pool that only grows. If 12 rows exist and the unit has 9 stats, the
            // first 9 are refilled and the other 3 hidden by the loop below.
            if (i == viewsList.size())
                viewsList.emplace_back(&viewListAnchor->AddChild<StatViewTest>(fmt::format("stat_{}", i), valueWidth));
            viewsList[i]->SetData(list[i].rpgStatType, engine::EnumName(list[i].rpgStatType), Number(list[i].baseValue),
                                  Number(list[i].lastValue));
            // Tests the current value, not the base: a stat whose base is 5 but which is brought
            // down to 0 is hidden too.
            viewsList[i]->Show(!hideNought || list[i].lastValue != 0);
        }
        for (std::size_t i = list.size(); i < viewsList.size(); ++i)
            viewsList[i]->Hide();
    }

    void ShowContainer(RPGStatType type) {
        uniqueIdTxt2->SetText(engine::EnumName(type));
        const auto entry = std::ranges::find(list, type, &RpgStatInEditor::rpgStatType);
        if (entry == list.end())
            return;
        // A stat with 11 modifiers shows its first 8 in the modal and its first 2 in the panel;
        // one with none hides all the rows.
        const std::size_t shown = std::min(entry->statModifier.size(), sourceAndStatModifierViews.size());
        for (std::size_t i = 0; i < sourceAndStatModifierViews.size(); ++i) {
            sourceAndStatModifierViews[i]->Show(i < shown);
            if (i >= shown)
                continue;
            // `totalAddInStat` is read with the same index below, so it must run parallel to
            // `statModifier`.
            const RPGStatModifier& modifier = *entry->statModifier[i];
            // A modifier may have no source; its kind and figures are still shown, with no icon
            // and an empty name.
            const engine::Ref<const ISource> source = modifier.Source();
            sourceAndStatModifierViews[i]->SetData(
                source ? source->GetIconPath() : std::string(), source ? source->GetLocalizeName() : std::string(),
                ModifierKindName(modifier.Kind()), Number(modifier.Value()), Number(entry->totalAddInStat[i]));
        }
        sourceAndStatModifierContainer->Show();
    }

    engine::Ref<engine::Label> uniqueIdTxt, unitIdTxt, localizeName;
    std::vector<engine::Ref<StatViewTest>> viewsList;
    engine::Ref<engine::Widget> viewListAnchor;
    engine::Ref<engine::Widget> sourceAndStatModifierContainer;
    std::vector<engine::Ref<SourceAndStatModifierView>> sourceAndStatModifierViews;
    // The entries last copied by `Fill`. `ShowContainer` searches these, so a press is answered
    // from what the rows show.
    RPGStatDict list;
    engine::Ref<engine::Label> uniqueIdTxt2, unitIdTxt2, localizeName2;
    float valueWidth = 0;
};

// The modal for any unit, named by the ids in its property.
class ScreenTooltipCheckStatUnit final : public ModalGeneric<TooltipStatUnitProperty> {
    void OnAttach() override {
        auto& window = Theme::Window(*this, Localization::Get("designer", "stats"), Theme::WindowWidth::Large);
        // No fade: the battle's pause would hold it.
        window.FillY().MaxHeight(720);
        // A height of 0 lets the stat rows fill the window, with 8 modifier rows and values 150
        // wide.
        parts.Build(window, 0, 8, 150);
    }

    // Pausing and listening are undone in `OnDisable`; keep the two in step, or the battle stays
    // paused or presses reach a closed window.
    void OnEnable() override {
        BattleBus().Emit(Battle::PausedGame);
        AppBus().Listen(Inspector::ClickRpgStatTest, this, &ScreenTooltipCheckStatUnit::ShowContainer);
    }

    void OnDisable() override {
        AppBus().Stop(Inspector::ClickRpgStatTest, this, &ScreenTooltipCheckStatUnit::ShowContainer);
        BattleBus().Emit(Battle::UnPausedGame);
    }

    engine::Task<> OnPressPop() override {
        // Lets the battlefield's touch handling go on before the window closes. There may be none
        // to release.
        if (MouseMove* touch = GamePlayLifeCycle::MoveMouse())
            touch->isPause = false;
        return ModalGeneric<TooltipStatUnitProperty>::OnPressPop();
    }

    void OnPropertySet() override {
        // No stat has been pressed for the new unit yet, so the modifiers of the last one are put
        // away.
        parts.sourceAndStatModifierContainer->Hide();
        InitViewStat();
    }

    void InitViewStat() {
        parts.SetIds(Property.uniqueId, Property.unitId);
        // Takes a fresh snapshot of the unit's group before `Fill` reads it. The ten-thousands of
        // the id decide: 20003 leads to the troops, 40001 to the hero, and whatever is not 2, 3 or
        // 4 to the enemies.
        switch (Property.unitId / 10000) {
        case 2: GamePlayLifeCycle::CheckTroops(); break;
        case 4: GamePlayLifeCycle::CheckHero(); break;
        case 3: GamePlayLifeCycle::CheckBuilding(Property.unitId); break;
        default: GamePlayLifeCycle::CheckEnemy(); break;
        }
        parts.Fill(Property.uniqueId, false);
    }

    void ShowContainer(RPGStatType type) { parts.ShowContainer(type); }

    StatInspectorParts parts;
};

// The main hero's stats as a standing panel. It does not pause the battle, and leaves out the
// stats that are 0.
class TooltipCheckStatUnit final : public engine::WidgetOf<TooltipCheckStatUnit> {
public:
    void InitViewStat() {
        const UnitPtr& hero = BattleManager::MainHero();
        // Without a hero the panel keeps its last texts and rows.
        if (!hero)
            return;
        parts.SetIds(hero->UniqueId(), hero->UnitId());
        // Only an id in the 40000s takes a new snapshot here; for another, `Fill` uses the entries
        // already there.
        if (hero->UnitId() / 10000 == 4)
            GamePlayLifeCycle::CheckHero();
        parts.Fill(hero->UniqueId(), true);
    }

    void ShowContainer(RPGStatType type) {
        if (isStart)
            parts.ShowContainer(type);
    }

    void OnPropertySet() {
        parts.sourceAndStatModifierContainer->Hide();
        InitViewStat();
    }

private:
    void OnAttach() override {
        // Wide enough for the longest kind of modifier, "RPGStatModTotalPercent", beside its two figures.
        AsColumn(Theme::Gap::Small).Width(480);
        container = &Theme::Panel(*this).AsColumn(Theme::Gap::Small).FillX();
        container->Owner().SetName("hero_stat_panel");
        // Rows 130 high, 2 modifier rows, and values 80 wide, which puts each modifier on two
        // lines.
        parts.Build(*container, 130, 2, 80);
        container->Hide();
    }

    void OnCreate() override { Run(Start()); }

    // Keeps the panel hidden for one real second. `isStart` holds back the updates and presses
    // until then.
    engine::Task<> Start() {
        co_await engine::WaitRealSeconds(1);
        container->Show();
        isStart = true;
        OnPropertySet();
    }

    void OnEnable() override {
        AppBus().Listen(Inspector::ClickRpgStatTest, this, &TooltipCheckStatUnit::ShowContainer);
    }

    void OnDisable() override {
        AppBus().Stop(Inspector::ClickRpgStatTest, this, &TooltipCheckStatUnit::ShowContainer);
    }

    void OnUpdate() override {
        // Calls `InitViewStat` and not `OnPropertySet`, which would close the modifier area on
        // each update. The modifiers themselves change only on a press.
        if (isStart)
            InitViewStat();
    }

    StatInspectorParts parts;
    engine::Ref<engine::Widget> container;
    bool isStart = false;
};

} // namespace

// `TotalPercent` becomes "RPGStatModTotalPercent".
std::string ModifierKindName(RPGStatModType kind) {
    return "RPGStatMod" + engine::EnumName(kind);
}

// Does nothing while there is no main hero, since the modal needs the ids of a unit.
void ShowHeroStat() {
    if (const UnitPtr& hero = BattleManager::MainHero())
        UILoader::ShowModal(ModalKey::ToolTipTest, TooltipStatUnitProperty(hero->UniqueId(), hero->UnitId()));
}

engine::Widget& AddHeroStatPanel(engine::Widget& parent) {
    return parent.AddChild<TooltipCheckStatUnit>("tooltip_check_stat_unit");
}

// Has to run before `ShowHeroStat`, which opens the modal by this key.
void RegisterStatInspector() {
    UILoader::Register<ScreenTooltipCheckStatUnit>(ModalKey::ToolTipTest);
}

} // namespace duskhold
