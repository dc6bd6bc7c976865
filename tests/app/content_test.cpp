// Everything that the shipped tables name must be in the build: a picture, a rig, an effect, a sound or a template
// that is missing shows up here, without a frame being drawn, rather than as a fault in the middle of a battle.
#include "core/economy/resource.h"
#include "core/sound/sound_manager.h"
#include "core/text/localization.h"
#include "engine/base/enum.h"
#include "engine/data/assets.h"
#include "engine/draw/picture.h"
#include "engine/scene/scene.h"
#include "meta/adventure/bonus_config.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace engine;
using testing::IsEmpty;

/// The fields whose text is a name within a folder rather than a whole path.
const std::map<std::string, std::string, std::less<>> namedIn = {
    {"rig", "Graphics/Rigs/"},        {"look", "Graphics/Effects/"},       {"impact", "Graphics/Effects/"},
    {"cast", "Graphics/Effects/"},    {"windUpLook", "Graphics/Effects/"}, {"spentLook", "Graphics/Effects/"},
    {"endLook", "Graphics/Effects/"}, {"sprite", "Graphics/IconQuest/"},   {"iconPath", "Graphics/IconTrait/"},
};

// The prefix picks the lookup. A Graphics/ path may be a picture or a data asset, since rigs are
// read as JSON from Graphics/Rigs/. Audio paths are written without their extension, so .ogg is
// added, and the rest may be a template or a table.
bool IsBuilt(std::string_view path) {
    if (path.starts_with("Graphics/"))
        return Picture::Find(path) || Assets::Exists(path);
    if (path.starts_with("Audio/"))
        return Assets::Exists(path, ".ogg");
    return Templates::Exists(path) || Assets::Exists(path);
}

// Only these four roots mark a text as a whole path, and the match is case-sensitive. A text under
// another root, such as Collection/, is taken for ordinary text unless its field is in namedIn.
bool IsPath(std::string_view text) {
    for (std::string_view root : {"Graphics/", "Audio/", "GamePlay/", "Prefabs/"})
        if (text.starts_with(root))
            return true;
    return false;
}

/// Adds "file: field: path" for each path that the value names and the build lacks, for each reward whose icon is
/// missing, and for each money reward without its name or description, which its info window shows.
void Walk(const Json& value, std::string_view field, const std::string& file, std::vector<std::string>& missing) {
    // A whole path is taken as it stands, even in a field of namedIn; otherwise the field's folder
    // goes in front, so "rig": "unit_21001" becomes Graphics/Rigs/unit_21001. Other text leaves
    // the path empty and is not checked, as does an empty name, which means nothing is asked for.
    const auto check = [&](std::string_view text, std::string_view key) {
        std::string path;
        if (IsPath(text))
            path = text;
        else if (const auto folder = namedIn.find(key); folder != namedIn.end() && !text.empty())
            path = folder->second + std::string(text);
        if (!path.empty() && !IsBuilt(path))
            missing.push_back(fmt::format("{}: {}: {}", file, key, path));
    };
    if (const auto* text = value.If<std::string>()) {
        check(*text, field);
    } else if (const auto* array = value.If<Json::Array>()) {
        // Elements keep the array's field name, so each string in a list under "look" is still
        // sought in Graphics/Effects/.
        for (const Json& each : *array)
            Walk(each, field, file, missing);
    } else if (const auto* members = value.If<Json::Members>()) {
        // A key can be a path itself. It is reported under the field that holds the object, while
        // its member is walked with the key as the new field.
        for (const auto& [key, member] : *members) {
            if (IsPath(key))
                check(key, field);
            Walk(member, key, file, missing);
        }
        // A reward is known by its shape, a text resType beside a whole-number resId, wherever it
        // is nested. The amount plays no part.
        const Json* type = value.Find("resType");
        const Json* id = value.Find("resId");
        if (type && id && type->If<std::string>() && id->If<std::int64_t>()) {
            const auto parsed = ParseEnum<ResourceType>(*type->If<std::string>());
            const std::string icon =
                parsed ? Resource{*parsed, static_cast<int>(*id->If<std::int64_t>())}.ResourceKey() : "";
            if (!IsBuilt(icon))
                missing.push_back(fmt::format("{}: reward: {} {}", file, *type->If<std::string>(), icon));
            // An empty optional equals no enumerator, so a type that did not parse skips the
            // texts. For id 999 the keys are money_999 and description_money_999.
            if (parsed == ResourceType::MoneyType)
                for (const std::string& key : {fmt::format("money_{}", *id->If<std::int64_t>()),
                                               fmt::format("description_money_{}", *id->If<std::int64_t>())})
                    if (!Localization::Has("money", key))
                        missing.push_back(fmt::format("{}: reward: the text {}", file, key));
        }
    }
}

