// The wall clock moved between visits to the game by an hour, a day, a week and a month, on and back, and then moved
// the other way again to where it was: each feature renews what its periods say once they end, and a clock set back
// renews nothing and loses nothing, so that going back and on again never gives the same thing twice.
#include "core/economy/money_service.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"
#include "meta/adventure/adventure_service.h"
#include "meta/free_reward/free_reward_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/idle/idle_reward_service.h"
#include "meta/mail/mail_service.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/quests/quest_service.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/limited_packs.h"
#include "meta/shop/quest_growth_fund.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"
#include "support/scratch.h"
#include "support/visits.h"

#include <array>
#include <filesystem>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;
constexpr std::int64_t Hour = TimeUtils::SecondsPerHour;
constexpr std::int64_t Day = TimeUtils::SecondsPerDay;
/// A Wednesday noon, in the adventure's season that began on the Monday and ends twelve days later.
const std::int64_t Noon = BootOptions{}.clock;

/// A move of the clock from the first visit, what the feature writes down at the visit after it, and at the visit
/// after the clock has gone back to where it was at the first.
struct Move {
    const char* what;
    std::int64_t by;
    std::string after;
    std::string afterTheWayBack;
};

/// Three visits for each move, on a fresh folder: at `Noon`, after the move, and back at `Noon`. `visit` takes what
/// the feature offers at each and writes down what it found and took.
void Expect(std::string (*visit)(), const std::string& first, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        std::filesystem::remove_all(ScratchFolder() / "data");
        ASSERT_EQ(Visit(Noon, visit), first);
        EXPECT_EQ(Visit(Noon + move.by, visit), move.after) << move.what;
        EXPECT_EQ(Visit(Noon, visit), move.afterTheWayBack) << move.what << ", and back again";
    }
}

/// What the feature writes down after a move on, and after the clock has gone back to the first visit's day.
struct Seen {
    std::string after;
    std::string afterTheWayBack;
};

/// The four moves on (an hour, a day, a week, a month) with what each brings, then the four moves back, after which the
/// feature writes down `after`, and `wayBack` once the clock is on again at the first visit's day: nothing renews going
/// back, nor going on again to that day.
std::vector<Move> OnAndBack(const std::string& after, const Seen (&on)[4], std::optional<std::string> wayBack = {}) {
    constexpr std::array<std::pair<const char*, std::int64_t>, 4> forward{
        {{"an hour on", Hour}, {"a day on", Day}, {"a week on", 7 * Day}, {"a month on", 30 * Day}}};
    std::vector<Move> moves;
    for (std::size_t index = 0; index < forward.size(); ++index)
        moves.push_back({forward[index].first, forward[index].second, on[index].after, on[index].afterTheWayBack});
    for (const auto& [what, by] : {std::pair{"an hour back", -Hour},
                                   {"a day back", -Day},
                                   {"a week back", -7 * Day},
                                   {"a month back", -30 * Day}})
        moves.push_back({what, by, after, wayBack.value_or(after)});
    return moves;
}

void AtHome(std::string_view script = "") {
    RunScript(fmt::format("skip-tutorials\nuntil screen_main_menu\nready\n{}", script), "visit");
}

std::string Taken(bool taken) {
    return taken ? "taken" : "refused";
}

/// The free gifts of the daily, the weekly and the monthly packs, each once in its period.
std::string TakeTheShopsGifts() {
    AtHome();
    std::string taken;
    for (const PackFamily* family : ShopFamilies::Periodic)
        taken += Taken(ShopService::TakePack(*family, 0, PurchaseType::Free)) + " ";
    return taken;
}

TEST(ClockMoves, TheShopsGiftsComeBackWithTheirDayWeekAndMonth) {
    const std::string none = "refused refused refused ";
    Expect(TakeTheShopsGifts, "taken taken taken ",
           OnAndBack(none, {{none, none},
                            {"taken refused refused ", none},
                            {"taken taken refused ", none},
                            {"taken taken taken ", none}}));
}

