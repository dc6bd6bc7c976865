/*
 * Turns the texts typed into the panel into calls on the cheat service and a few other services.
 * The table of tabs is built once, on first use, and both the panel and the title look-up read
 * that same table. When an entry is applied, its closure parses the fields it needs by position
 * and calls its action only if every one of them parsed. Names picked from a drop-down travel as
 * enumerator names and become numbers again just before the call. Range checks on those numbers
 * are left to the service.
 */
#include "meta/cheat/cheat_entries.h"

#include <charconv>
#include <optional>

#include "core/base/enums.h"
#include "core/economy/money_type.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "meta/adventure/adventure_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/cheat/cheat_service.h"

namespace duskhold::CheatEntries {
namespace {

using Inputs = std::vector<std::string>;

// The whole text has to be the number. `from_chars` stops at the first character it cannot use, so
// "12" gives 12, while "12a" and, for an int, "1.5" stop short of the end and give nothing. It
// also takes no leading space or plus sign, and a number too large for the type comes back as an
// error.
template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The index is checked first, so an apply called with fewer texts than the entry has labels does
// nothing instead of reading past the end.
std::optional<int> Whole(const Inputs& inputs, std::size_t index) {
    return index < inputs.size() ? Parse<int>(inputs[index]) : std::nullopt;
}

std::optional<float> Decimal(const Inputs& inputs, std::size_t index) {
    return index < inputs.size() ? Parse<float>(inputs[index]) : std::nullopt;
}

/// The enumerator of that name, as its number.
template <class Enum>
std::optional<int> Named(const std::string& name) {
    // The comparison is exact, including case, so the drop-down must hand back the enumerator's
    // own name and not the wording shown to the designer.
    for (const Enum value : EnumService::Values<Enum>())
        if (engine::EnumName(value) == name)
            return static_cast<int>(value);
    return std::nullopt;
}

/// `StageStatus` in the order of its members.
std::optional<int> StatusNamed(const std::string& name) {
    // The position in this array is the number that gets cast to `StageStatus`: "Passed" is at
    // index 2 and becomes 2. A member added to or moved within the enum needs the same change
    // here, and in the options of "Cheat Stage".
    constexpr const char* names[] = {"Lock", "Open", "Passed"};
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
        if (name == names[i])
            return static_cast<int>(static_cast<StageStatus>(i));
    return std::nullopt;
}

// Wraps an action without arguments in the signature that all entries share; the texts and the
// picked name are ignored.
Entry Press(std::string title, std::function<void()> action) {
    return {.title = std::move(title),
            .apply = [action = std::move(action)](const Inputs&, const std::string&) { action(); }};
}

/// One whole number in a field of that name.
Entry WholeNumber(std::string title, std::string label, std::function<void(int)> action) {
    return {.title = std::move(title),
            .labels = {std::move(label)},
            .apply = [action = std::move(action)](const Inputs& inputs, const std::string&) {
                // This tests whether a number was read, not its value, so a typed 0 still reaches
                // the action. The "0-Lose" and "0-Take" entries depend on that.
                if (const auto value = Whole(inputs, 0))
                    action(*value);
            }};
}

// The order of the tabs matters: `CommonTab` (2) and `BattleTab` (4) in the header are indices
// into this list, so a tab inserted before "Gameplay" must move them too.
std::vector<Tab> Build() {
    namespace Cheat = CheatService;
    return {
        {"Currency",
         {{.title = "All Currency",
           .labels = {"amount"},
           .apply =
               [](const Inputs& inputs, const std::string&) {
                   if (const auto amount = Decimal(inputs, 0))
                       Cheat::CheatAllCurrency(*amount);
               }},
          {.title = "Cheat Currency",
           .options = EnumService::GetStringList<MoneyType>(),
           .shownAs = MoneyName,
           .fieldName = "amount",
           .apply =
               [](const Inputs& inputs, const std::string& picked) {
                   // Only whole amounts are taken here, unlike "All Currency" above, which parses
                   // a decimal: "2.5" works there and does nothing here.
                   const auto amount = Whole(inputs, 0);
                   const auto type = Named<MoneyType>(picked);
                   if (amount && type)
                       Cheat::CheatCurrencyWith(static_cast<float>(*amount), *type);
               }}}},
        {"Card & Item",
         {Press("All Item", Cheat::CheatAllItem),
          {.title = "Item",
           .labels = {"id", "level", "rarity"},
           .apply =
               [](const Inputs& inputs, const std::string&) {
                   const auto id = Whole(inputs, 0);
                   const auto level = Whole(inputs, 1);
                   const auto rarity = Whole(inputs, 2);
                   // All three fields must hold a number, or nothing is added. Whether the id
                   // exists and the rarity is in range is decided in `CheatItem`.
                   if (id && level && rarity)
                       Cheat::CheatItem(*id, *level, *rarity);
               }},
          {.title = "Card",
           .labels = {"id", "fragment"},
           .apply =
               [](const Inputs& inputs, const std::string&) {
                   const auto id = Whole(inputs, 0);
                   const auto fragment = Whole(inputs, 1);
                   if (id && fragment)
                       Cheat::CheatCard(*id, *fragment);
               }},
          Press("All Card", Cheat::CheatAllCard)}},
        {"Common",
         {Press("Next Day", Cheat::NextDay), Press("Done All Research", BuildingResearchService::CheatCompleteAllLab),
          Press("Done All Research Running", BuildingResearchService::CheatCompleteAllLabRunning),
          Press("Done All Tutorial", Cheat::CheatDoneAllTutorial),
          Press("Cheat Unlock All Feautre", Cheat::CheatUnlockAllFeature),
          // The designers' way into the effect test scene.
          Press("Effect Test", Cheat::OpenEffectTest)}},
        {"World Map",
         {Press("Win All", Cheat::CheatAllStage),
          {.title = "Cheat Stage",
           .options = {"Lock", "Open", "Passed"},
           .fieldName = "Stage Id",
           .apply =
               [](const Inputs& inputs, const std::string& picked) {
                   const auto stage = Whole(inputs, 0);
                   const auto status = StatusNamed(picked);
                   // "Lock" maps to 0, but the optional still holds a value, so locking a stage
                   // passes this test.
                   if (stage && status)
                       Cheat::CheatWinStageWithId(*stage, *status);
               }}}},
        {"Gameplay",
         {Press("Kill All Ally", Cheat::KillAlly),
          Press("Kill All Enemy", Cheat::KillAllEnemy),
          {.title = "Speed Game",
           .labels = {"speed"},
           .apply =
               [](const Inputs& inputs, const std::string&) {
                   if (const auto speed = Decimal(inputs, 0))
                       Cheat::SetGameSpeed(*speed);
               }},
          WholeNumber("Cheat Win Lose", "1-Win 0-Lose", Cheat::SetWinLose),
          WholeNumber("Cheat Wave", "wave id", Cheat::SetWave),
          WholeNumber("Cheat Coin", "amount", Cheat::AddCoin),
          Press("Build All Building", Cheat::BuildAllBuilding),
          WholeNumber("Cheat Ignore Damage", "1-Ignore 0-Take", Cheat::SetIgnoreDamage)}},
        {"Adventure",
         {WholeNumber("Cheat Node", "node id", [](int node) { AdventureService::CheatJumpToNode(node); }),
          Press("Clear All Adventure", AdventureService::ResetData)}},
    };
}

} // namespace

const std::vector<Tab>& Tabs() {
    // Built on the first call and never changed afterwards, so references to the tabs and the
    // pointers from `Find` stay valid while the program runs.
    static const std::vector<Tab> tabs = Build();
    return tabs;
}

// Tries the most specific wording first: the text for none, then the currency's own entry in the
// money table, then a box described by kind and rarity. A name that fits none of these comes back
// unchanged, so the drop-down still has something to show.
std::string MoneyName(const std::string& option) {
    const std::optional<int> id = Named<MoneyType>(option);
    if (!id)
        return option;
    if (*id == static_cast<int>(MoneyType::None))
        return Localization::Get("designer", "cheat_none");
    if (const std::string key = Format("money_{0}", *id); Localization::Has("money", key))
        return Localization::Get("money", key);
    // A random box's number is its family's base plus its rarity.
    constexpr std::pair<int, const char*> boxes[] = {{500, "equipment"}, {510, "weapon"}, {520, "artifact"},
                                                     {530, "mount"},     {540, "hero"},   {600, "card"}};
    // The last digit is the rarity and the rest the family: 523 gives rarity 3 and base 520, an
    // "artifact" box. The rarity must also be below the number of rarities, or the option's own
    // name is returned.
    const int rarity = *id % 10;
    for (const auto& [base, kind] : boxes)
        if (*id - rarity == base && rarity < static_cast<int>(EnumService::Values<Rarity>().size()))
            return Localization::Get("designer", Format("cheat_box_{0}", kind),
                                     Localization::Get("rarity", Format("rarity_{0}", rarity)));
    return option;
}

// Goes through the tabs in order and returns the first exact match on the English title, not on
// its translation. Gives null when there is none, so callers must check.
const Entry* Find(std::string_view title) {
    for (const Tab& tab : Tabs())
        for (const Entry& entry : tab.entries)
            if (entry.title == title)
                return &entry;
    return nullptr;
}

} // namespace duskhold::CheatEntries
