// The stories that pay silver: at once, every dawn, from a wave, from a dawn's rents or harvest, or at once in
// exchange for the silver of the next waves. a and b are the picked row's first two values.

#include <algorithm>

#include "battle/buildings/building_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "battle/story/story_lists.h"
#include "core/base/game_constant.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "meta/campaign/mode_service.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

/// Real seconds after the first payout of a dawn within which the other buildings of the kind have paid too.
constexpr float PayoutWindow = 4;

/// a silver at the pick.
class Story1 final : public StoryBase {
    void OnInit() override { EconomyInGameService::AddCoin(config.aStat); }
};

/// a silver at every dawn.
class Story2 final : public StoryBase {
    void OnStartDay() override { EconomyInGameService::AddCoin(config.aStat); }
};

/// The first wave won after the pick pays a times its silver; once in the battle.
class Story3 final : public StoryBase {
    void OnInit() override { TakeWave(); }
    void OnStartNight() override { TakeWave(); }
    void OnFinishNight() override {
        if (isRecieved || !(config.aStat - 1 > 0))
            return;
        EconomyInGameService::AddCoin((config.aStat - 1) * silverDropMax);
        isRecieved = true;
    }
    void TakeWave() { silverDropMax = ModeService::GetSpawnDataByWave().silverDropMax; }

    float silverDropMax = 0;
    bool isRecieved = false;
};

/// The incomes of the first dawn after the pick are paid a times over, for one kind of building, and shown so while
/// the story lasts.
class IncomeStory : public StoryBase {
public:
    IncomeStory(IncomeType kind, engine::Event<float> payout, bool toast) : kind(kind), payout(payout), toast(toast) {}

private:
    void OnInit() override {
        container->source = this;
        container->value = 2;
        container->type = IncomeSourceContainer::Kind::Multiplier;
        IncomeService::Add(kind, container);
        isRecieved = false;
    }
    void OnStartListening() override { BattleBus().Listen(payout, this, &IncomeStory::Paid); }
    void OnStopListening() override { BattleBus().Stop(payout, this, &IncomeStory::Paid); }
    void OnStartDay() override {
        if (!isRecieved)
            engine::Run(this, SpendLater());
    }
    void OnRemove() override { IncomeService::Remove(kind, container); }

    void Paid(float income) {
        if (isRecieved) {
            IncomeService::Remove(kind, container);
            BattleBus().Stop(payout, this, &IncomeStory::Paid);
            return;
        }
        EconomyInGameService::AddCoin(income * std::max(0.f, config.aStat - 1));
        if (toast)
            UILoader::ShowNotification(Localization::Get("story", "story_bonus_farm_coin", income));
        engine::Run(this, SpendLater());
    }
    engine::Task<> SpendLater() {
        co_await engine::WaitRealSeconds(PayoutWindow);
        isRecieved = true;
        IncomeService::Remove(kind, container);
    }

    const IncomeType kind;
    const engine::Event<float> payout;
    const bool toast;
    bool isRecieved = false;
    IncomeSourcePtr container = std::make_shared<IncomeSourceContainer>();
};

/// a silver at the pick, and no wave silver for the next b nights; with `everyNight`, a silver after every night too.
class LoanStory : public StoryBase {
public:
    explicit LoanStory(bool everyNight) : everyNight(everyNight) {}

private:
    std::string GetDescription() const override {
        constexpr float Shown = GameConstant::NULL_NUMBER;
        return config.GetLocalizeStoryInTooltip(type, Shown, std::max(0.f, config.bStat - static_cast<float>(count)),
                                                Shown, Shown, Shown);
    }
    void OnInit() override {
        count = 0;
        EconomyInGameService::AddCoin(config.aStat);
        EconomyInGameService::Terms().CanClaimSilverWaveBonus = false;
    }
    void OnFinishNight() override {
        ++count;
        if (everyNight)
            EconomyInGameService::AddCoin(config.aStat);
    }
    void OnStartDay() override { engine::Run(this, RepayLater()); }
    engine::Task<> RepayLater() {
        co_await engine::WaitFrames(2);
        if (static_cast<float>(count) >= config.bStat)
            EconomyInGameService::Terms().CanClaimSilverWaveBonus = true;
    }

    const bool everyNight;
    int count = 0;
};

/// The houses' rents.
class Story5 final : public IncomeStory {
public:
    Story5() : IncomeStory(IncomeType::House, Battle::Building::TotalHouseBuildIncome, false) {}
};

/// The fields' harvest, with a toast.
class Story6 final : public IncomeStory {
public:
    Story6() : IncomeStory(IncomeType::Farm, Battle::Building::TotalFarmBuildIncome, true) {}
};

class Story19 final : public LoanStory {
public:
    Story19() : LoanStory(false) {}
};

/// Pays a after every night too.
class Story20 final : public LoanStory {
public:
    Story20() : LoanStory(true) {}
};

} // namespace

std::vector<StoryLists::Member> StoryLists::Silver() {
    using Stories = StoryLists::Stories;
    return {
        Stories::Of<Story1>(StoryType::SilverNow),        Stories::Of<Story2>(StoryType::SilverEveryDay),
        Stories::Of<Story3>(StoryType::ExtraSilverEnemy), Stories::Of<Story5>(StoryType::DoubleSilverHouse),
        Stories::Of<Story6>(StoryType::DoubleSilverFarm), Stories::Of<Story19>(StoryType::Story19),
        Stories::Of<Story20>(StoryType::Story20),
    };
}

} // namespace duskhold
