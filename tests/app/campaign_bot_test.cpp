// The campaign bot's earned gear is what the reward tables pay for the first clears on the way to a level, and no
// more: a bot that carries more flatters every figure that the campaign run gives. In battle it takes the story that
// the character offers, unless told to leave it be.
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "driver/battlefield.h"
#include "driver/bot.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/result_service.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/items/item_service.h"
#include "platform/paths.h"
#include "support/game_test.h"
#include "support/scratch.h"

#include <fmt/format.h>

#include <map>

namespace test {
namespace {

using namespace duskhold;

/// What the player holds of the things that the clears pay.
struct Holdings {
    /// Every balance but the four scrolls'.
    std::map<MoneyType, float> money;
    /// Of the four scrolls together, which the random scrolls turn into.
    float scrolls = 0;
    float fragments = 0;
    std::size_t items = 0;
    /// By card, and by piece and rarity.
    std::map<int, float> cards;
    std::map<std::pair<int, Rarity>, int> pieces;

    bool operator==(const Holdings&) const = default;
};

constexpr MoneyType Scrolls[] = {MoneyType::WeaponScroll, MoneyType::ArtifactScroll, MoneyType::MountScroll,
                                 MoneyType::HeroScroll};

bool IsScroll(MoneyType type) {
    return std::ranges::count(Scrolls, type) > 0;
}

Holdings Held() {
    Holdings held;
    for (const auto& [type, name] : engine::Enumerators<MoneyType>)
        if (IsScroll(type))
            held.scrolls += MoneyService::Balance(type);
        else
            held.money[type] = MoneyService::Balance(type);
    for (const int id : DataManager::Cards().GetListId())
        if (const std::optional<CardResource> card = CardService::GetCard(id)) {
            held.fragments += card->count;
            held.cards[id] = card->count;
        }
    for (const ItemResource& item : ItemService::GetAllItem())
        ++held.pieces[{item.id, item.rarity}];
    held.items = ItemService::GetAllItem().size();
    return held;
}

std::string Told(const Holdings& held) {
    std::string told;
    for (const auto& [type, balance] : held.money)
        if (balance != 0)
            told += fmt::format("{} {}, ", engine::EnumName(type), balance);
    told += fmt::format("scrolls {}, ", held.scrolls);
    for (const auto& [card, count] : held.cards)
        told += fmt::format("card {} x{}, ", card, count);
    for (const auto& [piece, count] : held.pieces)
        told += fmt::format("item {} {} x{}, ", piece.first, engine::EnumName(piece.second), count);
    return told;
}

/// What the tables pay for the first clears of these levels: the win's first milestone and each wave's.
Holdings Paid(const std::vector<int>& levels) {
    std::vector<Reward> rewards;
    const auto& wins = ResLoader::Load<StageRewardBonusCollection>();
    const auto& waves = ResLoader::Load<WaveRewardBonusCollection>();
    for (const int level : levels) {
        for (const StageRewardConfig& row : wins.dataGroups)
            for (const StageRewardResultModel& result : row.results)
                for (const StageRewardMilestoneModel& milestone : result.milestones)
                    if (row.stage == level && result.stageResult && milestone.milestone == 1)
                        rewards.insert(rewards.end(), milestone.rewards.begin(), milestone.rewards.end());
        for (const WaveRewardConfig& row : waves.dataGroups)
            for (const WaveRewardResultModel& result : row.results)
                for (const WaveRewardMilestoneModel& milestone : result.milestones)
                    if (row.stage == level && milestone.milestone == 1)
                        rewards.insert(rewards.end(), milestone.rewards.begin(), milestone.rewards.end());
    }
    Holdings paid;
    for (const Reward& reward : rewards) {
        if (reward.resType == ResourceType::Card)
            paid.fragments += reward.resNumber;
        else if (reward.resType == ResourceType::Item)
            paid.items += static_cast<std::size_t>(reward.resNumber);
        else if (IsScroll(static_cast<MoneyType>(reward.resId)))
            paid.scrolls += reward.resNumber;
        else if (reward.Is(MoneyType::RandomScrollItem)) {
            // Drawn into the four scrolls, and counted under its own name too.
            paid.scrolls += reward.resNumber;
            paid.money[MoneyType::RandomScrollItem] += reward.resNumber;
        } else if (reward.resType == ResourceType::MoneyType)
            paid.money[static_cast<MoneyType>(reward.resId)] += reward.resNumber;
        else
            ADD_FAILURE() << "a clear pays a reward of another kind: " << engine::EnumName(reward.resType);
    }
    return paid;
}

struct Case {
    Bot::Gear gear;
    int stage;
    /// The levels whose first clears the gear holds.
    std::vector<int> cleared;
};

const std::vector<int> FirstMap{101001, 101002, 101003, 101004, 101005};

std::vector<int> With(std::vector<int> levels, std::initializer_list<int> more) {
    levels.insert(levels.end(), more);
    return levels;
}

class BotGear : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(BotGear, IsWhatTheFirstClearsOnTheWayPay) {
    const auto& [gear, stage, levels] = GetParam();
    Game::BootToHome();
    const Holdings before = Held();
    Bot::PayTheClears(gear, stage);
    const Holdings after = Held(), paid = Paid(levels);
    for (const auto& [type, balance] : after.money)
        EXPECT_EQ(balance - before.money.at(type), paid.money.contains(type) ? paid.money.at(type) : 0)
            << engine::EnumName(type);
    EXPECT_EQ(after.scrolls - before.scrolls, paid.scrolls);
    EXPECT_EQ(after.fragments - before.fragments, paid.fragments);
    EXPECT_EQ(after.items - before.items, paid.items);
}

/// The same levels won, one after another, as a player wins them: every night of the battle is recorded as it passes,
/// and the victory screen settles the win. The bot's gear holds exactly what these victories paid, currency by
/// currency, card by card and piece by piece.
TEST_P(BotGear, IsWhatTheVictoriesPay) {
    const auto& [gear, stage, levels] = GetParam();
    // Each on a fresh profile of its own.
    platform::Paths::UseDataFolder(ScratchFolder() / "won");
    Game::BootToHome();
    ModeService::SetModeGamePlay(ModeType::Campaign);
    for (const int level : levels) {
        const int waves = WaveRewardBonusService::GetWaveMaxReward(level);
        for (int wave = 1; wave <= waves; ++wave)
            DataPlayer::GetModule<PlayerWorldMap>().UpdateWavePassed(level, wave);
        ResultService::SettleVictory(level, waves);
    }
    Game::Step();
    const Holdings won = Held();
    Game::ShutDown();
    platform::Paths::UseDataFolder(ScratchFolder() / "bot");
    Game::BootToHome();
    Bot::PayTheClears(gear, stage);
    Game::Step();
    const Holdings paid = Held();
    EXPECT_EQ(paid.money, won.money) << "the bot holds " << Told(paid) << "\nthe victories paid " << Told(won);
    EXPECT_EQ(paid.scrolls, won.scrolls);
    EXPECT_EQ(paid.cards, won.cards);
    EXPECT_EQ(paid.pieces, won.pieces);
}

// A hard level opens with its own normal stage won, a nightmare one with its hard form too; the hard and nightmare
// forms of the stages before are not on the way.
INSTANTIATE_TEST_SUITE_P(Gear, BotGear,
                         testing::Values(Case{Bot::Gear::Starter, 103001, {}}, Case{Bot::Gear::Earned, 101001, {}},
                                         Case{Bot::Gear::Earned, 102001, FirstMap},
                                         Case{Bot::Gear::Earned, 1020011, With(FirstMap, {102001})},
                                         Case{Bot::Gear::Earned, 1020012, With(FirstMap, {102001, 1020011})}));

TEST(BotGearTables, PayGemsOnTheFirstMap) {
    // Otherwise the cases above would compare nothing with nothing.
    Game::Boot();
    EXPECT_GT(Paid(FirstMap).money[MoneyType::Gem], 0);
    EXPECT_GT(Paid(FirstMap).fragments, 0);
    Game::ShutDown();
}

TEST(BotStories, TakesTheCharactersStoryOrLeavesItBe) {
    for (const Bot::Stories stories : {Bot::Stories::Taken, Bot::Stories::Refused}) {
        Game::BootToHome();
        Game::SetStoryChance(1);
        Battlefield::Start(103002);
        const Bot::Outcome outcome = Bot::Play(Bot::Style::Playing, {}, stories);
        EXPECT_NE(outcome.result, "stuck");
        EXPECT_EQ(outcome.stories, stories == Bot::Stories::Taken ? 1 : 0);
        Game::ShutDown();
    }
}

} // namespace
} // namespace test
