#include "battle/flow/views/result_screens.h"

#include "battle/flow/battle_dressing.h"
#include "core/economy/rewards_service.h"
#include "core/scenes/scene_constant.h"
#include "core/sound/sound_manager.h"
#include "core/util/ids.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/result_service.h"
#include "meta/campaign/stage_id.h"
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
    Tweens::Scale(object, 1, RealSeconds(0.35f)).SetDelay(delay).SetEase(Ease::OutBack);
}

} // namespace

ScreenBattleResult::ScreenBattleResult()
    : currentStage(ModeService::CurrentStage()), currentWave(ModeService::CurrentWave()),
      nights(ModeService::GetMaxWave()) {}

Theme::WindowFrame& ScreenBattleResult::BuildWindow(std::string_view titleKey, Theme::Tone ribbon,
                                                    std::string_view emblem, int wavesHeld, bool fellOn) {
    auto& window = Theme::Window(*this, Localization::Get("battle", titleKey), Theme::WindowWidth::Medium,
                                 {.ribbon = ribbon, .closeButton = false});
    container = window.Gap(Theme::Gap::Medium);
    frame = window;
    Widget& head = window.AddChild("emblem").Size(Theme::IconSize::Huge);
    emblemAnchor = head.AddChild("behind").Cover();
    PopIn(Theme::Icon(head, Theme::Glyph(emblem), Theme::IconSize::Huge).Owner(), 0.55f);

    const int origin = WorldMapService::StageDifficultyOriginId(currentStage);
    Widget& names = Theme::Row(window, Theme::Gap::Large);
    std::string stage = ModeService::GetStageBattleResult(U::GetStageId(origin));
    if (const BattleDressing& dressing = BattleDressings::Current(); dressing.HasBanner()) {
        // Fought elsewhere than the campaign: under its crest, where and which stage.
        Widget& place = Theme::Row(names, Theme::Gap::Small);
        place.Owner().SetName("battle_banner");
        Theme::Icon(place, dressing.emblem, Theme::IconSize::Medium);
        Theme::Heading(place, fmt::format("{} · {}", dressing.place, stage));
    } else {
        if (std::string map = ModeService::GetMapBattleResult(U::GetMap(origin)); !map.empty())
            Theme::Heading(names, std::move(map));
        Theme::Heading(names, std::move(stage));
    }

    // The result at a glance: a moon for each night held, a skull where the castle fell, and grey for the rest.
    Widget& held = Theme::Row(window, Theme::Gap::Small);
    held.Owner().SetName("nights_held");
    for (int night = 0; night < nights; ++night) {
        const bool fell = fellOn && night == wavesHeld;
        Image& pip = Theme::Icon(held, Theme::Glyph(fell ? "skull" : "moon"), Theme::IconSize::Small);
        pip.SetGrey(night > wavesHeld || (night == wavesHeld && !fell));
        PopIn(pip.Owner(), 0.4f + 0.05f * static_cast<float>(night));
    }

    rewardsWell = Theme::Well(window).AsRow(Theme::Gap::Large).Align(Anchor::Top);
    return window;
}

Widget& ScreenBattleResult::AddButtons(Theme::Parent window, std::string_view replayKey) {
    Widget& buttons = Theme::Row(window);
    const std::string& elsewhere = BattleDressings::Current().homeCaption;
    Theme::Button(buttons, "home_btn", elsewhere.empty() ? Localization::Get("battle", "home") : elsewhere,
                  Theme::Tone::Blue)
        .SetIcon(Theme::Glyph("home"))
        .OnClick([this] { Run(OnPressPop()); });
    adsBtn = Theme::Button(buttons, "ads_btn", Localization::Get("battle", "double_rewards"), Theme::Tone::Gold)
                 .SetIcon(Theme::Glyph("video"))
                 .OnClick([this] { OnClickAds(); });
    const Resource require = ModeService::GetRequireCost();
    // The tutorial's battle is played once, on its own map: a replay would start the first stage without it. A
    // play-test of the map editor leaves only back to the editor, which its home button does.
    auto& replay = buttons.AddChild<PriceButton>("replay_btn", Localization::Get("battle", replayKey));
    replay.SetPrice(require.number > 0 ? std::optional(require) : std::nullopt)
        .OnClick([require] { ModeService::Replay(require); })
        .Show(!TutorialCampaignManager::Instance() && engine::Scene::ActiveName() != SceneConstant::PlayEditor);
    replayBtn = replay;
    AddMoneyBar(*this, static_cast<MoneyType>(require.id))
        .At(Anchor::TopRight, {-Theme::Gap::Large, Theme::Gap::Medium});
    return buttons;
}

