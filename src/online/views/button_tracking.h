/// Reports the clicks of the button on its object, by the area that the button is in and the feature that it opens:
///
///     Theme::Button(bar, "quest_btn", ...).Owner().Add<ButtonTracking>(GameCategory::main_menu, GameName::quest);
#pragma once

#include "engine/ui/controls.h"
#include "online/tracking_service.h"

namespace duskhold {

class ButtonTracking final : public engine::Component {
public:
    ButtonTracking(GameCategory category, GameName gameName,
                   AnalyticsEvent analyticsEvent = AnalyticsEvent::button_click)
        : analyticsEvent(analyticsEvent), category(category), gameName(gameName) {}

private:
    void OnCreate() override {
        if (const auto button = Owner().Get<engine::Button>())
            button->OnClick([event = analyticsEvent, category = category, name = gameName] {
                TrackingService::Send(event, {.category = engine::EnumName(category), .name = engine::EnumName(name)});
            });
    }

    AnalyticsEvent analyticsEvent;
    GameCategory category;
    GameName gameName;
};

} // namespace duskhold