/// The members of an object, or of each object of an array.
std::vector<const Json*> Rows(const Json& table, std::string_view member = "dataGroups") {
    // The pointers lead into the table passed in, so the caller must keep it in a variable while
    // it uses the rows. A member that is absent or not an array gives no rows.
    std::vector<const Json*> rows;
    const Json* list = table.Find(member);
    if (const auto* array = list ? list->If<Json::Array>() : nullptr)
        for (const Json& row : *array)
            rows.push_back(&row);
    return rows;
}

/// The motions that a row asks its rig to play, by their names within the rig.
void MotionsIn(const Json& value, std::set<std::string>& motions) {
    if (const auto* array = value.If<Json::Array>())
        for (const Json& each : *array)
            MotionsIn(each, motions);
    if (const auto* members = value.If<Json::Members>())
        for (const auto& [key, member] : *members) {
            // The set keeps each name once however many steps play it. The walk goes into every
            // member, so motions nested deep in a row are found too.
            if ((key == "motion" || key == "variantMotion") && member.If<std::string>())
                motions.insert(*member.If<std::string>());
            MotionsIn(member, motions);
        }
}

/// Adds the motions that the rig lacks.
void NeedMotions(const std::string& rig, const std::set<std::string>& motions, std::vector<std::string>& missing) {
    // A rig that cannot be read, or has no "motions", is reported once for each motion asked of
    // it, and not at all when none is asked.
    const std::optional<Json> document = Assets::ReadJson(rig);
    const Json* own = document ? document->Find("motions") : nullptr;
    for (const std::string& motion : motions)
        if (!own || !own->Find(motion))
            missing.push_back(fmt::format("{}: motion {}", rig, motion));
}

// A row without a whole-number id counts as 0, so a troop without one is looked up as unit_0.
int IdOf(const Json& row) {
    const Json* id = row.Find("id");
    return id && id->If<std::int64_t>() ? static_cast<int>(*id->If<std::int64_t>()) : 0;
}

class Content : public test::GameTest {
protected:
    void SetUp() override { test::Game::Boot(); }

    /// Every table that the game reads, but not the build's own indexes of its pictures and texts.
    static std::vector<std::string> Tables() {
        std::vector<std::string> tables;
        // Leaving out Graphics/ also leaves out the rig files, so Walk does not look inside them;
        // NeedMotions reads them by itself.
        for (const std::string& path : Assets::List(""))
            if (!path.starts_with("Graphics/") && !path.starts_with("Localization/"))
                tables.push_back(path);
        return tables;
    }
};

TEST_F(Content, EveryPathAndNameInTheShippedTablesIsBuilt) {
    std::vector<std::string> missing;
    const std::vector<std::string> tables = Tables();
    // Without a floor on the count, an empty listing would leave nothing missing and the test
    // would pass.
    ASSERT_GT(tables.size(), 100u);
    for (const std::string& table : tables)
        Walk(*Assets::ReadJson(table), "", table, missing);
    EXPECT_THAT(missing, IsEmpty());
}

// Proves that Walk can fail, with one row for each kind of miss. The names meant to pass, such as
// unit_21001, arrow, trait_1 and money 1, must stay in the build, or extra lines appear.
TEST_F(Content, AFieldThatNamesWhatIsNotBuiltIsCaught) {
    std::vector<std::string> missing;
    const Json table = Json::Parse(R"({"rows": [{"rig": "unit_21001", "look": "arrow"},
        {"rig": "unit_nobody", "icon": "Graphics/IconTrait/trait_1", "sound": "Audio/SoundUI/sfx_ui_none"},
        {"Graphics/Lands/meadow/no_such_tree": {"radius": 1}, "template": "GamePlay/Enemy/no_such_blow"},
        {"resType": "MoneyType", "resId": 1, "resNumber": 5}, {"resType": "MoneyType", "resId": 999}]})");
    Walk(table, "", "table", missing);
    // ElementsAre compares order as well, so the lines must come as the walk meets them: a
    // reward's icon first, then its name, then its description.
    EXPECT_THAT(missing,
                testing::ElementsAre(
                    "table: rig: Graphics/Rigs/unit_nobody", "table: sound: Audio/SoundUI/sfx_ui_none",
                    "table: rows: Graphics/Lands/meadow/no_such_tree", "table: template: GamePlay/Enemy/no_such_blow",
                    "table: reward: MoneyType Graphics/IconCurrency/currency_icon_999",
                    "table: reward: the text money_999", "table: reward: the text description_money_999"));
}

