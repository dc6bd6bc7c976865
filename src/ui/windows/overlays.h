/// The pooled views that lie over every window for a moment: toasts and the waiting overlay.
#pragma once

#include "core/economy/resource.h"
#include "engine/anim/tween.h"
#include "engine/base/event.h"
#include "engine/ui/views.h"

namespace duskhold {

namespace OverlayKey {
inline constexpr char SHORT_NOTI[] = "short_noti_key";
inline constexpr char SHORT_NOTI_WITH_ICON[] = "short_noti_with_icon";
inline constexpr char SHORT_REQUIRE_REWARD[] = "short_require_reward";
inline constexpr char WAITING[] = "screen_waiting";
} // namespace OverlayKey

/// It covers the modal container from being shown until it returns, and never outlasts its scene.
class UIUtilitiesBase : public engine::Widget {
public:
    /// Takes one from the pool and lays it over every modal. Null before there is a modal container.
    static engine::Ref<UIUtilitiesBase> Take(std::string_view key);
    void Return();

protected:
    UIUtilitiesBase() { Cover(); }

    // An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    void LeaveContainer();
};

template <class T>
class UIUtilities : public UIUtilitiesBase {
public:
    using Data = T;

    void SetData(T properties) {
        Properties = std::move(properties);
        OnPropertiesSet();
    }

protected:
    virtual void OnPropertiesSet() = 0;

    T Properties;
};

template <class View>
void ShowOverlay(std::string_view key, typename View::Data data) {
    if (const engine::Ref<View> view = UIUtilitiesBase::Take(key).template As<View>())
        view->SetData(std::move(data));
}

struct ScreenWaitingData {};

class ScreenWaiting final : public UIUtilities<ScreenWaitingData> {
public:
    /// What the sign-in and cloud-save steps send to close it, as `UILoader::CloseWaiting` does.
    static constexpr engine::Event<> LoginCloseWaiting = "LoginEvent_CloseWaiting";

private:
    void OnAttach() override;
    void OnPropertiesSet() override;
};

struct ShortNotificationProperties {
    std::string noti;
    std::string iconPath;
    /// Where the box starts, from its rest, when `isMoveNotifi`.
    engine::Vec2 position;
    bool isMoveNotifi = false;
    /// Where the box comes to rest, from the middle of the screen, when it must keep clear of a window; it then
    /// climbs only a short way. Left out, it rises its course's height.
    std::optional<engine::Vec2> rest;
    /// Its icon is shown in place of `iconPath`.
    std::optional<Resource> moneyType;
};

/// A line of text that rises and fades.
class ShortNotificationView final : public UIUtilities<ShortNotificationProperties> {
public:
    struct Course {
        int delayMilliseconds;
        float rise;
        int holdMilliseconds;
        engine::TimeBase fadeBase;
    };

    explicit ShortNotificationView(Course course) : course(course) {}

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnPropertiesSet() override { Run(Play()); }
    engine::Task<> Play();
    /// Lays the toasts on show out again, after one came or left.
    static void Restack();
    /// Slides to rest where it would alone, or wholly above `top` (where the toast after it stands) when that is
    /// higher; returns its own top.
    float SettleBelow(float top);

    Course course;
    /// Where it comes to rest alone.
    engine::Vec2 home;
    /// Where it comes to rest, raised by the toasts that came after it while they show.
    engine::Vec2 rest;
    engine::Ref<engine::Image> container;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> notiText;
};

void RegisterOverlays();

} // namespace duskhold
