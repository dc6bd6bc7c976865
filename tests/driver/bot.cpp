#include "driver/bot.h"

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "battle/story/story_service.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "driver/battlefield.h"
#include "driver/bot_kit.h"
#include "driver/game.h"
#include "driver/player.h"
#include "engine/scene/time.h"
#include "meta/adventure/adventure_config.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/items/item_config.h"
#include "meta/items/item_service.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

namespace test::Bot {

using namespace duskhold;
using engine::Vec2;

namespace {

/// Game seconds after which a night counts as stuck.
constexpr double LongestNight = 300;
/// Builds a day at most, so that a day ends even where every build is refused.
constexpr int BuildsADay = 16;

double GameNow() {
    return engine::Time::Now(engine::TimeBase::Game);
}

bool ResultShown() {
    return Game::IsPresent(ModalKey::Victory) || Game::IsPresent(ModalKey::Lose);
}

bool IsDay() {
    const engine::Ref<NightAndDayManager> clock = NightAndDayManager::Existing();
    return clock && !clock->IsStartNight() && UILoader::Modals()->Count() == 0;
}

struct Slot {
    BuildingPtr building;
    std::string name;
};

/// The slots of the open plots, by the names the map gives them: the third house's is "slot_33001_2".
std::vector<Slot> OpenSlots() {
    std::vector<Slot> slots;
    std::map<int, int> seen;
    const std::set<std::string> shown = Game::NamesPresent("slot_");
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings())) {
        std::string name = fmt::format("slot_{}_{}", building->UnitId(), seen[building->UnitId()]++);
        if (building->IsOpen() && shown.contains(name))
            slots.push_back({building, std::move(name)});
    }
    return slots;
}

/// Which to build first: the castle, then what earns while there are nights left to earn in, then defence.
int Rank(const BuildingDataContainer& building, int night, int nights) {
    const int family = building.UnitId() / 1000;
    if (building.UnitId() == BuildingId::Castle)
        return building.buildingPack.IsUpgrade() ? 3 : 0;
    if (family == BuildingId::House / 1000)
        return night + 2 < nights ? 1 : 5;
    if (family == BuildingId::Tower / 1000 || family == BuildingId::Barrack / 1000)
        return 2;
    return 4;
}

bool CanPayFor(const BuildingDataContainer& building) {
    const int uniqueId = building.UniqueId();
    return !BuildingService::BuildingIsUpgradeMax(uniqueId, building.UnitId()) &&
           BuildingService::CanShowUpgradeBuilding(uniqueId, building.UnitId(), building.Level()) &&
           static_cast<float>(BuildingService::GetUpgradeCost(uniqueId)) <= EconomyInGameService::GetCoin();
}

/// Rides to the slot and builds with the first option. Answers whether silver was spent; a slot that the hero cannot
/// get to counts as refused, as it would for a player who gives up on it.
bool Build(const Slot& slot) {
    try {
        Battlefield::Walk(slot.name);
    } catch (const PlayError& fault) {
        if (std::getenv("BOT_DEBUG"))
            fmt::print(stderr, "{}: {}\n", slot.name, fault.what());
        return false;
    }
    const float before = EconomyInGameService::GetCoin();
    if (!Game::StepUntil([] { return Game::IsPresent("build_btn"); }, 2))
        return false;
    if (Game::IsPresent("option_0"))
        Player::Tap("option_0");
    Player::Tap("build_btn");
    const bool paid = Game::StepUntil([&] { return EconomyInGameService::GetCoin() < before; }, 1);
    // A pick that was refused leaves its window open over the stick.
    if (Game::IsPresent("pick_close_btn"))
        Player::Tap("pick_close_btn");
    return paid;
}

/// The pick window, when the story character has opened it: the first free story is taken, or with stories refused
/// the window is closed. Answers whether a story was taken.
bool AnswerTheStoryteller(Stories stories) {
    if (!Game::IsPresent(ModalKey::PickStory))
        return false;
    Player::WaitUntilReady();
    const std::size_t before = StoryService::StoryList().size();
    if (stories == Stories::Taken) {
        Game::Until("screen_pick_story/pos_0/take_btn", 5);
        Player::Tap("screen_pick_story/pos_0/take_btn");
    } else {
        Player::Back();
    }
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::PickStory); }, 5);
    Player::WaitUntilReady();
    return StoryService::StoryList().size() > before;
}

