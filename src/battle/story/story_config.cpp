/*
 * Looks up the story tables and turns their rows into offers and card texts. An offer starts from
 * a class drawn by weight; its free or ads list walks the class's entries, and each entry fetches
 * its version's rows as copies stamped with version, index, weight and kind. Those stamps matter
 * later, since a row finds its own rarity and its text key through them. Convert checks the
 * nesting of the story table, while the version lookups answer a missing entry with null or a
 * rarity of 0.
 */
#include "battle/story/story_config.h"

#include <algorithm>
#include <set>

#include "core/base/game_constant.h"
#include "core/data/res_loader.h"
#include "core/text/color_utils.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "core/util/chance.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "meta/items/item_service.h"

namespace duskhold {
namespace {

constexpr char IconStory[] = "Graphics/IconStory/sub_icon_";

// The enumerator's number is part of text keys and icon paths: Story19 leads to story_19 and
// sub_icon_19. Renumbering a kind therefore changes which texts and icon it finds.
int KindNumber(StoryType type) {
    return static_cast<int>(type);
}

std::string PickName(PickStoryType pick) {
    return pick == PickStoryType::Ads ? "ads" : "free";
}

/// Copies the entry's rows that `keep` accepts, stamped with the entry. An entry without rows is logged and skipped.
template <class Keep>
std::vector<StorySubSubConfig> Rows(const std::vector<StorySubConfig>& entries, Keep keep) {
    std::vector<StorySubSubConfig> rows;
    for (const StorySubConfig& entry : entries) {
        const std::vector<StorySubSubConfig> own = entry.GetSubConfigContainer();
        // A missing version has already been logged by GetSubConfigContainer, so it leaves two
        // errors; a version that exists with no rows leaves only this one.
        if (own.empty()) {
            engine::Log::Error("Sub config null");
            continue;
        }
        // Rarity belongs to the version, not to the row, so one lookup serves all rows of the
        // entry.
        const int rarity = DataManager::StoryVersions().GetRarityStorySubSubConfig(entry.storyType, entry.version);
        for (const StorySubSubConfig& row : own)
            if (keep(row, rarity))
                rows.push_back(row);
    }
    return rows;
}

} // namespace

int StorySubSubConfig::Rarity() const {
    return DataManager::StoryVersions().GetRarityStorySubSubConfig(type, version);
}

std::string StorySubSubConfig::GetValueLocalize(float value, const std::string& type) {
    // Both the sign and the unit are left out of the number: -0.25 with "%" becomes 25, and the
    // text around it has to say the rest.
    std::string text = engine::ToText(std::abs(type == "%" ? value * 100 : value));
    // The bounds test the value as configured, not as shown.
    if (value > 9999 && value < 70000)
        text = Localization::Get("unit", "unit_" + engine::ToText(value));
    else if (value > 1000 && value < 9999)
        text = ItemService::GetNameLocalize(engine::Truncate(value));
    return ColorUtils::GetStringWithColor(ColorUtils::Green, text);
}

std::string StorySubSubConfig::GetLocalizeStory() const {
    return GetLocalizeStoryInTooltip(type, GameConstant::NULL_NUMBER, GameConstant::NULL_NUMBER,
                                     GameConstant::NULL_NUMBER, GameConstant::NULL_NUMBER, GameConstant::NULL_NUMBER);
}

std::string StorySubSubConfig::GetLocalizeStoryInTooltip(StoryType storyType, float a, float b, float c, float d,
                                                         float e) const {
    // The comparison is exact, so a caller must pass the constant itself to keep the row's value.
    // A loan with a bStat of 3 and one night counted passes 2 for b, and the text shows 2 while
    // the other four values come from the row.
    const auto own = [](float given, float row) { return given == GameConstant::NULL_NUMBER ? row : given; };
    const FormatArgument values[] = {
        GetValueLocalize(own(a, aStat), aType), GetValueLocalize(own(b, bStat), bType),
        GetValueLocalize(own(c, cStat), cType), GetValueLocalize(own(d, dStat), dType),
        GetValueLocalize(own(e, eStat), eType),
    };
    // The pick comes from this row but the kind from the argument, so an ads row asked for Story20
    // reads story_des_ads_20.
    const std::string key = "story_des_" + PickName(storyPick) + "_" + std::to_string(KindNumber(storyType));
    return FormatList(Localization::Get("story", key), values);
}

std::vector<StorySubSubConfig> StorySubConfig::GetSubConfigContainer() const {
    const std::vector<StorySubSubConfig>* rows = DataManager::StoryVersions().GetStorySubSubConfig(storyType, version);
    if (!rows) {
        engine::Log::Error(Format("Story version {0} null ", version));
        return {};
    }
    // Copied before stamping because the table is shared: two entries may name the same version
    // with different indices and weights, and each needs its own stamps.
    std::vector<StorySubSubConfig> stamped = *rows;
    for (StorySubSubConfig& row : stamped) {
        row.version = version;
        row.index = index;
        row.weight = storyWeight;
        row.type = storyType;
    }
    return stamped;
}

std::vector<StorySubSubConfig> StorySubContainer::GetFreeList() const {
    return Rows(storySubConfigs,
                [](const StorySubSubConfig& row, int) { return row.storyPick == PickStoryType::Free; });
}

std::vector<StorySubSubConfig> StorySubContainer::GetAdsList(int rarityMax) const {
    return Rows(storySubConfigs, [rarityMax](const StorySubSubConfig& row, int rarity) {
        // Despite its name, rarityMax is a lower bound: with 2, versions of rarity 2 and 3 pass
        // while 0 and 1 are dropped.
        return row.storyPick == PickStoryType::Ads && rarity >= rarityMax;
    });
}

const StorySubContainer* StoryConfigContainer::GetRandomClass() const {
    if (classList.empty())
        return nullptr;
    // Built in the order of classList, so the drawn position is also the position of the class.
    // When the draw yields no index, the first class is used. The result points into classList and
    // is valid only as long as that list is unchanged.
    std::vector<float> weights;
    for (const StorySubContainer& each : classList)
        weights.push_back(each.classWeight);
    return &classList[U::GachaIndex(weights).value_or(0)];
}

const StoryConfig* StoryCollection::GetStoryConfig(int theme) const {
    const auto found = std::ranges::find(dataGroups, theme, &StoryConfig::theme);
    return found == dataGroups.end() ? nullptr : &*found;
}

// Throws at the first problem found, naming the theme, group and class as far as they are known.
void StoryCollection::Convert() {
    const auto refuse = [](const std::string& what) {
        throw engine::DataError(std::string(StoryCollection::file) + ": " + what);
    };
    for (const StoryConfig& theme : dataGroups) {
        if (theme.storyConfigs.empty())
            refuse(Format("theme {0} has no group", theme.theme));
        for (const StoryConfigContainer& group : theme.storyConfigs) {
            if (group.classList.empty())
                refuse(Format("theme {0}, group {1} has no class", theme.theme, group.group));
            for (const StorySubContainer& each : group.classList) {
                // A new set for every class, so two classes may share an index. Within one class,
                // entries 1, 2, 1 fail at the third, where insert reports that nothing was added.
                std::set<int> indices;
                for (const StorySubConfig& entry : each.storySubConfigs)
                    if (!indices.insert(entry.index).second)
                        refuse(Format("theme {0}, group {1}, class {2}: index {3} is there twice", theme.theme,
                                      group.group, each.classId, entry.index));
            }
        }
    }
}

// A kind listed more than once is searched through all its entries, since a miss in one moves on
// to the next.
const StorySubVersionConfig* StoryVersionCollection::Find(StoryType storyType, int version) const {
    for (const StoryVersionConfig& kind : dataGroups) {
        if (kind.storyType != storyType)
            continue;
        for (const StorySubVersionConfig& each : kind.storyConfigs)
            if (each.version == version)
                return &each;
    }
    return nullptr;
}

const std::vector<StorySubSubConfig>* StoryVersionCollection::GetStorySubSubConfig(StoryType storyType,
                                                                                   int version) const {
    const StorySubVersionConfig* found = Find(storyType, version);
    // Points into the table itself, so the rows still lack their stamps; GetSubConfigContainer
    // adds them to its copies.
    return found ? &found->storyConfigs : nullptr;
}

int StoryVersionCollection::GetRarityStorySubSubConfig(StoryType storyType, int version) const {
    const StorySubVersionConfig* found = Find(storyType, version);
    return found ? found->rarity : 0;
}

const StoryPoolConfig* StoryPoolCollection::GetPoolList(int id) const {
    if (dataGroups.empty())
        return nullptr;
    const auto found = std::ranges::find(dataGroups, id, &StoryPoolConfig::id);
    // An unknown id falls back to the first pool, which exists because the empty table has already
    // returned null.
    return found == dataGroups.end() ? &dataGroups.front() : &*found;
}

std::string StoryText::Name(StoryType type) {
    return Localization::Get("story", "story_" + std::to_string(KindNumber(type)));
}

std::string StoryText::IconPath(StoryType type) {
    return IconStory + std::to_string(KindNumber(type));
}

const StoryCollection& DataManager::Stories() {
    return ResLoader::Load<StoryCollection>();
}

const StoryVersionCollection& DataManager::StoryVersions() {
    return ResLoader::Load<StoryVersionCollection>();
}

const StoryPoolCollection& DataManager::StoryPools() {
    return ResLoader::Load<StoryPoolCollection>();
}

} // namespace duskhold
