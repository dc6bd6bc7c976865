/*
 * Builds and runs two modal windows, a wheel that is spun for rewards and a list of rewards for
 * time played. A press on a spin button asks LuckyWheelService for a spin; once it is granted the
 * window locks itself and emits PreSpin or PreSpin10, and the wheel component on the face answers
 * by turning to the slot that the service holds. When the face rests it emits SpinSuccess or
 * Spin10Success, on which the window marks the slot, has the service finish the spin and unlocks.
 * The result lives in the service, so a spin must be started there before the event goes out. The
 * second window builds its rows once and then redraws them from the service every second.
 */
#include "meta/online_reward/views/wheel_screens.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/time/player_time.h"
#include "engine/scene/time.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/shop/shop_service.h"
#include "ui/economy/icon_view.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/rewards_view.h"
#include "ui/widgets/notification.h"

namespace duskhold {

using namespace engine;

namespace {

// The stand, the rays and the ring of rewards are all measured from this, so they follow when it
// changes.
constexpr float FaceSize = 460;
/// Of the face's half, where the rewards sit.
constexpr float SlotRadius = 0.64f;
constexpr int TickSounds = 6;

constexpr Localization::Table WheelText{"lucky_wheel"};

} // namespace

float Wheel::AnimationCurve(float t) {
    // Smoothstep of an ease-out: still at both ends, fastest early, and a long slowing towards the slot.
    const float clamped = std::clamp(t, 0.f, 1.f);
    // The clamp above matters on the last frame, when the timer may have passed timeDefault: at t
    // = 1.2 this would give 0.96 and the face would step back from its slot.
    const float u = 1 - (1 - clamped) * (1 - clamped);
    // At half the time u is 0.75 and the result about 0.84, so five sixths of the way is done and
    // the rest is the slow run to the slot.
    return u * u * (3 - 2 * u);
}

// Whole turns first, then the steps to the slot: with 8 slots, target 3 rests at 45 * 3 + 6 * 360
// = 2295 degrees. The division is in whole degrees, as it is in ScreenWheel::OnAttach where the
// icons are laid out; the two must stay alike or the pointer misses the icon. No slots gives the
// six turns alone.
float Wheel::RestingAngle(int target, int slots) {
    const int angleItem = slots > 0 ? 360 / slots : 0;
    return static_cast<float>(angleItem * target + roundDefault * 360);
}

void Wheel::OnEnable() {
    AppBus().Listen(ScreenWheel::PreSpin, this, &Wheel::OnPreSpin);
    AppBus().Listen(ScreenWheel::PreSpin10, this, &Wheel::OnPreSpin10);
}

// Stops new spins from being heard. A turn already running does not depend on these two listeners.
void Wheel::OnDisable() {
    AppBus().Stop(ScreenWheel::PreSpin, this, &Wheel::OnPreSpin);
    AppBus().Stop(ScreenWheel::PreSpin10, this, &Wheel::OnPreSpin10);
}

// Takes the target from the spin the service has under way, so nothing turns without one, and an
// event that comes during a turn is ignored. Ten spins make a single turn, to the first of their
// slots, so the list of slots must not be empty.
void Wheel::Start(bool ten) {
    const LuckyWheelService::Spin* spin = LuckyWheelService::SpinUnderWay();
    if (isSpinning || !spin)
        return;
    isSpinning = true;
    // Turn sets absolute angles counted from 0, so what the last spin left must be cleared first.
    Owner().SetLocalRotation(0);
    // On the application's runner, so that it turns on while the window is hidden beneath another.
    RunInApp(Turn(Ref(this), spin->slots.front(), ten));
}

// Static and given a Ref, because the routine belongs to the application and may outlive the
// wheel. After each wait the Ref is tested before it is used; if the wheel has gone, no event is
// emitted and ScreenWheel::OnDestroy sees to the spin.
Task<> Wheel::Turn(Ref<Wheel> wheel, int target, bool ten) {
    const int slots = wheel->slotCount;
    const float angleItem = slots > 0 ? static_cast<float>(360 / slots) : 0;
    const float maxAngle = RestingAngle(target, slots);
    float timer = 0;
    float angleCheckSound = 0;
    float lastAngle = 0;
    int soundCount = 0;
    while (timer < timeDefault) {
        co_await WaitFrames(1);
        if (!wheel)
            co_return;
        timer += Time::Delta(TimeBase::Real);
        const float currentAngle = maxAngle * AnimationCurve(timer / timeDefault);
        if (!ten) {
            // Sums the angle covered since the last tick. The sum goes back to 0 rather than
            // keeping the excess, so a frame plays one tick at most: with slots of 45 degrees and
            // 20 degrees a frame, it ticks on the third frame, at 60.
            angleCheckSound += std::abs(currentAngle) - std::abs(lastAngle);
            if (angleItem > 0 && angleCheckSound >= angleItem) {
                angleCheckSound = 0;
                // Runs 1, 2 and so on to 6, then 1 again, to match the numbers in the sound names.
                soundCount = soundCount % TickSounds + 1;
                SoundManager::Play(fmt::format("wheel_tick_{}", soundCount));
            }
            lastAngle = currentAngle;
        }
        wheel->Owner().SetLocalRotation(currentAngle);
    }
    wheel->Owner().SetLocalRotation(maxAngle);
    // Cleared before the event goes out, so that a listener that begins another spin at once is
    // not turned away by Start.
    wheel->isSpinning = false;
    if (ten) {
        AppBus().Emit(Wheel::Spin10Success, target);
        SoundManager::Play(SoundUI::wheel_reward);
    } else {
        AppBus().Emit(Wheel::SpinSuccess, target);
    }
}

void ScreenWheel::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "luckywheel"), Theme::WindowWidth::Large);
    Widget& body = Theme::Row(window, Theme::Gap::Large);

    Widget& stand = body.AddChild("wheel_stand").Size(FaceSize + 40, FaceSize + 60);
    wheelLight = Theme::Rays(stand, FaceSize + 40).At(Anchor::Centre, {0, 14}).Hidden();
    Image& faceImage = stand.AddChild<Image>("wheel_face", "Graphics/LuckyWheel/wheel_face")
                           .Size(FaceSize)
                           .At(Anchor::Centre, {0, 14});
    face = faceImage.Owner();
    // Without a config the list is empty: the window still opens, with no icons and a wheel of no
    // slots.
    const auto& slots = LuckyWheelService::GetLuckyWheelConfigs()
                            ? LuckyWheelService::GetLuckyWheelConfigs()->luckyWheelConfigs
                            : std::vector<LuckyWheelSubConfig>{};
    const int count = static_cast<int>(slots.size());
    const int angleItem = count > 0 ? 360 / count : 0;
    for (int slot = 0; slot < count; ++slot) {
        // Slot i lies i steps against the turn, so that turning by i steps brings it under the pointer.
        const double angle = -static_cast<double>(angleItem * slot) * std::numbers::pi / 180;
        const float radius = FaceSize / 2 * SlotRadius;
        // Up is negative y, so slot 0 lies at (0, -147.2), straight under the pointer. With 8
        // slots, slot 2 has an angle of -90 degrees and lies at the left, a quarter turn before
        // the pointer.
        const Vec2 at{static_cast<float>(radius * std::sin(angle)), static_cast<float>(-radius * std::cos(angle))};
        auto& icon = faceImage.AddChild<IconView>(fmt::format("slot_{}", slot), 84.f).At(Anchor::Centre, at);
        // Tilted back by its own step, so that the icon stands upright once the face has turned it
        // to the top.
        icon.Owner().SetLocalRotation(static_cast<float>(angleItem * slot) * -1);
        // The index in this list is the slot number, on which OnStopped and Refresh rely.
        iconViews.push_back(icon);
    }
    // Sits on the face itself, whose rotation carries the icons, its children, along. The slot
    // count is fixed from here on.
    wheel = face->Add<Wheel>(count);
    stand.AddChild<Image>("wheel_hub", "Graphics/LuckyWheel/wheel_hub").Size(96).At(Anchor::Centre, {0, 14});
    stand.AddChild<Image>("wheel_pointer", "Graphics/LuckyWheel/wheel_pointer").Size(64, 80).At(Anchor::Top);

    Widget& side = Theme::Column(body, Theme::Gap::Medium).Width(360);
    Theme::Text(side, WheelText("description"));
    side.AddChild<MoneyBarRequireView>("chips", true).SetData(LuckyWheelService::SpinPrice());
    spinBtn = side.AddChild<PriceButton>("spin_btn", WheelText("spin"), Theme::Tone::Gold);
    spinBtn->SetPrice(LuckyWheelService::SpinPrice());
    spinBtn->Large().OnClick([this] { OnSpinNormal(); });
    spin10Btn = side.AddChild<PriceButton>("spin10_btn", WheelText("spin10"), Theme::Tone::Violet);
    spin10Btn->SetPrice(LuckyWheelService::Spin10Price());
    spin10Btn->OnClick([this] { OnSpin10Normal(); });
    freeBtn = Theme::Button(side, "free_spin_btn", WheelText("free_spin"), Theme::Tone::Green)
                  .SetIcon(Theme::Glyph("video"))
                  .OnClick([this] { OnSpinFree(); });
    Theme::Button(side, "play_reward_btn", WheelText("play_reward"), Theme::Tone::Blue)
        .SetIcon(Theme::Glyph("clock"))
        .OnClick([] { UILoader::ShowModal(ModalKey::PlayReward); })
        .With<NotificationView>(NotificationType::LuckyWheelAndPlayReward,
                                std::vector<AnyEvent>{LuckyWheelService::PlayRewardAdsSuccess});
    // Over the whole window while the wheel turns, so that nothing else is pressed.
    prevent = AddChild<Widget>("prevent").Cover().BlockPresses().Hidden();
}