/// By day, when the story character stands on the field, rides into it and takes a story.
bool VisitTheStoryteller(Stories stories) {
    if (stories == Stories::Refused || !Game::IsPresent("story_character"))
        return false;
    try {
        Battlefield::RideInto("story_character", 20);
    } catch (const PlayError& fault) {
        if (std::getenv("BOT_DEBUG"))
            fmt::print(stderr, "story character: {}\n", fault.what());
        return false;
    }
    if (AnswerTheStoryteller(stories))
        return true;
    // Something else opened on the way, such as a plot's picker.
    for (int tries = 0; tries < 3 && UILoader::Modals()->Count() > 0; ++tries)
        Player::Back();
    return false;
}

void BuildWhatPays(int night, int nights, Stories stories, int& taken) {
    std::set<int> refused;
    for (int builds = 0; builds < BuildsADay; ++builds) {
        // A ride to a plot may pass the story character.
        taken += AnswerTheStoryteller(stories) ? 1 : 0;
        const Vec2 hero = BattleManager::MainHero()->Position();
        std::optional<Slot> best;
        std::tuple<int, int, float> bestKey;
        for (Slot& slot : OpenSlots()) {
            const BuildingDataContainer& building = *slot.building;
            if (refused.contains(building.UniqueId()) || !CanPayFor(building))
                continue;
            const std::tuple key{Rank(building, night, nights), building.Level(),
                                 Distance(hero, building.GetUnit().Owner().Position())};
            if (!best || key < bestKey)
                best = std::move(slot), bestKey = key;
        }
        if (!best)
            return;
        const bool built = Build(*best);
        if (std::getenv("BOT_DEBUG"))
            fmt::print(stderr, "night {} {} {} silver {}\n", night, best->name, built ? "built" : "refused",
                       EconomyInGameService::GetCoin());
        if (!built)
            refused.insert(best->building->UniqueId());
    }
}

void BuildCastle() {
    for (const Slot& slot : OpenSlots())
        if (slot.building->UnitId() == BuildingId::Castle) {
            Build(slot);
            return;
        }
}

bool NightIsOver() {
    const engine::Ref<NightAndDayManager> clock = NightAndDayManager::Existing();
    return !clock || !clock->IsStartNight() || ResultShown();
}

/// Answers whether the night ended within its time. A story window that the hero's ride opens is answered.
bool HoldTheNight(Style style, Stories stories, int& taken) {
    const double dusk = GameNow();
    const auto tooLong = [&] { return GameNow() - dusk > LongestNight; };
    while (!NightIsOver() && !tooLong()) {
        if (style == Style::Idle)
            Game::StepUntil([&] { return NightIsOver() || tooLong(); }, 60);
        else if (!Game::IsPresent(ModalKey::PickStory))
            Battlefield::Defend(60);
        taken += AnswerTheStoryteller(stories) ? 1 : 0;
    }
    if (!NightIsOver() && std::getenv("BOT_DEBUG"))
        for (const CharacterPtr& enemy : BattleManager::EnemyList())
            fmt::print(stderr, "still out: {} at ({:.1f}, {:.1f})\n", enemy->UnitId(), enemy->Position().x,
                       enemy->Position().y);
    return NightIsOver();
}

/// After a night: the next day with nothing in front of it, or a result. Anything else in the way is sent back.
bool AwaitDawnOrResult() {
    for (int tries = 0; tries < 5; ++tries) {
        if (Game::StepUntil([] { return ResultShown() || IsDay(); }, 10))
            return true;
        Player::Back();
    }
    return false;
}

float CastleHealth() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    return castle ? std::clamp(castle->HealthFraction(), 0.f, 1.f) : 0;
}

/// A research node above its last level, or a worn item above its top level, is gear that no player can have: the
/// figures played with it would flatter the campaign.
void CheckNoneAboveMaximum() {
    std::vector<std::string> over;
    for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs()) {
        const int count = BuildingResearchService::GetNodeUpgradeCount(node.row, node.column);
        const int most = BuildingResearchService::GetNodeCountUpgradeMax(node.row, node.column);
        if (count > most)
            over.push_back(
                fmt::format("node {} at {}/{}", BuildingResearchService::NodeKey(node.row, node.column), count, most));
    }
    for (const ItemResource& item : ItemService::GetAllItemEquips()) {
        // Item levels count from 0 and the table gives how many there are.
        const int levels = DataManager::ItemUpgrades().GetLevelMax(item.id);
        if (ItemService::Level(item) >= levels)
            over.push_back(fmt::format("item {} at {}/{}", item.id, ItemService::Level(item) + 1, levels));
    }
    if (!over.empty())
        throw PlayError(fmt::format("the gear is above its maximum: {}", fmt::join(over, ", ")));
}

