/*
 * Sets up a campaign battle from the stage that `WorldMapService` holds as current. The button
 * stores the stage and opens the window, whose `OnAttach` reads it back and builds the views.
 * `OnCreate` then picks the hardest unlocked difficulty. Each successful pick goes through
 * `WorldMapService`, refreshes the window's own views by `UpdateView`, and is announced on the
 * application's bus, where the wave list listens and refills itself from the current stage.
 */
#include "battle/flow/views/screen_pre_battle.h"

#include "battle/flow/stage/challenge_service.h"
#include "core/events/events.h"
#include "core/util/ids.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/views/enemy_show.h"
#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/world_map_service.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/rewards_view.h"
#include "ui/widgets/tabs.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

// Easiest first: the tabs follow this order, and `ScreenPreBattle::OnCreate` relies on it to end
// on the hardest.
constexpr Difficulty Difficulties[] = {Difficulty::Easy, Difficulty::Hard, Difficulty::Nightmare};

std::string WorldMapText(std::string_view key) {
    return Localization::Get("world_map", key);
}

// A wave without milestones gets no card. A wave passed at least once is shown grey, with its
// rewards marked as claimed.
void AddWaveRewardBonusPreBattleView(Theme::Parent list, int stageId, const WaveRewardResultModel& entry) {
    if (entry.milestones.empty())
        return;
    const bool claimed = WorldMapService::GetWavePassedCount(stageId, entry.wave) > 0;
    Image& card = Theme::Card(list, claimed ? Theme::CardKind::Grey : Theme::CardKind::Plain);
    Theme::Text(card, fmt::format("{} {}", Localization::Get("common", "wave"), entry.wave)).AlignLeft();
    // Only the first milestone's rewards are listed, after the coin multiplier has been applied.
    for (const Reward& reward : WithCoinMultiplier(entry.milestones.front().rewards)) {
        auto& cell = card.AddChild<IconView>("reward", 64.f);
        cell.SetData(reward.GetResource());
        cell.SetClaimLabel(claimed);
    }
}

} // namespace

void AddPreBattleButton(Widget& parent) {
    const int next = WorldMapService::StageDifficultyOriginId(WorldMapService::GetNextStageMaxReached());
    Theme::Value(Theme::Pill(parent), fmt::format("{} {} {} {}", WorldMapText("map"), U::GetMap(next),
                                                  WorldMapText("stage"), U::GetStageId(next)));
    auto& button = Theme::Button(parent, "button_battle", Localization::Get("battle", "battle"), Theme::Tone::Green);
    button.SetIcon(Theme::Glyph("swords")).Large().OnClick([] {
        // Asked for again at the press, so the stage is the one reached by then. It is stored
        // before the window opens, since the window reads the current stage as it attaches.
        WorldMapService::SetStagePlaying(WorldMapService::GetNextStageMaxReached());
        UILoader::ShowModal(ModalKey::PreBattle);
    });
}

void WorldMapMutatorContainer::SetData(int stageId) {
    // Called again on each pick of a difficulty, so the rows of the previous stage are removed
    // first.
    AsColumn(Theme::Gap::Small).FillX().RemoveChildren();
    for (const ChallengeConfig& challenge : WorldMapService::GetWorldMapConfigWithStageId(stageId).challengeConfigs) {
        if (challenge.challengeId == ChallengeId::None)
            continue;
        Widget& row = Theme::Row(*this, 10);
        const int number = static_cast<int>(challenge.challengeId);
        Theme::Icon(row, fmt::format("Graphics/IconMutator/mutator_{}", number), Theme::IconSize::Small);
        Theme::Caption(row, ChallengeService::GetDescription(challenge, "c93f57")).AlignLeft();
    }
}

/// After the window has opened.
constexpr float WaveListDelaySeconds = 0.5f;

