/*
 * Shows up to four options as buttons on a ring that follows a building on the screen, with a card
 * for one of them at its side. ShowStrait keeps the request, gathers the options and fills views
 * that OnAttach built once, and from then on OnLateUpdate places ring and card until the content
 * is hidden. Touches and the delayed first card meet in ShowInfo. Closing goes through
 * SetDisableLocal whichever way it starts, and only OnPressPop also calls the request's pickFail.
 */
#include "battle/buildings/views/pick_strait_manager.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/views/pick_strait_info.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/anim/tween.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "meta/campaign/research/research_in_game_service.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

namespace Own = UnitEventName::BuildingEvent;

constexpr float RingRadius = 150;
constexpr float OptionSize = 108;
/// From the ring's centre to the outer edge of its options.
constexpr float RingReach = RingRadius + OptionSize / 2;
/// What is kept free along the screen's edges; the card's ribbon and close button reach into it.
constexpr engine::Vec2 ScreenMargin{16, 36};

/// The first option lies up and to the right, and the others follow anticlockwise.
engine::Vec2 PlaceOnRing(int index, std::size_t count) {
    // With four options the angles are -45, -135, -225 and -315 degrees, so each lies about 106 to
    // the side of the centre and 106 above or below it. The count must not be zero; ShowStrait
    // closes before placing anything if it is.
    return engine::Vec2::FromAngle(-45 - static_cast<float>(index) * 360 / static_cast<float>(count)) * RingRadius;
}

/// The nearest centre at which a thing of that size is wholly on the screen.
engine::Vec2 KeepOnScreen(engine::Vec2 centre, engine::Vec2 size) {
    const engine::Vec2 low = size / 2 + ScreenMargin;
    const engine::Vec2 high = engine::Screen::Size() - low;
    // The lower limit is applied first, so for a thing too large for the screen, where high falls
    // below low, high wins. A card 300 wide on a screen 1280 wide keeps its centre between 166 and
    // 1114.
    return {std::min(std::max(centre.x, low.x), high.x), std::min(std::max(centre.y, low.y), high.y)};
}

class Ring final : public engine::WidgetOf<Ring> {
    void Draw(const engine::Painter& painter) override {
        const auto stroke = [&](float width, engine::Color color) {
            const float radius = RingRadius + width / 2;
            painter.StrokeEllipse({}, {radius, radius}, width, {.color = color});
        };
        stroke(16, engine::InkColor.WithAlpha(0.7f));
        stroke(8, Theme::Colors::Cream);
    }
};

/// All of the open picker. A tap beside its parts dismisses it, as the back key does.
class PickerContent final : public engine::WidgetOf<PickerContent>, public IPressPopHandler {
public:
    explicit PickerContent(engine::Ref<PickStraitManager> picker) : picker(picker) {}

    engine::Task<> OnPressPop() override {
        picker->OnPressPop();
        return {};
    }

private:
    void OnAttach() override {
        AddChild<engine::Button>("pick_backdrop").SetSquash(1).Cover().OnClick([this] { picker->OnPressPop(); });
    }
    void Draw(const engine::Painter& painter) override {
        painter.Fill(Bounds(), {.color = engine::InkColor.WithAlpha(0.2f)});
    }

    engine::Ref<PickStraitManager> picker;
};

} // namespace

void PickStraitManager::OnAttach() {
    content = Owner().Get<engine::Widget>()->AddChild<PickerContent>("picker", this).Cover().Hidden();
    ring = content->AddChild<Ring>("ring").Size(2 * RingReach).At(engine::Anchor::Centre);
    for (int index = 0; index < MaxOptions; ++index)
        AddOptionView(index);
    info = content->AddChild<PickStraitInfo>("pick_info", [this] { OnPressPop(); }).At(engine::Anchor::Centre).Hidden();

    BattleBus().Listen(BuildingRequest::ShowStrait, this, &PickStraitManager::ShowStrait);
    BattleBus().Listen(Battle::PickStraitFail, this, [this] { Highlight(-1); });
    BattleBus().Listen(Battle::FinishDay, this, &PickStraitManager::OnPressPop);
}

void PickStraitManager::AddOptionView(int index) {
    auto& button = ring->AddChild<engine::Button>("option_" + std::to_string(index), Theme::PartPath("slot"));
    Theme::Audible(button).Size(OptionSize).OnClick([this, index] { Touch(index); });
    views[index] = {button, Theme::Icon(button, {}, OptionSize - 12),
                    Theme::Icon(button, Theme::Glyph("lock")).At(engine::Anchor::BottomRight, {8, 8}),
                    Theme::Selection(button)};
    views[index].lock->Owner().BringToFront();
}