void ScreenWheel::OnEnable() {
    AppBus().Listen(Wheel::SpinSuccess, this, &ScreenWheel::OnStopped);
    AppBus().Listen(Wheel::Spin10Success, this, &ScreenWheel::OnStopped);
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &ScreenWheel::Refresh);
    // Only the button tones are redone when money changes; a full Refresh would wipe the claim
    // label that OnStopped has just set.
    AppBus().Listen(MoneyService::UpdateResource, this, &ScreenWheel::ShowPrices);
    // The window may be enabled while a spin is still under way, so the lock is taken from the
    // service and not assumed open.
    Lock(LuckyWheelService::IsSpinning());
    Refresh();
}

void ScreenWheel::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenWheel::OnDestroy() {
    // A spin that was paid for is granted even if the wheel never stops.
    LuckyWheelService::FinishSpin({}, false);
}

// While a spin is under way the window stays and says why, so the player sees the wheel stop.
Task<> ScreenWheel::OnPressPop() {
    if (LuckyWheelService::IsSpinning()) {
        UILoader::ShowNotification(WheelText("spinning"));
        co_return;
    }
    co_await Close();
}

// The order counts: StartSpin must have succeeded before PreSpin goes out, since the wheel reads
// the spin from the service. Refresh in between takes the claim label of the last spin off its
// icon.
void ScreenWheel::OnSpinNormal() {
    if (!LuckyWheelService::StartSpin())
        return;
    Lock(true);
    Refresh();
    AppBus().Emit(ScreenWheel::PreSpin);
}

