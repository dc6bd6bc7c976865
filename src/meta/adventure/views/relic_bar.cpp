#include "meta/adventure/views/relic_bar.h"

#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/hud/indicators.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "engine/ui/canvas.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/relics.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float CellSize = 80;
/// Room for a count of two figures beside each relic.
constexpr float CountWidth = 30;
/// Where the drawer slides to when it closes: out of sight past the left edge.
constexpr float HiddenX = -500;
constexpr float Overshoot = 20;
constexpr float BubbleWidth = 360;
/// How far above the tapped relic the tooltip stands.
constexpr float Raise = 120;
/// The drawer's button beside the relics, and a gap.
constexpr float ClearOfButton = 76;

std::string IconOf(int id) {
    return PathOf(PathResourceUtils::iconRelics, id);
}

} // namespace

// One relic.

void RelicView::OnAttach() {
    // The count stands beside the relic, clear of the button, so neither hides the other.
    AsRow(Theme::Gap::Small).Align(Anchor::Left);
    click = Theme::Audible(AddChild<Button>("click", Theme::PartPath("rounded")).Size(CellSize));
    click->OnClick([this] { Tap(); });
    click->SetColor(InkColor.WithAlpha(0.35f));
    icon = Theme::Icon(*click, {}, CellSize * 0.78f).At(Anchor::Centre).Named("icon");
    hide = click->AddChild<Image>("hide", Theme::PartPath("rounded")).Cover(3).IgnorePresses();
    hide->SetColor(InkColor.WithAlpha(0.55f));
    amountTxt = Theme::Value(*this).SetFontSize(24).Named("amount");
    amountTxt->MinSize(CountWidth, 0).IgnorePresses();
}

void RelicView::OnEnable() {
    AppBus().Listen(AdventureService::BoughtRelic, this, [this] { Refresh(); });
    Refresh();
}

void RelicView::OnDisable() {
    AppBus().StopAll(this);
}

void RelicView::SetData(RelicProperty data) {
    property = data;
    Named("relic_btn_" + std::to_string(property.id));
    Refresh();
}

void RelicView::Refresh() {
    const int held = AdventureService::GetRelicNumber(property.id);
    icon->SetPicture(IconOf(property.id));
    amountTxt->SetText(std::to_string(std::max(held, 0)));
    hide->Show(held < 1);
}

void RelicView::Tap() {
    // The phase as it is now: a view that was folded away at nightfall heard nothing of it.
    if (!BattleManager::IsNight()) {
        if (RelicTooltip::Instance)
            RelicTooltip::Instance->SetData(ScreenRect().Centre(), IconOf(property.id),
                                            RelicAdventureService::GetNameLocalize(property.id),
                                            RelicAdventureService::GetDesLocalize(property.id));
        return;
    }
    RelicAdventureService::UseOne(property.id);
    Refresh();
}

// The drawer.

void ScrollerRelic::OnAttach() {
    AsRow(Theme::Gap::Small).Align(Anchor::Left);
    Image& panel = Theme::Panel(*this);
    panel.AsColumn(Theme::Gap::Small).Padding(Theme::Gap::Small).Named("open_obj");
    openObj = panel;
    for (const RelicConfig& row : RelicAdventureService::GetAllRelicConfig()) {
        RelicView& view = panel.AddChild<RelicView>("relic", RelicProperty{row.id});
        view.SetData({row.id});
        views.emplace_back(&view);
    }
    hideBtn = Theme::RoundButton(*this, "hide_btn", Theme::Glyph("arrow_left"), Theme::Tone::Blue, 52).OnClick([this] {
        Hide();
    });
    openBtn = Theme::RoundButton(*this, "open_btn", Theme::Glyph("arrow_right"), Theme::Tone::Blue, 52).OnClick([this] {
        Open();
    });
}

void ScrollerRelic::OnCreate() {
    openObj->Owner().SetLocalScale(Vec2{1, 1});
    openObj->Owner().SetLocalPosition({HiddenX, 0});
    openObj->Hide();
    hideBtn->Hide();
    CheckOpen();
    BattleBus().Listen(Battle::StartNight, this, [this] { CheckOpen(); });
    BattleBus().Listen(Battle::StopFight, this, [this] { Widget::Hide(); });
}

void ScrollerRelic::OnDisable() {
    tween.Kill();
}

