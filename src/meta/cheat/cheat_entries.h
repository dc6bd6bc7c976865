/// The entries of the designers' panel, tab by tab: what each is called, what it asks for and what it does. The panel
/// only shows them; the parsing of what was typed and the action are here, where a test can reach them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace duskhold::CheatEntries {

struct Entry {
    std::string title;
    /// The names of its input fields; none for an entry that asks for nothing, or for one with a drop-down.
    std::vector<std::string> labels;
    /// A drop-down entry has the names to pick from and one field, titled `fieldName`. The panel shows each name as
    /// `shownAs` words it, or else as its English among the panel's own texts.
    std::vector<std::string> options;
    std::function<std::string(const std::string& option)> shownAs;
    std::string fieldName;
    /// Takes the texts of the fields and the picked name (empty without a drop-down). A text that does not parse, or a
    /// name that is not one of the options, does nothing.
    std::function<void(const std::vector<std::string>& inputs, const std::string& picked)> apply;
};

struct Tab {
    std::string name;
    std::vector<Entry> entries;
};

/// Currency, card and item, common, world map, gameplay and adventure. The gameplay tab is the one that the panel
/// opens on in a battle.
const std::vector<Tab>& Tabs();
inline constexpr int CommonTab = 2;
inline constexpr int BattleTab = 4;

/// Finds an entry by its title, for tests and for the panel's own login.
const Entry* Find(std::string_view title);

/// What a designer calls a `MoneyType` of that name: the currency's own name, or for a box its kind and rarity.
std::string MoneyName(const std::string& option);

} // namespace duskhold::CheatEntries