/// The day's group of deals on show, and its free deal taken.
std::string TakeTheFreeDeal() {
    AtHome();
    const std::vector<PackTemplateConfig>& deals = DailyDeals::GroupOnShow();
    std::string seen = deals.empty() ? "no deals" : fmt::format("deals from {}", deals.front().id);
    for (const PackTemplateConfig& deal : deals)
        if (!deal.purchaseList.empty() && deal.purchaseList.front().purchaseType == PurchaseType::Free)
            seen += ", free one " + Taken(ShopService::TakePack(ShopFamilies::DailyDeals, deal.id, PurchaseType::Free));
    return seen;
}

TEST(ClockMoves, TheDailyDealsTurnToTheNextGroupWithEachDayAndNeverBack) {
    const std::string today = "deals from 100, free one refused", next = "deals from 110, free one refused";
    Expect(TakeTheFreeDeal, "deals from 100, free one taken",
           OnAndBack(today, {{today, today},
                             {"deals from 110, free one taken", next},
                             {"deals from 110, free one taken", next},
                             {"deals from 110, free one taken", next}}));
}

/// The renown fund's season, as the home screen starts it on the second map, and its renown; each visit earns some.
std::string EarnRenown() {
    AtHome("won 102001\n");
    QuestGrowthFundService::StartTime();
    const std::int64_t end = QuestGrowthFundService::GetFinishTime();
    const std::string season = TimeUtils::IsSet(end)
                                   ? fmt::format("ends in {} days", (end + 1 - TimeService::GetCurrentTime()) / Day)
                                   : "none";
    const float renown = MoneyService::Balance(MoneyType::QuestGrowthFundPoint);
    MoneyService::AddOne(MoneyType::QuestGrowthFundPoint, 10);
    return fmt::format("season {}, renown {}", season, renown);
}

TEST(ClockMoves, TheRenownFundsSeasonEndsOnItsThirtiethDayAndNotWhenTheClockGoesBack) {
    const std::string wayBack = "season ends in 29 days, renown 20";
    Expect(EarnRenown, "season ends in 29 days, renown 0",
           {{"an hour on", Hour, "season ends in 29 days, renown 10", wayBack},
            {"a day on", Day, "season ends in 28 days, renown 10", wayBack},
            {"a week on", 7 * Day, "season ends in 22 days, renown 10", wayBack},
            {"to the season's last day", 29 * Day, "season ends in 0 days, renown 10", wayBack},
            // Past the season's end: a new one, and back on the clock it is kept, with what it earned.
            {"a month on", 30 * Day, "season ends in 29 days, renown 0", "season ends in 59 days, renown 10"},
            {"an hour back", -Hour, "season ends in 29 days, renown 10", wayBack},
            {"a day back", -Day, "season ends in 30 days, renown 10", wayBack},
            {"a week back", -7 * Day, "season ends in 36 days, renown 10", wayBack},
            {"a month back", -30 * Day, "season ends in 59 days, renown 10", wayBack}});
}

/// The wheel's free spin of the day, for a video.
std::string SpinForFree() {
    AtHome();
    if (!LuckyWheelService::IsFreeSpin())
        return "no free spin";
    RunScript("open screen_lucky_wheel\nready\ntap free_spin_btn\nuntil screen_ad_interlude\nwait 5.5\n"
              "tap screen_ad_interlude/collect_btn\nuntil screen_show_reward 10\n",
              "free spin");
    return LuckyWheelService::IsFreeSpin() ? "free spin still there" : "free spin taken";
}

TEST(ClockMoves, TheWheelsFreeSpinComesBackWithTheDay) {
    const std::string used = "no free spin";
    Expect(SpinForFree, "free spin taken",
           OnAndBack(used,
                     {{used, used}, {"free spin taken", used}, {"free spin taken", used}, {"free spin taken", used}}));
}