/// What the game makes from a row's id rather than reads as a path.
TEST_F(Content, EveryRowHasTheLooksThatItsIdNames) {
    std::vector<std::string> missing;
    const auto need = [&](const std::string& path, std::string_view why) {
        if (!IsBuilt(path))
            missing.push_back(fmt::format("{}: {}", why, path));
    };

    const Json enemies = *Assets::ReadJson("GamePlay/Unit/enemies");
    ASSERT_TRUE(enemies.If<Json::Members>());
    // The table is an object keyed by id, so the id is the key's text: 21001 would need
    // IconEnemy/unit_21001 and Rigs/unit_21001. Each enemy's rig must have only the motions of its
    // own row.
    for (const auto& [id, row] : *enemies.If<Json::Members>()) {
        need("Graphics/IconEnemy/unit_" + id, "enemy");
        need("Graphics/Rigs/unit_" + id, "enemy");
        std::set<std::string> motions;
        MotionsIn(row, motions);
        NeedMotions("Graphics/Rigs/unit_" + id, motions, missing);
    }
    // Every body and every mount plays the blows of every weapon.
    std::set<std::string> blows;
    MotionsIn(*Assets::ReadJson("GamePlay/Allies/riders"), blows);
    // With no blows gathered, the loop below would ask nothing of any rig.
    ASSERT_FALSE(blows.empty());
    for (const std::string& rig : Assets::List("Graphics/Rigs"))
        if ((rig.starts_with("Graphics/Rigs/hero_4") || rig.starts_with("Graphics/Rigs/mount_")))
            NeedMotions(rig, blows, missing);

    // Kept in a variable because the rows point into it.
    const Json troopTable = *Assets::ReadJson("GamePlay/Allies/troops");
    const auto troops = Rows(troopTable, "troops");
    ASSERT_FALSE(troops.empty());
    for (const Json* troop : troops)
        need(fmt::format("Graphics/IconTroop/unit_{}", IdOf(*troop)), "troop");
    const Json itemTable = *Assets::ReadJson("Collection/item/item_config");
    const auto items = Rows(itemTable);
    ASSERT_FALSE(items.empty());
    // The path comes from the same ResourceKey that Walk uses for rewards, so a change to the
    // naming rule is followed here too.
    for (const Json* item : items)
        need(Resource{ResourceType::Item, IdOf(*item)}.ResourceKey(), "item");
    const Json currencies = *Assets::ReadJson("Collection/currency/currency_rarity_config");
    for (const Json* row : Rows(currencies)) {
        const Json* name = row->Find("moneyType");
        const auto money =
            name && name->If<std::string>() ? ParseEnum<MoneyType>(*name->If<std::string>()) : std::nullopt;
        // A row whose moneyType is absent or unknown has no currency to ask a picture for, so the
        // test stops and prints the row.
        ASSERT_TRUE(money) << row->Dump();
        need(Resource::Money(*money, 1).ResourceKey(), "currency");
    }
    for (const BlessingCurseAdventureConfig& row : DataManager::BlessingCurses().dataGroups)
        need(row.IconPath(), "blessing or curse");
    for (const ShrineBuffConfig& row : DataManager::ShrineBuffs().dataGroups)
        need(row.IconPath(), "shrine");

    for (const PackFamily* family : ShopFamilies::Pictured)
        for (const PackTemplateConfig& pack : ShopService::Packs(*family))
            need(ShopService::PackPicture(*family, pack.id), family->source);

    // The enumerator's name is the file's name, so a new MusicType needs an .ogg of exactly that
    // name in Audio/Music/.
    for (const auto& [music, name] : Enumerators<MusicType>)
        need("Audio/Music/" + std::string(name), "music");
    // SoundUI follows the same rule, except that none has no file to look for.
    for (const auto& [sound, name] : Enumerators<SoundUI>)
        if (sound != SoundUI::none)
            need("Audio/SoundUI/" + std::string(name), "sound");
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
} // namespace duskhold
