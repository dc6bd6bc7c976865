#include "battle/flow/views/result_screens.h"

#include "core/economy/rewards_service.h"
#include "core/scenes/scene_constant.h"
#include "core/sound/sound_manager.h"
#include "core/util/ids.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/quests/publisher_service.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"
#include "ui/economy/money_bar.h"
#include "ui/scenes/scene_load_async.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

/// Springs from nothing to its size, after `delay` real seconds.
void PopIn(Object& object, float delay) {
    object.SetLocalScale(0);
    Tweens::Scale(object, 1, 0.35f).SetDelay(delay).SetEase(Ease::OutBack).RealTime();
}

} // namespace

ScreenBattleResult::ScreenBattleResult()
    : currentStage(ModeService::CurrentStage()), currentWave(ModeService::CurrentWave()) {}

Theme::WindowFrame& ScreenBattleResult::BuildWindow(std::string_view titleKey, Theme::Tone ribbon,
                                                    std::string_view emblem) {
    auto& window = Theme::Window(*this, Localization::Get("battle", titleKey), Theme::WindowWidth::Medium,
                                 {.ribbon = ribbon, .closeButton = false});
    container = window.Gap(Theme::Gap::Medium);
    Widget& head = window.AddChild("emblem").Size(Theme::IconSize::Huge);
    emblemAnchor = head.AddChild("behind").Cover();
    PopIn(Theme::Icon(head, Theme::Glyph(emblem), Theme::IconSize::Huge).Owner(), 0.55f);

    const int origin = WorldMapService::StageDifficultyOriginId(currentStage);
    Widget& names = Theme::Row(window, Theme::Gap::Large);
    if (std::string map = ModeService::GetMapBattleResult(U::GetMap(origin)); !map.empty())
        Theme::Heading(names, std::move(map));
    Theme::Heading(names, ModeService::GetStageBattleResult(U::GetStageId(origin)));

    rewardsWell = Theme::Well(window).Gap(Theme::Gap::Medium);
    bonusText = Theme::Text(*rewardsWell);
    viewBonus = rewardsWell->AddChild<RewardsView>("rewards");
    return window;
}

Widget& ScreenBattleResult::AddButtons(Theme::Parent window, Theme::Tone homeTone) {
    Widget& buttons = Theme::Row(window);
    Theme::Button(buttons, "home_btn", Localization::Get("battle", "home"), homeTone)
        .SetIcon(Theme::Glyph("home"))
        .OnClick([this] { Run(OnPressPop()); });
    adsBtn = Theme::Button(buttons, "ads_btn", Localization::Get("battle", "double_rewards"), Theme::Tone::Gold)
                 .SetIcon(Theme::Glyph("video"))
                 .OnClick([this] { OnClickAds(); });
    return buttons;
}

std::vector<Reward> ScreenBattleResult::Pay(std::vector<Reward> rewards, RewardShowType label) {
    const std::vector<Reward> granted = RewardsService::RecieveManyRewards(
        RewardsService::FixDuplicateRewards(WithCoinMultiplier(std::move(rewards))),
        {.source = LocationTracking::BattleResult, .sourceId = std::to_string(currentStage)});
    for (const Reward& reward : granted)
        shown.push_back({reward, label});
    return granted;
}

void ScreenBattleResult::ShowRewards(std::vector<Reward> doubled) {
    rewardsCache = std::move(doubled);
    std::erase_if(rewardsCache, [](const Reward& reward) { return reward.Is(MoneyType::CampaignStar); });
    adsBtn->Show(!rewardsCache.empty());
    rewardsWell->Show(!shown.empty());
    viewBonus->InitOrUpdateViewWithType(shown);
    for (float delay = 0.7f; const auto& cell : viewBonus->iconViews.All())
        PopIn(cell->Owner(), delay += 0.08f);
}

void ScreenBattleResult::OnClickAds() {
    AdsService::ShowRewardedVideo(fmt::format("{}_{}", LocationTracking::BattleResult, currentStage),
                                  [screen = Ref(this)] {
                                      if (screen)
                                          screen->PayAgain();
                                  });
}

void ScreenBattleResult::PayAgain() {
    adsBtn->Hide();
    std::vector<Reward> rewards =
        RewardsService::RecieveManyRewards(std::exchange(rewardsCache, {}), {.type = PurchaseType::Ads,
                                                                             .source = LocationTracking::BattleResult,
                                                                             .sourceId = std::to_string(currentStage)});
    // The toast shows both payments together.
    for (Reward& reward : rewards)
        reward.resNumber *= 2;
    RewardsService::ShowToast(std::move(rewards), this);
}

Task<> ScreenBattleResult::OnPressPop() {
    return LeaveFor(SceneConstant::HomeScene);
}

Task<> ScreenBattleResult::LeaveFor(std::string scene) {
    if (co_await Close())
        RunInApp(SceneLoadAsync::LoadAndShowLoading(scene));
}

void ScreenVictory::OnAttach() {
    AddButtons(BuildWindow("victory", Theme::Tone::Red, "trophy"), Theme::Tone::Green);
    Theme::Rays(*emblemAnchor, Theme::IconSize::Huge * 1.7f);
}

void ScreenVictory::Initialize() {
    ModalCommon::Initialize();
    TutorialContainer::SetTutorialDoneInLocation(Location::Campaign2);
    PublisherService::NotifyListener(SubjectType::CampaignWin, 1, QuestLocation::All);
    ModeService::SetStagePlayingAfterWinning(currentStage);
    const int clearTime = ModeService::ClearTime(currentStage);
    const std::vector<Reward> spoils = Pay(ModeService::GetMapBonusReward(currentStage),
                                           clearTime == 1 ? RewardShowType::first_clear : RewardShowType::none);
    Pay(ModeService::GetWaveBonusReward(currentStage, currentWave), RewardShowType::bonus);

    const std::string key = fmt::format("bonus_reward_win_{}", clearTime);
    bonusText->SetText(Localization::Get("common", Localization::Has("common", key) ? key : "rewards"))
        .Show(!spoils.empty());
    ShowRewards(spoils);
    SoundManager::Play(SoundUI::sfx_ui_claim);
}

void ScreenLose::OnAttach() {
    auto& window = BuildWindow("defeat", Theme::Tone::Violet, "skull");
    bonusText->SetText(Localization::Get("common", "rewards"));
    Theme::Text(window, Localization::Get("battle", "defeat_des", currentWave + 1));

    const Resource require = ModeService::GetRequireCost();
    // The tutorial's battle is played once, on its own map: a replay would start the first stage without it.
    AddButtons(window, Theme::Tone::Blue)
        .AddChild<PriceButton>("replay_btn", Localization::Get("battle", "replay"))
        .SetPrice(require.number > 0 ? std::optional(require) : std::nullopt)
        .OnClick([require] { ModeService::Replay(require); })
        .Show(!TutorialCampaignManager::Instance());
    AddMoneyBar(*this, static_cast<MoneyType>(require.id))
        .At(Anchor::TopRight, {-Theme::Gap::Large, Theme::Gap::Medium});
}

void ScreenLose::Initialize() {
    ModalCommon::Initialize();
    ModeService::SetStagePlayingAfterLost(currentStage);
    Pay(ModeService::GetWaveBonusReward(currentStage, currentWave), RewardShowType::bonus);
    ShowRewards(Pay(ModeService::GetWaveLoseBonusReward(currentStage, currentWave), RewardShowType::none));
}

void ScreenLose::Retry() {
    Run(LeaveFor(Scene::ActiveName()));
}

} // namespace duskhold