/// The free rewards' ladder: the row of the day, paid as a watched video pays it.
std::string ClimbTheFreeRewards() {
    AtHome();
    const FreeRewardsData* row = FreeRewardService::CurrentRow();
    if (!row)
        return "the ladder is done";
    const int id = row->id;
    // The owner of the no-ads pack is paid for the video at once.
    MoneyService::SetOne(MoneyType::RemoveAds, 1);
    const bool paid = FreeRewardService::Claim(id) && FreeRewardService::GetFreeAdsCount() == id + 1;
    return fmt::format("row {} {}", id, paid ? "paid" : "refused");
}

TEST(ClockMoves, TheFreeRewardsStartAgainWithTheDay) {
    Expect(ClimbTheFreeRewards, "row 0 paid",
           OnAndBack("row 1 paid",
                     {{"row 1 paid", "row 2 paid"},
                      {"row 0 paid", "row 1 paid"},
                      {"row 0 paid", "row 1 paid"},
                      {"row 0 paid", "row 1 paid"}},
                     "row 2 paid"));
}

/// The day's free draws of items and of cards.
std::string DrawForFree() {
    AtHome();
    std::string drawn;
    for (const auto& [mode, type] : {std::pair{GachaMode::Item, GachaType::Normal},
                                     {GachaMode::Item, GachaType::Premium},
                                     {GachaMode::Card, GachaType::Premium}}) {
        const bool open = !GachaService::IsGachaFree(mode, type, GachaCountType::Gacha1);
        if (open)
            GachaService::OnGachaFree(mode, type, GachaLocation::InShop, GachaCountType::Gacha1);
        drawn += std::string(open ? "open" : "used") + " ";
    }
    return drawn;
}

TEST(ClockMoves, TheFreeDrawsComeBackWithTheDay) {
    const std::string used = "used used used ", open = "open open open ";
    Expect(DrawForFree, open, OnAndBack(used, {{used, used}, {open, used}, {open, used}, {open, used}}));
}

/// The camp's idle rewards, collected, on the first map passed.
std::string CollectIdleRewards() {
    AtHome("won 101005\n");
    const float steps = IdleRewardService::GetMultiplierReward();
    return fmt::format("{} steps {}", steps, IdleRewardService::Claim() ? "collected" : "refused");
}

TEST(ClockMoves, TheCampPaysForWholeHoursAwayAndNothingForAClockSetBack) {
    const std::string nothing = "0 steps refused";
    Expect(CollectIdleRewards, nothing,
           OnAndBack(nothing, {{"1 steps collected", nothing},
                               {"8 steps collected", nothing},
                               {"8 steps collected", nothing},
                               {"8 steps collected", nothing}}));
}

/// The adventure's season and its tickets; each visit to an open season spends one.
std::string SpendATicket() {
    AtHome();
    const auto& season = AdventureService::GetEventData();
    const bool open = AdventureService::CanEnterAdventure();
    const float tickets = MoneyService::Balance(MoneyType::AdventureTicket);
    if (open)
        MoneyService::SubOne(MoneyType::AdventureTicket, 1, "test", "test");
    return fmt::format("season {} {}, {} tickets", season ? season->eventId : "none", open ? "open" : "closed",
                       tickets);
}

TEST(ClockMoves, TheAdventuresTicketsComeOneAMidnightAndItsSeasonEndsOnItsMonday) {
    // A season set back to an earlier one is closed and clears nothing; the season under way comes back whole.
    Expect(SpendATicket, "season 38 open, 3 tickets",
           {{"an hour on", Hour, "season 38 open, 2 tickets", "season 38 open, 1 tickets"},
            {"a day on", Day, "season 38 open, 3 tickets", "season 38 open, 2 tickets"},
            {"a week on", 7 * Day, "season 38 open, 5 tickets", "season 38 open, 4 tickets"},
            {"past the season's end", 12 * Day, "season 39 open, 3 tickets", "season 38 closed, 2 tickets"},
            {"a month on", 30 * Day, "season 40 open, 3 tickets", "season 38 closed, 2 tickets"},
            {"an hour back", -Hour, "season 38 open, 2 tickets", "season 38 open, 1 tickets"},
            {"a day back", -Day, "season 38 open, 2 tickets", "season 38 open, 1 tickets"},
            {"a week back", -7 * Day, "season 37 closed, 2 tickets", "season 38 open, 2 tickets"},
            {"a month back", -30 * Day, "season 36 closed, 2 tickets", "season 38 open, 2 tickets"}});
}

