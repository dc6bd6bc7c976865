#include "battle/flow/hud/battle_screen.h"

#include "battle/core/battle_manager.h"
#include "battle/flow/battle_dressing.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/hud/hold_container.h"
#include "battle/flow/hud/indicators.h"
#include "battle/flow/hud/toggles.h"
#include "battle/flow/hud/top_bar.h"
#include "battle/flow/hud/variable_joystick.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "battle/story/hud/story_tooltip.h"
#include "core/events/events.h"
#include "engine/ui/canvas.h"
#include "meta/campaign/mode_service.h"
#include "meta/cheat/cheat_service.h"
#include "ui/theme/theme.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr Vec2 Inset{16, 12};

void Pause() {
    if (!UILoader::IsInTransition() && UILoader::Modals()->Count() == 0)
        RunInApp(BackKeyManager::AskToGoHome());
}

/// Frames go on while the window is in the background, and a night must not be lost there.
class PauseWhenAway final : public Component {
    void OnApplicationPause(bool paused) override {
        if (paused && IsRunning() && BattleManager::IsNight())
            Pause();
    }
};

Widget& AddSilver(Canvas& canvas) {
    Widget& corner = canvas.AddChild("silver").AsRow(Theme::Gap::Medium).At(Anchor::TopLeft, Inset).IgnorePresses();
    corner.AddChild<CoinInGamePlay>("coin");
    corner.AddChild<WaveSilverGainText>("wave_silver_gain");
    return corner;
}

Widget& AddTitles(Canvas& canvas) {
    Widget& titles = canvas.AddChild("titles").AsColumn().At(Anchor::Top, {0, Inset.y}).IgnorePresses();
    titles.AddChild<WaveText>("wave");
    // The stage's name has a backing of its own, since it stands over the world.
    Image& backing = Theme::Pill(titles).Padding({16, 1}).Margin({0, 2, 0, 0}).Named("map_stage");
    const std::string stage = ModeService::GetFullLocalize(ModeService::CurrentStage());
    const BattleDressing& dressing = BattleDressings::Current();
    if (!dressing.HasBanner()) {
        Theme::Caption(backing, stage).SetFontSize(20).Named("map_stage_text");
        return titles;
    }
    // Fought elsewhere than the campaign: its crest, where it is and the stage, no wider than the wave above.
    backing.Padding({6, 2, 18, 2}).Named("battle_banner");
    Theme::Icon(backing, dressing.emblem, Theme::IconSize::Small);
    Widget& words = Theme::Column(backing, 0);
    Theme::Caption(words, dressing.place).SetFontSize(18).Named("battle_place");
    Theme::Caption(words, stage).SetFontSize(20).Named("map_stage_text");
    return titles;
}

Widget& AddGameControls(Canvas& canvas) {
    Widget& corner = canvas.AddChild("game_controls").AsRow(10).At(Anchor::TopRight, {-Inset.x, Inset.y - 4});
    corner.AddChild<SpeedGamePlayNewController>("speed");
    corner.AddChild<ButtonShowStoryTooltip>("stories");
    Theme::RoundButton(corner, "button_sources", Theme::Glyph("book")).OnClick([] {
        UILoader::ShowModal(ModalKey::ScreenAllSourceOwn);
    });
    Theme::RoundButton(corner, "button_pause", Theme::Glyph("pause")).OnClick(Pause).With<PauseWhenAway>();
    BattleBus().Listen(Battle::StopFight, &corner, [&corner] { corner.Hide(); });
    return corner;
}

/// The switch of the plots' prices stands under the silver that pays them, as the top row has no room left for it
/// beside the wave in every language.
Widget& AddPriceSwitch(Canvas& canvas) {
    constexpr float SilverHeight = 56;
    // The corner is shown and hidden with the others; the switch itself only once the prices can be switched off.
    Widget& corner =
        canvas.AddChild("prices").At(Anchor::TopLeft, {Inset.x, Inset.y + SilverHeight + Theme::Gap::Medium});
    corner.AddChild<ShowHideUpgradeGamePlayContainer>("button_show_upgrade");
    BattleBus().Listen(Battle::StopFight, &corner, [&corner] { corner.Hide(); });
    return corner;
}

/// The designers' switch for clean captures of the field: it hides and shows the readouts and controls, and they stay
/// hidden once the battle is won or lost. Only a designer who has logged in to the panel has it.
void AddHideUi(Canvas& canvas, std::vector<Ref<Widget>> list) {
    if (!CheatService::IsCheat())
        return;
    auto& button = Theme::RoundButton(canvas, "button_hide_ui", Theme::Glyph("hammer"), Theme::Tone::Violet, 56)
                       .At(Anchor::Left, {Inset.x, 0});
    button.OnClick([list, shown = std::make_shared<bool>(true)] {
        *shown = !*shown;
        for (const Ref<Widget>& each : list)
            if (each)
                each->Show(*shown);
    });
    // Beside it, the stats of the hero and what changes them.
    Theme::RoundButton(canvas, "button_hero_stat", Theme::Glyph("person"), Theme::Tone::Violet, 56)
        .At(Anchor::Left, {Inset.x, 72})
        .OnClick(ShowHeroStat);
    for (const Event<> end : {Battle::Win, Battle::Lose})
        BattleBus().Listen(end, &button, [list] {
            for (const Ref<Widget>& each : list)
                if (each)
                    each->Hide();
        });
}

} // namespace

void BuildBattleScreen(Object& root) {
    Canvas& canvas = root.Add<Canvas>(CanvasOrder::Scene);
    auto& joystick = canvas.AddChild<VariableJoystick>("variable_joystick").Cover();
    auto& indicators = canvas.AddChild<EnemyIndicatorManager>("indicators").Cover().IgnorePresses();
    indicators.KeepClearOf(joystick.Background());
    auto& hold = canvas.AddChild<HoldContainer>("hold_container", indicators).Cover();
    Widget& silver = AddSilver(canvas);
    Widget& titles = AddTitles(canvas);
    Widget& controls = AddGameControls(canvas);
    Widget& prices = AddPriceSwitch(canvas);
    for (Widget* readout : {&silver, &titles, &controls, &prices})
        indicators.KeepClearOf(*readout);
    AddHideUi(canvas, {&indicators, &hold, &silver, &titles, &controls, &prices});
}

} // namespace duskhold