void ScreenWheel::OnSpin10Normal() {
    if (!LuckyWheelService::StartSpin10())
        return;
    Lock(true);
    Refresh();
    AppBus().Emit(ScreenWheel::PreSpin10);
}

void ScreenWheel::OnSpinFree() {
    LuckyWheelService::StartFreeSpin([self = Ref(this)](const LuckyWheelService::Spin&) {
        // The window may have gone while the video ran: the spin is then paid without turning.
        if (!self) {
            // With no wheel left, no SpinSuccess will come to finish this spin, so it is finished
            // here.
            LuckyWheelService::FinishSpin({}, true);
            return;
        }
        self->Lock(true);
        self->Refresh();
        AppBus().Emit(ScreenWheel::PreSpin);
    });
}

// Serves a single spin and ten alike. The slot is tested against the icons there are, but the spin
// is finished and the window unlocked whatever the target.
void ScreenWheel::OnStopped(int target) {
    if (target >= 0 && target < std::ssize(iconViews))
        iconViews[target]->SetClaimLabel(true);
    LuckyWheelService::FinishSpin(this, true);
    Lock(false);
}

void ScreenWheel::Lock(bool locked) {
    wheelLight->Show(locked);
    prevent->Show(locked);
}

void ScreenWheel::ShowPrices() {
    // Grey while a press would be refused; it then says why.
    spinBtn->SetTone(LuckyWheelService::CanSpin() ? Theme::Tone::Gold : Theme::Tone::Grey);
    spin10Btn->SetTone(LuckyWheelService::CanSpin10() ? Theme::Tone::Violet : Theme::Tone::Grey);
}

