/// The time left to answer an offer to take the battle back. When it runs out, the answer is no.
#pragma once

#include "core/time/thread_service.h"
#include "engine/ui/controls.h"

namespace duskhold {

class RevertView final : public engine::WidgetOf<RevertView> {
public:
    explicit RevertView(engine::Ref<engine::Button> no) : no(no) {}

    /// Shows it and, a second later, starts the countdown.
    engine::Task<> Setup();

private:
    void OnAttach() override;

    engine::Ref<engine::Button> no;
    engine::Ref<engine::Slider> bar;
    ProgressThread thread;
};

} // namespace duskhold