void ScreenBattleResult::AddPaid(const std::vector<Reward>& granted, std::string heading) {
    if (!granted.empty()) {
        // Side by side, the groups share the well's width by their number of rewards, and a long one wraps within its
        // share.
        Widget& group = Theme::Column(*rewardsWell, Theme::Gap::Small).FillX(static_cast<float>(granted.size()));
        group.Owner().SetName("reward_group");
        Theme::Text(group, std::move(heading)).Wrap();
        group.AddChild<RewardsView>("rewards", cellSize).InitOrUpdateView(granted);
    }
}

void ScreenBattleResult::SizeCellsFor(std::size_t rewards) {
    // In one row across the wide window: up to eight at full size, ten a little smaller, and more smaller still.
    cellSize = rewards <= 8 ? Theme::IconSize::Cell : rewards <= 10 ? Theme::IconSize::Large : 68;
}

void ScreenBattleResult::ShowRewards() {
    adsBtn->Show(!ResultService::VideoOffer().empty());
    const std::size_t groups = rewardsWell->Owner().Children().size();
    rewardsWell->Show(groups > 0);
    // Two groups side by side would wrap into rows that push the window off the screen's top.
    if (groups > 1)
        frame->Width(Theme::WindowWidth::Large);
    float delay = 0.7f;
    for (const Ref<RewardsView>& view : rewardsWell->Owner().GetAllInChildren<RewardsView>())
        for (const auto& cell : view->iconViews.All())
            PopIn(cell->Owner(), delay += 0.08f);
}

void ScreenBattleResult::OnClickAds() {
    ResultService::DoubleByVideo([screen = Ref(this)](const std::vector<Reward>& paid) {
        if (screen)
            screen->ShowPaidAgain(paid);
    });
}

void ScreenBattleResult::ShowPaidAgain(std::vector<Reward> rewards) {
    adsBtn->Hide();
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
    AddButtons(BuildWindow("victory", Theme::Tone::Red, "trophy", nights, false), "next");
    Theme::Rays(*emblemAnchor, Theme::IconSize::Huge * 1.7f);
}

void ScreenVictory::Initialize() {
    ModalCommon::Initialize();
    const ResultService::Settlement paid = ResultService::SettleVictory(currentStage, currentWave);
    // After the last stage there is no next one to lead to.
    if (ModeService::CurrentStage() == currentStage)
        replayBtn->Hide();
    const std::string key = fmt::format("bonus_reward_win_{}", paid.clearTime);
    SizeCellsFor(paid.stage.size() + paid.waves.size());
    AddPaid(paid.stage, Localization::Get("common", Localization::Has("common", key) ? key : "rewards"));
    AddPaid(paid.waves, Localization::Get("battle", "wave_rewards"));
    ShowRewards();
    SoundManager::Play(SoundUI::sfx_ui_claim);
}

void ScreenLose::OnAttach() {
    auto& window = BuildWindow("defeat", Theme::Tone::Violet, "skull", currentWave, true);
    Theme::Text(window, Localization::Get("battle", "defeat_des", currentWave + 1));
    AddButtons(window, "replay");
}

void ScreenLose::Initialize() {
    ModalCommon::Initialize();
    const ResultService::Settlement paid = ResultService::SettleDefeat(currentStage, currentWave);
    SizeCellsFor(paid.stage.size() + paid.waves.size());
    AddPaid(paid.waves, Localization::Get("battle", "wave_rewards"));
    AddPaid(paid.stage, Localization::Get("common", "rewards"));
    ShowRewards();
}

void ScreenLose::Retry() {
    Run(LeaveFor(Scene::ActiveName()));
}

} // namespace duskhold