bool ScrollerRelic::IsOpen() {
    for (const RelicConfig& row : RelicAdventureService::GetAllRelicConfig())
        if (AdventureService::GetRelicNumber(row.id) >= 1)
            return true;
    return false;
}

void ScrollerRelic::CheckOpen() {
    const bool held = IsOpen();
    if (openObj->IsShown() && !held)
        Hide();
    else if (!openObj->IsShown() && held)
        Open();
}

void ScrollerRelic::Slide(std::initializer_list<Tween> steps) {
    tween.Kill();
    tween = Tweens::Sequence(this, steps);
}

void ScrollerRelic::Open() {
    hideBtn->SetInteractable(false);
    openBtn->Hide();
    hideBtn->Show();
    openObj->Show();
    const Ref<Object> drawer = &openObj->Owner();
    const Vec2 at = drawer->LocalPosition();
    Slide({Tweens::MoveLocal(drawer, {Overshoot, at.y}, RealSeconds(0.3f)),
           Tweens::MoveLocal(drawer, {0, at.y}, RealSeconds(0.1f)).OnComplete([this] {
               hideBtn->SetInteractable(true);
           })});
}

void ScrollerRelic::Hide() {
    hideBtn->SetInteractable(false);
    openBtn->Hide();
    const Ref<Object> drawer = &openObj->Owner();
    const Vec2 at = drawer->LocalPosition();
    Slide({Tweens::MoveLocal(drawer, {Overshoot, at.y}, RealSeconds(0.1f)),
           Tweens::MoveLocal(drawer, {HiddenX, at.y}, RealSeconds(0.3f)).OnComplete([this] {
               hideBtn->Hide();
               openBtn->Show();
               openObj->Hide();
           })});
}

// The tooltip.

Ref<RelicTooltip> RelicTooltip::Instance;

void RelicTooltip::OnAttach() {
    Cover();
    Theme::Audible(AddChild<Button>("close_area").Cover().SetSquash(1)).OnClick([this] { Widget::Hide(); });
    Image& panel = Theme::Bubble(*this);
    panel.Width(BubbleWidth).AsColumn(Theme::Gap::Small).Padding({16, 12, 16, 14}).Named("bubble");
    panel.At(Anchor::TopLeft).Pivot(Anchor::Left).IgnorePresses();
    bubble = panel;
    Widget& head = Theme::Row(panel, Theme::Gap::Medium).Align(Anchor::Left);
    icon = Theme::Icon(head, {}, Theme::IconSize::Medium).Named("icon");
    nameTxt = Theme::Heading(head).Named("name_txt").AlignLeft();
    desTxt = Theme::Caption(panel).Named("des_txt").AlignLeft().Wrap();
}

void RelicTooltip::OnCreate() {
    if (!Instance)
        Instance = Ref<RelicTooltip>(this, GetLife());
    Widget::Hide();
    // What it says is for the day; left open, its close area would take the night's first tap on a relic.
    BattleBus().Listen(Battle::StartNight, this, [this] { Widget::Hide(); });
}

void RelicTooltip::SetData(Vec2 position, std::string_view picture, std::string nameLocalize, std::string desLocalize) {
    icon->SetPicture(picture);
    nameTxt->SetText(std::move(nameLocalize));
    desTxt->SetText(std::move(desLocalize));
    // Beside the relic and clear of the drawer's button, raised towards the middle of the screen.
    const Rect area = ScreenRect();
    bubble->At(Anchor::TopLeft, {position.x - area.x + CellSize * 0.5f + CountWidth + ClearOfButton,
                                 std::max(position.y - area.y - Raise, BubbleWidth * 0.3f)});
    bubble->Pivot(Anchor::Left);
    Widget::Show();
}

void AddRelicBar(Object& battleScreen) {
    const Ref<Canvas> canvas = battleScreen.Get<Canvas>();
    if (!canvas)
        return;
    auto& bar = canvas->AddChild<ScrollerRelic>("relic_bar").At(Anchor::Left, {0, -56});
    // The enemies' markers wait at the screen's edge clear of the drawer, as of every other control.
    if (const auto indicators = battleScreen.GetInChildren<EnemyIndicatorManager>())
        indicators->KeepClearOf(bar);
    canvas->AddChild<RelicTooltip>("relic_tooltip");
}

} // namespace duskhold