void ScreenWheel::Refresh() {
    freeBtn->Show(LuckyWheelService::IsFreeSpin());
    ShowPrices();
    const LuckyWheelConfig* config = LuckyWheelService::GetLuckyWheelConfigs();
    if (!config)
        return;
    // Goes by the icons built in OnAttach, so the config must still have at least that many slots.
    for (int slot = 0; slot < std::ssize(iconViews); ++slot) {
        iconViews[slot]->SetClaimLabel(false);
        iconViews[slot]->SetData(config->luckyWheelConfigs[slot].GetReward().GetResource(), false);
    }
}

void ScreenPlayReward::OnAttach() {
    auto& window = Theme::Window(*this, WheelText("play_reward"), Theme::WindowWidth::Medium);
    minutesTxt = Theme::Caption(window);
    auto& list = Theme::ScrollList(window).Gap(Theme::Gap::Small).Padding(Theme::Gap::Medium).Height(420);
    // The order is read just this once, so rows do not jump about when one is claimed; RefreshData
    // finds each row's config by id, not by place.
    for (const RowBaseRewardConfig& config : LuckyWheelService::DisplayOrder()) {
        Row row{config.id};
        row.card = Theme::Card(list);
        row.card->FillX();
        Widget& left = Theme::Column(*row.card, Theme::Gap::Small).Width(170);
        Theme::Heading(left, Localization::Get("common", "minute_count", config.mileStone));
        row.progress = Theme::ProgressBar(left, Theme::Tone::Green).FillX();
        row.progressTxt = Theme::Value(*row.progress);
        auto& rewards = row.card->AddChild<RewardsView>("rewards", 72.f);
        rewards.InitOrUpdateView(config.rewards);
        // The face keeps the table's amounts; the tag beside them says what owning the play-reward pack multiplies
        // them by, in the row's flow so that it covers none of them however many there are.
        row.x2Tag = Theme::Tag(*row.card, "×2", Theme::Tone::Gold);
        Theme::Spacer(*row.card);
        Widget& actions = row.card->AddChild("actions").Width(170);
        // Copied out of the loop, since the button handlers run long after config has gone out of
        // scope.
        const int id = config.id;
        auto claim = [this, id] {
            // The answer may come after the window has closed, hence the Ref and the test before
            // the refresh.
            LuckyWheelService::ClaimRow(id, this, [self = Ref(this)] {
                if (self)
                    self->RefreshData();
            });
        };
        row.claimBtn = Theme::Button(actions, fmt::format("claim_{}", id), Localization::Get("common", "collect"),
                                     Theme::Tone::Gold)
                           .Small()
                           .OnClick(claim);
        row.adsBtn =
            Theme::Button(actions, fmt::format("ads_{}", id), Localization::Get("common", "free"), Theme::Tone::Violet)
                .SetIcon(Theme::Glyph("video"))
                .Small()
                .OnClick(claim);
        auto& locked =
            Theme::Button(actions, fmt::format("locked_{}", id), WheelText("not_yet"), Theme::Tone::Grey)
                .Small()
                .OnClick([] { UILoader::ShowNotification(Localization::Get("common", "not_enough_condition")); });
        // A row for a video says so before it is reached.
        if (config.packData.purchaseType == PurchaseType::Ads)
            locked.SetIcon(Theme::Glyph("video"));
        row.hideClaim = locked;
        row.claimed = Theme::Icon(actions, Theme::Glyph("check"), Theme::IconSize::Medium);
        // Pushed last because the list takes a copy: a reference set on row after this would not
        // reach it.
        rows.push_back(row);
    }
    Widget& buttons = Theme::Row(window, Theme::Gap::Medium);
    claimAllBtn = Theme::Button(buttons, "claim_all_btn", Localization::Get("common", "collect_all"), Theme::Tone::Gold)
                      .Large()
                      .OnClick([this] {
                          LuckyWheelService::ClaimAll(this);
                          RefreshData();
                      });
    // Offered only while the shop has its pack.
    if (LuckyWheelService::GetPack(1)) {
        // Stays null when there is no pack, which RefreshData tests for.
        instantClaimBtn =
            Theme::Button(buttons, "instant_claim_btn", Localization::Get("shop", "instant_claim"), Theme::Tone::Violet)
                .SetIcon(Theme::Glyph("hourglass"))
                .Large()
                .OnClick([this] {
                    LuckyWheelService::InstantClaim(this);
                    RefreshData();
                });
    }
}