void PickStraitManager::ShowStrait(PickStraitProperty request) {
    property = std::move(request);
    options.clear();
    if (BuildingService::HasToNewTrait(property.buildingId, property.level))
        options = BuildingService::GetStraitInfos(property.buildingId, property.level);
    else if (auto card = BuildingService::GetStraitInfo(property.uniqueId, property.buildingId, property.level))
        options.push_back(std::move(*card));

    // Drops a first card still waiting from an earlier opening, and a HideNextFrame that would
    // close this one.
    StopRoutines();
    // Shown before the check for options, because OnPressPop returns at once while the picker is
    // closed, and pickFail would then not run.
    content->Show();
    if (options.empty())
        return OnPressPop();

    for (int index = 0; index < MaxOptions; ++index) {
        const OptionView& view = views[index];
        view.button->Show(index < std::ssize(options));
        if (!view.button->IsShown())
            continue;
        view.button->At(engine::Anchor::Centre, PlaceOnRing(index, options.size()));
        // Both kinds look the same on the ring, but a touch opens the card of a locked option and
        // brings only a notice for one that is coming soon.
        const bool locked = IsLocked(index) || IsComingSoon(index);
        view.icon->SetPicture(options[index].iconPath).SetGrey(locked);
        view.lock->Show(locked);
    }
    Highlight(-1);
    ring->Owner().SetLocalScale(0.5f);
    engine::Tweens::Scale(ring->Owner(), 1, engine::RealSeconds(0.2f)).SetEase(engine::Ease::OutBack);
    Run(ShowFirstInfo());
}

// Waits as long as the ring takes to grow, and does nothing if a touch has opened a card
// meanwhile. It calls ShowInfo rather than Touch, so the first option gets its card even when it
// is coming soon.
engine::Task<> PickStraitManager::ShowFirstInfo() {
    co_await engine::WaitRealSeconds(0.2f);
    if (!info->IsShown())
        ShowInfo(0);
}

void PickStraitManager::OnLateUpdate() {
    const auto camera = engine::Camera::Main();
    if (!IsOpen() || !camera)
        return;
    // Around the building's walls rather than its footprint.
    const engine::Vec2 building = camera->WorldToScreen(property.position + engine::Vec2{0, 1});
    const engine::Vec2 centre = KeepOnScreen(building, ring->LaidOutSize() * 0.85f);
    ring->SetScreenPosition(centre);
    if (!info->IsShown())
        return;
    const engine::Vec2 size = info->LaidOutSize();
    const float step = RingReach + size.x / 2;
    // A side fits if keeping the card on the screen moves it by less than 27, a quarter of an
    // option. A card 300 wide stands 354 from the ring's centre: with that centre at 400, its left
    // place is 46, which would be pushed to 166, so it goes right, to 754. If neither side fits,
    // the card is pushed back towards the ring.
    const auto fits = [&](float x) { return std::abs(KeepOnScreen({x, 0}, size).x - x) < OptionSize / 4; };
    const float side = infoOnLeft ? -step : step;
    info->SetScreenPosition(KeepOnScreen({centre.x + (fits(centre.x + side) ? side : -side), centre.y}, size));
}

void PickStraitManager::Touch(int index) {
    if (IsComingSoon(index))
        return UILoader::ShowNotification(Localization::Get("common", "coming_soon"));
    ShowInfo(index);
}

bool PickStraitManager::IsComingSoon(int index) const {
    return BuildingResearchInGameService::IsLockedBuildingLevel(property.buildingId, property.level, index);
}

bool PickStraitManager::IsLocked(int index) const {
    return BuildingService::IsOptionLocked(property.buildingId, property.level, *options[index].traitInfo);
}

void PickStraitManager::ShowInfo(int index) {
    const Trait trait = options[index].traitInfo->strait;
    infoOnLeft = PlaceOnRing(index, options.size()).x <= 0;
    info->SetData(property, options[index], [this] { SetDisableLocal(); });
    Highlight(index);
    BattleBus().Emit(Battle::PickStraitShowInfo, trait);
    BattleBus().Emit(Battle::BuildingPickStraitShowInfo, property.unit);
    property.unit->Observer().Emit(Own::ShowInfoTrait, trait);
}

void PickStraitManager::Highlight(int index) {
    for (int each = 0; each < MaxOptions; ++each)
        views[each].highlight->Show(each == index);
}

void PickStraitManager::OnPressPop() {
    // The request outlives the picker, so without this check a day that ends with the picker
    // closed would run an old pickFail again. By the time pickFail is called below, the picker is
    // closed.
    if (!IsOpen())
        return;
    SetDisableLocal();
    if (property.pickFail)
        property.pickFail();
}

// Sent on each close, also after a purchase, so a listener can't take it as a sign that nothing
// was bought.
void PickStraitManager::CancelPick() const {
    if (property.unit)
        property.unit->Observer().Emit(Own::CancelPick);
}

void PickStraitManager::SetDisableLocal() {
    StopRoutines();
    CancelPick();
    info->Hide();
    content->Hide();
}

void PickStraitManager::SetDisable() {
    // Keeps a waiting first card from opening in the frame before the picker closes.
    StopRoutines();
    Run(HideNextFrame());
}

engine::Task<> PickStraitManager::HideNextFrame() {
    co_await engine::WaitFrames(1);
    SetDisableLocal();
}

} // namespace duskhold