/// For the maxed gear: of each kind, the piece strongest at Divine and the rarity's last count, worn at its highest
/// level. No player can draw or fuse his way there, so the service puts it on.
void WearDivinePieces() {
    const int topCount = DataManager::ItemUpgradeRarities().GetItemUpgradeRarityMaxConfig().rarityUpgradeCount;
    for (const ItemType kind : {ItemType::Weapon, ItemType::Artifact, ItemType::Mount, ItemType::Hero}) {
        std::optional<std::pair<float, int>> best;
        for (const ItemConfig& row : DataManager::Items().dataGroups) {
            const ItemRaritySubStat* stat = ItemService::GetItemStat(row.id, Rarity::Divine, topCount);
            if (ItemService::ItemTypeEnum(row.id) != kind || !stat)
                continue;
            const int top = DataManager::ItemUpgrades().GetLevelMax(row.id) - 1;
            const std::pair candidate{ItemService::GetStatAtLevel(row.id, *stat, top), -row.id};
            best = best ? std::max(*best, candidate) : candidate;
        }
        if (!best)
            continue;
        const ItemResource piece = ItemService::AddNewItem(-best->second, 0, Rarity::Divine);
        ItemService::SetUpgradeRarity(piece.inventoryId, Rarity::Divine, topCount);
        const int slot = static_cast<int>(kind);
        if (const std::optional<ItemResource> worn = ItemService::GetEquipped(kind))
            ItemService::UnEquip(slot, worn->inventoryId);
        ItemService::Equip(slot, piece.inventoryId);
        while (!ItemService::IsLevelMax(piece.inventoryId))
            ItemService::SetLevel(piece, ItemService::Level(piece) + 1);
    }
}

/// For the maxed gear: the fragments that take every card to its highest star, paid as a reward pays them. The
/// stars themselves are raised through the card window.
void GiveEveryCardItsStars() {
    std::vector<Reward> fragments;
    for (const int id : DataManager::Cards().GetListId()) {
        const std::optional<CardResource> card = CardService::GetCard(id);
        int star = card ? std::max(card->star, 1) : 1;
        float need = card ? -card->number : 0;
        for (; !CardService::IsMax(star, id); ++star)
            need += static_cast<float>(CardService::GetNumberFragmentToUpgrade(id, star));
        // A card not yet owned comes at its first star with its first fragment.
        need += card ? 0.f : 1.f;
        if (need > 0)
            fragments.push_back({ResourceType::Card, id, need});
    }
    RewardsService::RecieveManyRewards(fragments, {.source = "bot", .showPopup = false});
}

/// With BOT_DEBUG: what the gear came to.
void TellTheGear(int draws) {
    fmt::print(stderr, "draws {}, left: gold {}, gems {}, scrolls {} {} {} {}, random scrolls {}\n", draws,
               MoneyService::Balance(MoneyType::Gold), MoneyService::Balance(MoneyType::Gem),
               MoneyService::Balance(MoneyType::WeaponScroll), MoneyService::Balance(MoneyType::ArtifactScroll),
               MoneyService::Balance(MoneyType::MountScroll), MoneyService::Balance(MoneyType::HeroScroll),
               MoneyService::Balance(MoneyType::RandomScrollItem));
    for (const ItemResource& item : ItemService::GetAllItemEquips())
        fmt::print(stderr, "worn {} {} level {}\n", item.id, engine::EnumName(item.rarity), ItemService::Level(item));
    for (const auto& [slot, id] : CardService::GetCardEquipDictionary())
        fmt::print(stderr, "card {} at star {} in slot {}\n", id, CardService::GetCard(id)->star, slot);
    int done = 0, levels = 0;
    std::vector<std::string> open;
    for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs()) {
        done += BuildingResearchService::GetNodeUpgradeCount(node.row, node.column);
        levels += BuildingResearchService::GetNodeCountUpgradeMax(node.row, node.column);
        if (!BuildingResearchService::IsLocked(node.row, node.column) &&
            !BuildingResearchService::IsUpgradeMax(node.row, node.column))
            open.push_back(BuildingResearchService::NodeKey(node.row, node.column));
    }
    fmt::print(stderr, "research {} of {} levels, open but not paid for: {}\n", done, levels, fmt::join(open, " "));
}

} // namespace

/// A normal stage is reached
/// over the normal stages before it. A hard one opens once its own normal stage is won, so the way there is every
/// normal stage up to and including that one; a nightmare one also asks for its hard form. Maxed starts from all
/// that the normal stages of the whole campaign pay, and then has the rest for nothing.
bool ClearedBefore(Gear gear, int stageId, int level) {
    const bool normal = WorldMapService::GetDifficulty(level) == Difficulty::Easy;
    if (gear == Gear::Maxed)
        return normal;
    const int origin = WorldMapService::StageDifficultyOriginId(level);
    const int reached = WorldMapService::StageDifficultyOriginId(stageId);
    switch (WorldMapService::GetDifficulty(stageId)) {
    case Difficulty::Easy: return normal && origin < reached;
    case Difficulty::Hard: return normal && origin <= reached;
    default:
        return (normal && origin <= reached) ||
               (origin == reached && WorldMapService::GetDifficulty(level) == Difficulty::Hard);
    }
}