void ScrollerWaveRewardBonus::OnAttach() {
    AsColumn().Fill();
    content = AddChild("content").AsColumn(Theme::Gap::Small).Fill();
    content->Hide();
    Widget& head = Theme::Row(*content);
    Theme::Heading(head, Localization::Get("battle", "wave_rewards"));
    slider = Theme::ProgressBar(head, Theme::Tone::Gold);
    progressTxt = Theme::Caption(*slider);
    list = Theme::ScrollList(*content).FillY().Gap(Theme::Gap::Small).Padding(10);
}

void ScrollerWaveRewardBonus::OnCreate() {
    // The handler takes the stage from `WorldMapService` and not from the event, so the pick has
    // to be stored before the event is emitted.
    AppBus().Listen(PreBattle::PickDifficulty, this, &ScrollerWaveRewardBonus::FillForStagePlaying);
}

// Each time that the list is enabled it waits and fills again, so it picks up waves passed since
// it was last shown.
void ScrollerWaveRewardBonus::OnEnable() {
    Run(FillSoon());
}

Task<> ScrollerWaveRewardBonus::FillSoon() {
    co_await WaitRealSeconds(WaveListDelaySeconds);
    FillForStagePlaying();
}

void ScrollerWaveRewardBonus::SetData(int stageId) {
    content->Show();
    const int reached = WorldMapService::GetWavePassedMax(stageId);
    const int last = WaveRewardBonusService::GetWaveMaxReward(stageId);
    progressTxt->SetText(std::to_string(reached));
    // The label gives the wave reached alone; the bar sets it against the last wave that pays.
    // With 5 reached and 20 the last, the bar gets `Fraction(5, 20)`.
    slider->SetValue(Fraction(static_cast<float>(reached), static_cast<float>(last)));

    list->RemoveChildren();
    // A stage without a config is logged as an error, and the player sees a line of text in place
    // of an empty list.
    if (const WaveRewardConfig* config = WaveRewardBonusService::GetWaveRewardConfig(stageId)) {
        for (const WaveRewardResultModel& entry : config->results)
            AddWaveRewardBonusPreBattleView(*list, stageId, entry);
    } else {
        Log::Error(fmt::format("Stage {} - List Wave Reward Config Null ", stageId));
        Theme::Text(*list, Localization::Get("battle", "no_wave_rewards"));
    }
}

void ScreenPreBattle::OnAttach() {
    // Kept for the life of the window: the place, the titles and the unlock checks are the same
    // whichever difficulty is picked. What depends on the difficulty is read from `CurrentStage`
    // in `UpdateView`.
    currentStageOriginal = WorldMapService::StageDifficultyOriginId(WorldMapService::CurrentStage());
    const int world = U::GetMode(currentStageOriginal);
    const int map = U::GetMap(currentStageOriginal);
    // Serves both as the text key of the map's name and as the end of its picture's path: world 1,
    // map 2 gives "world_1_map_2" and "island_world_1_map_2".
    const std::string place = fmt::format("world_{}_map_{}", world, map);

    auto& window = Theme::Window(*this, fmt::format("{} {} - {}", WorldMapText("map"), map, WorldMapText(place)),
                                 Theme::WindowWidth::Large);
    window.FillY().MaxHeight(680).AsRow(Theme::Gap::Large);

    Widget& stage = Theme::Column(window, Theme::Gap::Small).FillY();
    Widget& picture = stage.AddChild("picture").Fill();
    picture.AddChild<Image>("island", "Graphics/IconMaps/island_" + place).Cover();
    Theme::Title(picture, fmt::format("{} {}", WorldMapText("stage"), U::GetStageId(currentStageOriginal)))
        .At(Anchor::Bottom);
    picture.AddChild<NewEnemyInfoButton>("new_enemy").At(Anchor::TopLeft);
    challenges = stage.AddChild<WorldMapMutatorContainer>("challenges");
    Image& prize = Theme::Well(stage).Padding(10).Gap(Theme::Gap::Small);
    Theme::Caption(prize, Localization::Get("battle", "victory_rewards"));
    rewardPreview = prize.AddChild<RewardsView>("reward_preview", Theme::IconSize::Large);
    unlocks = prize.AddChild<ScreenUnlockFeature>("unlocks");

    Widget& choice = Theme::Column(window).FillX(1.25f).FillY();
    AddDifficultyTabs(choice);
    choice.AddChild<EnemyShowPreBattle>("enemies");
    waveRewards = choice.AddChild<ScrollerWaveRewardBonus>("wave_rewards");
    Widget& start = Theme::Row(choice, Theme::Gap::Large);
    AddMoneyBar(start, MoneyType::Stamina);
    start.AddChild<PriceButton>("button_pre_battle", Localization::Get("battle", "battle"))
        .SetPrice(ModeService::CampaignBattleCost())
        .Large()
        .OnClick(ModeService::StartCampaignBattle);
}

