/*
 * Four small widgets build their controls in OnAttach and then keep them current from different
 * sources. The silver, the wave and the night's gain follow events on the battle bus and read
 * their figures back from the services, so the events serve only as signals. The speed control
 * hears no event: its own buttons write the setting and redraw from it.
 */
#include "battle/flow/hud/top_bar.h"

#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/player/setting_service.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "meta/campaign/mode_service.h"
#include "ui/theme/theme.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

constexpr int SlowestSpeed = 1;
constexpr int FastestSpeed = 3;

/// A pill with an icon over its left end. Answers its text.
Label& AddCounter(WidgetCore& parent, Ref<Image>& icon, std::string_view iconPath, float width) {
    // The icon ends 56 from the left and the text starts at 20 + 44 = 64, so the two do not
    // overlap.
    Label& text = Theme::Value(Theme::Pill(parent).MinSize(width, 46).Padding({44, 2, 20, 2}).Margin({20, 5, 0, 5}));
    icon = Theme::Icon(parent, iconPath, 56).At(Anchor::Left);
    return text.SetFontSize(28);
}

} // namespace

void CoinInGamePlay::OnAttach() {
    coinTxt = AddCounter(*this, iconCoin, SilverIcon, 130);
}

void CoinInGamePlay::OnEnable() {
    BattleBus().Listen(EconomyInGameService::OnUpdateCoin, this, &CoinInGamePlay::UpdateCoin);
    // Changes made while the widget was disabled went unheard, so the text is brought up to date
    // here.
    UpdateCoin();
}

void CoinInGamePlay::OnDisable() {
    BattleBus().StopAll(this);
}

void CoinInGamePlay::UpdateCoin() {
    // Silver may be fractional; rounding down, 12.9 shows as 12, never more than is held.
    coinTxt->SetText(U::FormatNumber(std::floor(EconomyInGameService::GetCoin())));
    // A second payment within the pulse would leave two tweens fighting over one scale. The new
    // sequence ends at 1 wherever the old one stopped.
    pulse.Kill();
    Object& icon = iconCoin->Owner();
    pulse = Tweens::Sequence(this,
                             {Tweens::Scale(icon, 1.3f, GameSeconds(0.1f)), Tweens::Scale(icon, 1, GameSeconds(0.1f))});
}

void WaveSilverGainText::OnAttach() {
    // It pops up over the map, so it has a backing of its own.
    pill = Theme::Pill(*this).Padding({14, 0}).Margin({0, 5}).MinSize(0, 46).Hidden();
    text = Theme::Title(*pill).SetColor(Theme::Colors::Good);
}

void WaveSilverGainText::OnCreate() {
    BattleBus().Listen(Battle::StartDay, this, [this] {
        // The first day has no night before it, so it only clears the flag.
        if (!std::exchange(isFirstDay, false))
            Run(UpdateText());
    });
    BattleBus().Listen(Battle::StartNight, this, [this] { pill->Hide(); });
}

Task<> WaveSilverGainText::UpdateText() {
    // The buildings pay in the first frames of the day.
    co_await WaitFrames(7);
    text->SetText(fmt::format("+{}", FloorToInt(EconomyInGameService::CoinPerWaveGain())));
    pill->Show();
    pill->Owner().SetLocalScale(0);
    Tweens::Scale(pill->Owner(), 1, RealSeconds(0.3f)).SetEase(Ease::OutBack);
    co_await WaitRealSeconds(3);
    pill->Hide();
}

void WaveText::OnAttach() {
    text = AddCounter(*this, sky, Theme::Glyph("sun"), 200);
}

void WaveText::OnCreate() {
    BattleBus().Listen(Battle::StartDay, this, &WaveText::UpdateText);
    BattleBus().Listen(Battle::StartNight, this, [this] { sky->SetPicture(Theme::Glyph("moon")); });
    UpdateText();
}

void WaveText::UpdateText() {
    const int last = ModeService::MaximumWave();
    // The wave counter is one behind what is shown: 1 of 5 reads "2/5". After the last wave the
    // text stays at "5/5".
    const int wave = std::min(ModeService::CurrentWave() + 1, last);
    text->SetText(fmt::format("{} {}/{}", Localization::Get("common", "wave"), wave, last));
    sky->SetPicture(Theme::Glyph("sun"));
}

void SpeedGamePlayNewController::OnAttach() {
    speedTxt = Theme::Value(Theme::Pill(*this).Size(92, 46).Margin({58, 5}));
    leftBtn = Theme::RoundButton(*this, "button_slower", Theme::Glyph("minus"), Theme::Tone::Blue, 56).At(Anchor::Left);
    leftBtn->OnClick([this] { Step(-1); });
    rightBtn = Theme::RoundButton(*this, "button_faster", Theme::Glyph("fast_forward"), Theme::Tone::Blue, 56);
    rightBtn->OnClick([this] { Step(1); }).At(Anchor::Right);
}

void SpeedGamePlayNewController::Step(int by) {
    // The clamp keeps the saved step within 1 to 3, whatever `by` asks.
    SettingService::SetSpeed(std::clamp(SettingService::GetSpeed() + by, SlowestSpeed, FastestSpeed));
    UpdateView();
}

// Applies the saved speed as well as showing it, which is why OnCreate calls it. The buttons go by
// the step, the time scale and the text by the real speed, and a button hides at its end of the
// range.
void SpeedGamePlayNewController::UpdateView() {
    Time::SetScale(SettingService::GetRealSpeed());
    leftBtn->Show(SettingService::GetSpeed() > SlowestSpeed);
    rightBtn->Show(SettingService::GetSpeed() < FastestSpeed);
    speedTxt->SetText("×" + ToText(SettingService::GetRealSpeed()));
}

} // namespace duskhold