/// The quests' chest points of the day and of the week, which their lists' resets take back; each visit earns some.
std::string EarnChestPoints() {
    AtHome();
    const float daily = MoneyService::Balance(MoneyType::DailyChestPoint);
    const float weekly = MoneyService::Balance(MoneyType::WeekChestPoint);
    MoneyService::AddOne(MoneyType::DailyChestPoint, 10);
    MoneyService::AddOne(MoneyType::WeekChestPoint, 10);
    return fmt::format("daily {}, weekly {}, weekly group {}", daily, weekly, QuestService::GetCurrentWeeklyGroup());
}

TEST(ClockMoves, TheQuestsStartAgainWithTheirDayAndWeek) {
    // A fresh player has one group of weekly quests unlocked, which a new week keeps.
    Expect(EarnChestPoints, "daily 0, weekly 0, weekly group 1",
           OnAndBack("daily 10, weekly 10, weekly group 1",
                     {{"daily 10, weekly 10, weekly group 1", "daily 20, weekly 20, weekly group 1"},
                      {"daily 0, weekly 10, weekly group 1", "daily 10, weekly 20, weekly group 1"},
                      {"daily 0, weekly 0, weekly group 1", "daily 10, weekly 10, weekly group 1"},
                      {"daily 0, weekly 0, weekly group 1", "daily 10, weekly 10, weekly group 1"}},
                     "daily 20, weekly 20, weekly group 1"));
}

/// The play-time rewards of the day: the claims of the first free row, after an hour of play today.
std::string ClaimForPlayTime() {
    AtHome();
    DataPlayer::GetModule<PlayerTime>().dataBase.timeStampOnlineADay = Hour;
    for (const PlayRewardConfig& row : LuckyWheelService::GetPlayRewardConfig())
        if (row.config.packData.purchaseType == PurchaseType::Free && row.config.mileStone <= 60) {
            int claims = 0;
            while (claims < 10 && LuckyWheelService::ClaimRow(row.config.id))
                ++claims;
            return fmt::format("row {} claimed {} times", row.config.id, claims);
        }
    return "no row";
}

TEST(ClockMoves, ThePlayTimeRewardsComeBackWithTheDay) {
    const std::string none = "row 0 claimed 0 times", once = "row 0 claimed 1 times";
    Expect(ClaimForPlayTime, once, OnAndBack(none, {{none, none}, {once, none}, {once, none}, {once, none}}));
}

/// The plain limited offer's window: started at the first visit, running, over or fresh again.
std::string WatchTheLimitedOffer() {
    AtHome();
    PlayerLimitedPackBase& offer = *LimitedPacks::Module(LimitedPacks::Plain);
    const std::int64_t left = offer.GetFinishTime() - TimeService::GetCurrentTime();
    const std::string seen = offer.GetFinishTime() == 0 ? "not started"
                             : offer.IsRunning()        ? fmt::format("running, {} h left", left / Hour)
                                                        : "over";
    offer.ForceStart();
    return seen;
}

TEST(ClockMoves, ALimitedOffersWindowRunsItsLengthOfTime) {
    // It lasts a day; once over, a later day makes it fresh again, and the next visit starts it anew. Back on the
    // clock, its end is as far off as the clock went back.
    const std::string started = "running, 24 h left";
    Expect(WatchTheLimitedOffer, "not started",
           {{"an hour on", Hour, "running, 23 h left", started},
            {"a day on", Day, "running, 0 h left", started},
            {"a week on", 7 * Day, "not started", "running, 192 h left"},
            {"a month on", 30 * Day, "not started", "running, 744 h left"},
            {"an hour back", -Hour, "running, 25 h left", started},
            {"a day back", -Day, "running, 48 h left", started},
            {"a week back", -7 * Day, "running, 192 h left", started},
            {"a month back", -30 * Day, "running, 744 h left", started}});
}

