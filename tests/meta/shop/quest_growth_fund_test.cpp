#include "meta/shop/quest_growth_fund.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"
#include "driver/game.h"
#include "meta/campaign/player_world_map.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;
namespace Service = QuestGrowthFundService;
constexpr std::int64_t Day = TimeUtils::SecondsPerDay;

GrowthFundContainer Row(int id, int points) {
    return {
        id, points, {{{Reward::Money(MoneyType::Gold, 100), 0}, false}, {{Reward::Money(MoneyType::Gem, 5), 0}, true}}};
}

float Points() {
    return MoneyService::Balance(MoneyType::QuestGrowthFundPoint);
}

class QuestGrowthFund : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        ResLoader::Replace(GrowthFunds::Quest.path, GrowthFundCollection{{{0, {Row(1, 10), Row(2, 30), Row(3, 60)}}}});
        // The fund's offer holds from the second map on.
        DataPlayer::GetModule<PlayerWorldMap>().dataBase.stageMax = 102001;
        Service::Module().SetFinishTime(GameConstant::NULL_NUMBER);
    }
    static void DailyReset() { AppBus().Emit(PlayerTime::ResetDailyFeature); }
};

TEST_F(QuestGrowthFund, ASeasonRunsThirtyDaysAndItsEndClearsRenownClaimsAndTheRoyalTrack) {
    const std::int64_t now = TimeService::GetCurrentTime();
    Service::StartTime();
    const std::int64_t end = TimeUtils::NextMidNightTimeStamp(now) + 29 * Day;
    EXPECT_EQ(Service::GetFinishTime(), end) << "the last second of the thirtieth day, today the first";
    Service::StartTime();
    EXPECT_EQ(Service::GetFinishTime(), end) << "a running season goes on";

    MoneyService::SetOne(MoneyType::QuestGrowthFundPoint, 250);
    EXPECT_TRUE(GrowthFundService::TakePremium(GrowthFunds::Quest));
    EXPECT_EQ(MoneyService::Balance(MoneyType::PremiumCardSlot), 1) << "the royal track opens the premium card slot";
    EXPECT_TRUE(GrowthFundService::ClaimAll(GrowthFunds::Quest));

    // The clock stands a minute before the season's end, then a minute after it.
    Service::CheatSetTime(TimeService::GetCurrentTime() + 60);
    DailyReset();
    EXPECT_EQ(Points(), 250) << "a reset before the season's end changes nothing";
    EXPECT_TRUE(GrowthFundService::GetIsPurchasePack(GrowthFunds::Quest));

    Service::CheatSetTime(TimeService::GetCurrentTime() - 60);
    DailyReset();
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(MoneyService::Balance(MoneyType::PremiumCardSlot), 0);
    EXPECT_EQ(Service::GetFinishTime(), GameConstant::NULL_NUMBER);
    EXPECT_FALSE(GrowthFundService::GetIsPurchasePack(GrowthFunds::Quest));
    EXPECT_FALSE(GrowthFundService::GetAirDropClaimed(GrowthFunds::Quest, 1));
    EXPECT_FALSE(GrowthFundService::GetPremiumClaimed(GrowthFunds::Quest, 1));
}

TEST_F(QuestGrowthFund, NoSeasonStartsWithoutItsOffer) {
    DataPlayer::GetModule<PlayerWorldMap>().dataBase.stageMax = 101005;
    Service::StartTime();
    EXPECT_EQ(Service::GetFinishTime(), GameConstant::NULL_NUMBER);
}

TEST_F(QuestGrowthFund, TheDayCheatsMoveARunningSeasonAndLeaveNoSeasonAlone) {
    MoneyService::SetOne(MoneyType::QuestGrowthFundPoint, 40);
    Service::CheatNextDay();
    Service::CheatNextWeek();
    EXPECT_EQ(Service::GetFinishTime(), GameConstant::NULL_NUMBER) << "no season is made from the unset end";
    Service::CheatCheckReset();
    EXPECT_EQ(Points(), 40) << "so no end wipes the renown";

    Service::StartTime();
    const std::int64_t end = Service::GetFinishTime();
    Service::CheatNextDay();
    EXPECT_EQ(Service::GetFinishTime(), end - Day);
    Service::CheatNextWeek();
    Service::CheatNextWeek();
    EXPECT_EQ(Service::GetFinishTime(), end - 31 * Day);
    DailyReset();
    EXPECT_EQ(Points(), 0) << "the season moved into the past ends at the next reset";
}

TEST_F(QuestGrowthFund, TheCurrentRowIsTheFirstWithItsFreeSideUnclaimed) {
    MoneyService::SetOne(MoneyType::QuestGrowthFundPoint, 35);
    bool isMax = true;
    EXPECT_EQ(Service::GetCurrentGrowthFundConfig(isMax)->id, 1);
    EXPECT_FALSE(isMax);
    EXPECT_TRUE(GrowthFundService::ClaimAll(GrowthFunds::Quest));
    EXPECT_EQ(Service::GetCurrentGrowthFundConfig(isMax)->id, 3) << "the first two are reached and claimed";
    EXPECT_FALSE(isMax);
    MoneyService::SetOne(MoneyType::QuestGrowthFundPoint, 60);
    EXPECT_TRUE(GrowthFundService::ClaimAll(GrowthFunds::Quest));
    EXPECT_EQ(Service::GetCurrentGrowthFundConfig(isMax)->id, 3);
    EXPECT_TRUE(isMax);
}

TEST_F(QuestGrowthFund, TheSeasonsEndEmptiesThePremiumCardSlot) {
    Service::StartTime();
    EXPECT_TRUE(GrowthFundService::TakePremium(GrowthFunds::Quest));
    const int premiumSlot = CardService::GetCountMax();
    const int cardId = DataManager::Cards().GetListId().front();
    CardService::AddCard(cardId, 1);
    ASSERT_TRUE(CardService::Equip(premiumSlot, cardId));
    Service::CheatSetTime(TimeService::GetCurrentTime() - 1);
    DailyReset();
    EXPECT_EQ(CardService::GetCardEquipDictionary().Find(premiumSlot), nullptr);
    EXPECT_FALSE(CardService::IsPurchasedSlot());
}

} // namespace
} // namespace duskhold
