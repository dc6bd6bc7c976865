#include "ui/windows/overlays.h"

#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "core/time/delay_service.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/theme/theme.h"
#include "ui/windows/ui_loader.h"

#include <algorithm>
#include <limits>

namespace duskhold {

using namespace engine;

Ref<UIUtilitiesBase> UIUtilitiesBase::Take(std::string_view key) {
    const Ref<Object> object = UILoader::Modals() ? PoolService::UI::Get(key) : nullptr;
    if (!object)
        return {};
    object->SetParent(UILoader::Modals()->Owner(), Keep::LocalPlace);
    return PoolService::Hold(object->Get<UIUtilitiesBase>());
}

void UIUtilitiesBase::Return() {
    Hide();
    LeaveContainer();
}

void UIUtilitiesBase::OnEnable() {
    AppBus().Listen(SceneLoadAsync::LoadSceneStart, this, &UIUtilitiesBase::LeaveContainer);
}

void UIUtilitiesBase::OnDisable() {
    AppBus().StopAll(this);
    StopRoutines();
}

/// The container is persistent, while the pools end with the scene.
void UIUtilitiesBase::LeaveContainer() {
    Owner().SetParent(nullptr, Keep::LocalPlace);
}

void ScreenWaiting::OnAttach() {
    BlockPresses();
    AddChild<Image>("shade", Theme::PartPath("white")).SetColor(InkColor.WithAlpha(0.5f)).Cover();
    Image& spinner = Theme::Icon(*this, Theme::Glyph("spinner"), Theme::IconSize::Cell);
    Tweens::Rotate(spinner.Owner(), 360, RealSeconds(1)).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void ScreenWaiting::OnPropertiesSet() {
    AppBus().Listen(UILoader::CloseWaiting, this, &ScreenWaiting::Return);
    AppBus().Listen(LoginCloseWaiting, this, &ScreenWaiting::Return);
}

void ShortNotificationView::OnAttach() {
    IgnorePresses();
    container = AddChild<Image>("toast", Theme::PartPath("toast")).AsRow(Theme::Gap::Medium).Padding({32, 14});
    container->At(Anchor::Centre).MaxWidth(Theme::WindowWidth::Medium).Hide();
    icon = Theme::Icon(*container);
    notiText = Theme::Notice(*container);
}

namespace {
/// How far a toast with a chosen resting place climbs to it.
constexpr float ShortClimb = 60;
/// How long a toast takes to slide to a new place in the stack, out of a new one's way or down into a gap.
constexpr float SlideSeconds = 0.2f;

/// The toasts on show, oldest first. A new one comes to rest where it would alone, and those before it climb above
/// it, so that toasts shown together stack and none covers another. When one leaves, those above it come down.
std::vector<Ref<ShortNotificationView>>& Shown() {
    static std::vector<Ref<ShortNotificationView>> shown;
    return shown;
}
} // namespace

void ShortNotificationView::Restack() {
    std::vector<Ref<ShortNotificationView>>& shown = Shown();
    std::erase_if(shown, [](const Ref<ShortNotificationView>& each) { return !each || !each->IsShown(); });
    // From the newest up, each rests where it would alone, or just above the one after it when that is higher.
    float top = std::numeric_limits<float>::infinity();
    for (auto each = shown.rbegin(); each != shown.rend(); ++each)
        top = (*each)->SettleBelow(top);
}

float ShortNotificationView::SettleBelow(float top) {
    const float half = container->LaidOutSize().y / 2;
    const float place = std::min(home.y, top - Theme::Gap::Small - half);
    if (place != rest.y) {
        rest.y = place;
        Tweens::KillAll(&container->Owner());
        Tweens::MoveLocal(container->Owner(), rest, RealSeconds(SlideSeconds));
    }
    return rest.y - half;
}

void ShortNotificationView::OnDisable() {
    const bool wasStacked = std::erase_if(Shown(), [this](const Ref<ShortNotificationView>& each) {
                                return !each || each.Get() == this;
                            }) > 0;
    if (wasStacked)
        Restack();
    UIUtilities::OnDisable();
    Tweens::KillAll(this);
    Tweens::KillAll(&container->Owner());
    container->Hide();
    SetOpacity(1);
}

Task<> ShortNotificationView::Play() {
    co_await WaitRealSeconds(U::Seconds(course.delayMilliseconds));
    notiText->SetText(Properties.noti);
    icon->SetPicture(Picture::Find(Properties.moneyType ? Properties.moneyType->ResourceKey() : Properties.iconPath));
    icon->Show(static_cast<bool>(icon->GetPicture()));
    home = rest = Properties.rest.value_or(Vec2{0, -course.rise});
    const Vec2 start = Properties.isMoveNotifi ? Properties.position
                       : Properties.rest       ? rest + Vec2{0, ShortClimb}
                                               : Vec2{};
    container->Owner().SetLocalPosition(start);
    container->Show();
    Tweens::MoveLocal(container->Owner(), rest, RealSeconds(1.5f));
    // Each older one keeps above the one after it, whatever their courses and heights.
    Shown().push_back(this);
    Restack();

    co_await WaitRealSeconds(U::Seconds(course.holdMilliseconds));
    Tweens::Value(this, 1, 0, TimeSpan(1, course.fadeBase), [this](float opacity) { SetOpacity(opacity); });
    co_await WaitRealSeconds(1);
    Return();
}

void RegisterOverlays() {
    const auto path = [](const char* key) { return PathOf(PathResourceUtils::prefabPath, key); };
    const std::pair<const char*, ShortNotificationView::Course> toasts[] = {
        {OverlayKey::SHORT_NOTI, {50, 150, 1000, TimeBase::Real}},
        {OverlayKey::SHORT_NOTI_WITH_ICON, {50, 250, 1300, TimeBase::Real}},
        {OverlayKey::SHORT_REQUIRE_REWARD, {0, 150, 1000, TimeBase::Game}},
    };
    for (const auto& [key, course] : toasts)
        Templates::Register(path(key), [course](Object& root) { root.Add<ShortNotificationView>(course); });
    Templates::Register(path(OverlayKey::WAITING), [](Object& root) { root.Add<ScreenWaiting>(); });
}

} // namespace duskhold