void PayTheClears(Gear gear, int stageId) {
    if (gear == Gear::Starter)
        return;
    for (const WorldMapConfig& level : DataManager::WorldMaps().dataGroups) {
        if (!ClearedBefore(gear, stageId, level.stageId))
            continue;
        // As the victory screen settles a first win: the win is recorded first, and then its milestone counts it.
        WorldMapService::SetStagePlayingAfterWinning(level.stageId);
        std::vector<Reward> rewards = StageRewardBonusService::GetBonusReward(level.stageId);
        if (const WaveRewardConfig* waves = WaveRewardBonusService::GetWaveRewardConfig(level.stageId))
            for (const WaveRewardResultModel& wave : waves->results)
                for (const WaveRewardMilestoneModel& milestone : wave.milestones)
                    if (milestone.milestone <= 1)
                        std::ranges::copy(milestone.rewards, std::back_inserter(rewards));
        RewardsService::RecieveManyRewards(RewardsService::FixDuplicateRewards(WithCoinMultiplier(std::move(rewards))),
                                           {.source = "bot", .showPopup = false});
    }
}

void Outfit(Gear gear, int stageId) {
    Player::WaitUntilReady();
    if (gear == Gear::Starter) {
        CheckNoneAboveMaximum();
        return;
    }
    PayTheClears(gear, stageId);
    ComeHome();
    const int draws = DrawWithWhatIsHeld();
    WearTheStrongest();
    if (gear == Gear::Maxed) {
        WearDivinePieces();
        GiveEveryCardItsStars();
    }
    RaiseAndSlotCards();
    SpendGold();
    if (gear == Gear::Maxed)
        // Each node up to its last level and no further: the cheat panel's action adds a level to every node
        // however far it has come.
        for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs())
            while (!BuildingResearchService::IsUpgradeMax(node.row, node.column))
                BuildingResearchService::OnResearchSuccess(node.row, node.column);
    if (std::getenv("BOT_DEBUG"))
        TellTheGear(draws);
    CheckNoneAboveMaximum();
    Player::WaitUntilReady();
}

void UseTheShippedStoryChance() {
    ResLoader::Replace(engine::Assets::Load<WorldMapCollection>(WorldMapCollection::file));
    ResLoader::Replace(engine::Assets::Load<AdventureModeCollection>(AdventureModeCollection::file));
}

Outcome Play(Style style, const std::function<void(int night)>& atNightfall, Stories stories) {
    Player::WaitUntilReady();
    const double start = GameNow();
    const int nights = ModeService::GetMaxWave() + 1;
    Outcome outcome{.result = "stuck"};
    std::set<int> stood;
    for (int night = 0; night < nights; ++night) {
        // Dawn pays the wave and the houses, and the day is the player's once the night button is back.
        Game::StepUntil([] { return Game::IsPresent("button_go_night"); }, 5);
        Game::Wait(1);
        if (style == Style::Idle && night == 0) {
            BuildCastle();
        } else if (style == Style::Playing) {
            outcome.stories += VisitTheStoryteller(stories) ? 1 : 0;
            BuildWhatPays(night, nights, stories, outcome.stories);
        }
        for (const BuildingPtr& building : BuildingService::AllBuildings())
            if (building->IsStanding())
                stood.insert(building->UniqueId());
        if (!Game::StepUntil([] { return Game::IsPresent("button_go_night"); }, 2))
            break;
        Player::Tap("button_go_night");
        outcome.nights = night + 1;
        if (atNightfall)
            atNightfall(night);
        const bool held = HoldTheNight(style, style == Style::Idle ? Stories::Refused : stories, outcome.stories);
        outcome.castleHealth = CastleHealth();
        if (!held || !AwaitDawnOrResult())
            break;
        if (ResultShown()) {
            outcome.result = Game::IsPresent(ModalKey::Victory) ? "won" : "lost";
            break;
        }
    }
    for (const BuildingPtr& building : BuildingService::AllBuildings())
        outcome.buildingsLost += stood.contains(building->UniqueId()) && !building->IsStanding() ? 1 : 0;
    outcome.seconds = GameNow() - start;
    return outcome;
}

std::string Row(int stageId, const Outcome& outcome) {
    return fmt::format("{} {} nights {} castle {:.0f}% time {:.0f}s lost {} stories {}", stageId, outcome.result,
                       outcome.nights, outcome.castleHealth * 100, outcome.seconds, outcome.buildingsLost,
                       outcome.stories);
}

} // namespace test::Bot