void ScreenPlayReward::OnEnable() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &ScreenPlayReward::RefreshData);
    AppBus().Listen(ShopService::PurchasedIapSuccess, this, &ScreenPlayReward::RefreshData);
    RefreshData();
    // The window goes in as a parameter, not a capture: the lambda is a temporary and its captures
    // would be gone when the routine wakes from its first wait.
    Run([](Ref<ScreenPlayReward> self) -> Task<> {
        while (self) {
            co_await WaitRealSeconds(1);
            if (self)
                self->RefreshData();
        }
    }(Ref(this)));
}

void ScreenPlayReward::OnDisable() {
    AppBus().StopAll(this);
    // Ends the one-second loop, which OnEnable starts afresh.
    StopRoutines();
}

void ScreenPlayReward::RefreshData() {
    const std::int64_t minutes = LuckyWheelService::GetCurrencyPlayRewardProgressPoint();
    minutesTxt->SetText(Localization::Get("lucky_wheel", "minutes_today", minutes));
    claimAllBtn->SetTone(LuckyWheelService::CanClaimAll() ? Theme::Tone::Gold : Theme::Tone::Grey);
    if (instantClaimBtn)
        instantClaimBtn->SetTone(LuckyWheelService::CheckCanClaim() ? Theme::Tone::Violet : Theme::Tone::Grey);
    const float owned = MoneyService::Balance(MoneyType::XPlayReward);
    for (const Row& row : rows) {
        const RowBaseRewardConfig* config = nullptr;
        for (const PlayRewardConfig& entry : LuckyWheelService::GetPlayRewardConfig())
            if (entry.config.id == row.id)
                config = &entry.config;
        // A row whose config is no longer in the table keeps its last look.
        if (!config)
            continue;
        const bool isClaimed = !LuckyWheelService::HasClaimsLeft(*config);
        const float progress = LuckyWheelService::RowProgress(*config);
        // The bar stops at full while the text beside it goes on counting, so 45 minutes towards
        // 30 reads 45/30.
        row.progress->SetValue(std::min(progress, 1.f));
        row.progressTxt->SetText(fmt::format("{}/{}", minutes, config->mileStone));
        const bool reached = progress >= 1;
        const bool ads = config->packData.purchaseType == PurchaseType::Ads;
        // Just one of these four shows at a time: a claimed row has the check, an unreached one
        // the grey button, and a reached one either collect or the video button.
        row.claimBtn->Show(!isClaimed && reached && !ads);
        row.adsBtn->Show(!isClaimed && reached && ads);
        row.hideClaim->Show(!isClaimed && !reached);
        row.claimed->Show(isClaimed);
        row.x2Tag->Show(owned > 0);
        // Replaces the ×2 the tag was built with by the multiplier that holds now.
        if (owned > 0)
            row.x2Tag->Owner().GetInChildren<Label>()->SetText(
                fmt::format("×{}", LuckyWheelService::ClaimMultiplier()));
        Theme::SetCardKind(*row.card, isClaimed ? Theme::CardKind::Grey
                                      : reached ? Theme::CardKind::Gold
                                                : Theme::CardKind::Plain);
    }
}

void RegisterWheelScreens() {
    UILoader::Register<ScreenWheel>(ModalKey::Wheel);
    UILoader::Register<ScreenPlayReward>(ModalKey::PlayReward);
}

} // namespace duskhold