/// A mail with a reward, left at the first visit and claimed: its age, and its reward, which is claimed once.
std::string ReadTheMail() {
    AtHome();
    if (MailService::GetMailList().empty())
        MailService::AddMail("mail_title", "mail_text", MailStatus::CanOpen, {Reward::Money(MoneyType::Gold, 100)});
    const MailSubData& mail = MailService::GetMailList().front();
    const std::string age = MailService::AgeText(mail, TimeService::GetCurrentTime());
    return fmt::format("{}, {}", age, MailService::ClaimRewardMail(mail.id).empty() ? "nothing to claim" : "claimed");
}

TEST(ClockMoves, AMailCountsItsDaysAndPaysOnce) {
    // Back on the clock, a mail that seems to come from the future came today.
    const std::string today = "Today, nothing to claim";
    Expect(ReadTheMail, "Today, claimed",
           OnAndBack(today, {{today, today},
                             {"1 day ago, nothing to claim", today},
                             {"7 days ago, nothing to claim", today},
                             {"30 days ago, nothing to claim", today}}));
}

/// The gate of the adventure's ninth row: opened at the first visit, gone through once its time has run out.
std::string WaitAtTheGate() {
    AtHome("adventure-row 9\n");
    const std::string row = fmt::format("row {}", AdventureService::GetHighestNode());
    if (AdventureService::GetHighestNode() != 9)
        return row;
    switch (AdventureService::GetGateState()) {
    case AdventureGateState::NotOpened: AdventureService::OpenCurrentGate(); return row + ", gate opened";
    case AdventureGateState::Running:
        return fmt::format("{}, gate opens in {} min", row, (AdventureService::GetGateSecondsLeft() + 59) / 60);
    case AdventureGateState::Elapsed: return row + (AdventureService::FinishGate() ? ", gone through" : ", stuck");
    }
    return row;
}

TEST(ClockMoves, TheAdventuresGateOpensWithItsTimeAndIsGoneThroughOnce) {
    // An hour's gate: its end is a moment, so a clock set back makes the wait longer and takes nothing away; a new
    // season starts the climb again, and back in the season before, the adventure is closed.
    const std::string through = "row 9, gone through";
    Expect(WaitAtTheGate, "row 9, gate opened",
           {{"an hour on", Hour, through, "row 10"},
            {"a day on", Day, through, "row 10"},
            {"a week on", 7 * Day, through, "row 10"},
            {"a month on", 30 * Day, "row 9, gate opened", "row 9, gate opens in 43260 min"},
            {"an hour back", -Hour, "row 9, gate opens in 120 min", "row 9, gate opens in 60 min"},
            {"a day back", -Day, "row 9, gate opens in 1500 min", "row 9, gate opens in 60 min"},
            {"a week back", -7 * Day, "row 9, gate opens in 10140 min", "row 9, gate opens in 60 min"},
            {"a month back", -30 * Day, "row 9, gate opens in 43260 min", "row 9, gate opens in 60 min"}});
}

/// The stamina, which fills while the player is away; each visit spends all of it.
std::string SpendTheStamina() {
    AtHome();
    const float stamina = MoneyService::Balance(MoneyType::Stamina);
    MoneyService::SetOne(MoneyType::Stamina, 0);
    return fmt::format("{} stamina", stamina);
}

TEST(ClockMoves, TheStaminaFillsForTheTimeAwayOnlyOnce) {
    const std::string empty = "0 stamina";
    Expect(
        SpendTheStamina, "60 stamina",
        OnAndBack(empty, {{"20 stamina", empty}, {"60 stamina", empty}, {"60 stamina", empty}, {"60 stamina", empty}}));
}

} // namespace
} // namespace test
