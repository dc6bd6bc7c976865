/*
 * Polls the network on each update once a short spell of game time has passed, and puts up a modal
 * panel while it cannot be reached. `cover` doubles as the state: null means that no panel is up.
 * The panel goes when a poll or its button finds the network back, or when the canvas is disabled.
 */
#include "ui/notices/check_network_manager.h"

#include "engine/anim/tween.h"
#include "platform/device.h"
#include "ui/screen.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float firstCheckSeconds = 2;
constexpr float hintFloatSeconds = 1.5f;
constexpr float hintGrowSeconds = 0.2f;
constexpr Vec2 hintTravel{0, -240};

} // namespace

CheckNetworkManager::CheckNetworkManager() : Canvas(CanvasOrder::Notices) {}

void CheckNetworkManager::OnUpdate() {
    time += Time::Delta(engine::TimeBase::Game);
    if (time >= firstCheckSeconds)
        CheckNetwork();
}

void CheckNetworkManager::CheckNetwork() {
    // A cover that is up already is left alone, so a long outage builds one panel and not one for
    // each update.
    if (platform::CurrentDevice().IsNetworkReachable())
        OpenNetworkSuccess();
    else if (!cover)
        ShowPanel();
}

void CheckNetworkManager::ShowPanel() {
    cover = AddChild<ModalBase>("no_network").Cover();
    auto& window = Theme::Window(*cover, Localization::Get("common", "no_network_title"), Theme::WindowWidth::Small,
                                 {.closeButton = false});
    Theme::Icon(window, Theme::Glyph("warning"), Theme::IconSize::Large);
    Theme::Text(window, Localization::Get("common", "no_network_des"));
    Theme::Button(window, "ok_btn", Localization::Get("common", "ok")).OnClick([this] { ClickPanelOke(); });
}

void CheckNetworkManager::ClickPanelOke() {
    if (platform::CurrentDevice().IsNetworkReachable())
        OpenNetworkSuccess();
    else
        ShowTxt();
}

void CheckNetworkManager::OpenNetworkSuccess() {
    if (!cover)
        return;
    cover->Hide();
    // The member is emptied before the object goes, so a second call returns at the null check.
    std::exchange(cover, nullptr)->Owner().Destroy();
}

void CheckNetworkManager::ShowTxt() {
    if (showTxt)
        return;
    showTxt = Theme::Panel(*cover).Named("no_network_hint").At(Anchor::Centre).IgnorePresses();
    Theme::Value(*showTxt, Localization::Get("common", "no_network_hint"));

    Object& hint = showTxt->Owner();
    hint.SetLocalScale(0);
    Tweens::Scale(hint, 1.f, GameSeconds(hintGrowSeconds));
    // Floating and removal run on real time, so the hint leaves even while game time stands still.
    Tweens::MoveLocal(hint, hintTravel, RealSeconds(hintFloatSeconds)).OnComplete([&hint] { hint.Destroy(); });
}

} // namespace duskhold