void ScreenPreBattle::AddDifficultyTabs(Theme::Parent parent) {
    Widget& bar = Theme::Column(parent, 0);
    Widget& tabs = Theme::Row(bar, Theme::Gap::Small);
    Theme::Divider(bar);
    for (const Difficulty difficulty : Difficulties) {
        const std::string key = WorldMapService::DifficultyKey(difficulty);
        auto& tab = tabs.AddChild<TabButton>("tab_" + key, WorldMapText(key), std::string());
        Theme::Audible(tab.FillX()).OnClick([this, difficulty] { PickDifficulty(difficulty); });
        Image& lock = Theme::Icon(tab, Theme::Glyph("lock"), Theme::IconSize::Small).At(Anchor::TopRight, {6, -10});
        // `UpdateView` goes through these to mark the current tab and to show or hide its lock.
        pickViews.push_back({difficulty, tab, lock});
    }
}

// Runs through the whole list without stopping, so the last unlocked difficulty wins: with Easy
// and Hard unlocked and Nightmare locked, it picks Hard. If none is unlocked it tries Easy, and
// `PickDifficulty` shows the notice.
void ScreenPreBattle::OnCreate() {
    Difficulty hardest = Difficulty::Easy;
    for (const Difficulty difficulty : Difficulties)
        if (WorldMapService::IsUnLockDifficulty(currentStageOriginal, difficulty))
            hardest = difficulty;
    PickDifficulty(hardest);
}

void ScreenPreBattle::PickDifficulty(Difficulty difficulty) {
    // A refused pick changes nothing in the window: it returns before the update and the event.
    // Easy has no difficulty below it to name, so it gets the plain notice.
    if (!WorldMapService::PickDifficulty(currentStageOriginal, difficulty)) {
        if (difficulty == Difficulty::Easy)
            return UILoader::ShowNotification(Localization::Get("common", "locked"));
        // Names the difficulty one step down, as for Nightmare it names Hard. This needs the
        // enum's values to be consecutive and in rising order.
        const auto below = static_cast<Difficulty>(static_cast<int>(difficulty) - 1);
        return UILoader::ShowNotification(
            Localization::Get("battle", "difficulty_locked", WorldMapText(WorldMapService::DifficultyKey(below))));
    }
    // Both steps come after `WorldMapService` has accepted the pick, as `UpdateView` and the
    // listening wave list read the current stage from it.
    UpdateView();
    AppBus().Emit(PreBattle::PickDifficulty, difficulty);
}

void ScreenPreBattle::UpdateView() {
    const int stageId = WorldMapService::CurrentStage();
    for (const PickDifficultyView& view : pickViews) {
        // The mark follows the difficulty of the current stage, not the tab pressed, so a refused
        // press leaves it where it was.
        view.tab->SetCurrent(view.difficulty == WorldMapService::GetDifficulty(stageId));
        view.lockContainer->Show(!WorldMapService::IsUnLockDifficulty(currentStageOriginal, view.difficulty));
    }
    rewardPreview->InitOrUpdateView(StageRewardBonusService::GetBonusRewardPreview(stageId));
    unlocks->SetData(FeatureService::GetFeatureUnlockReward(stageId));
    challenges->SetData(stageId);
    // On Easy the rows are filled but stay hidden.
    challenges->Show(WorldMapService::GetDifficulty(stageId) != Difficulty::Easy);
}

} // namespace duskhold
