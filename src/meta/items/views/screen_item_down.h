/// The refunds of an item: what its levels and its fusions cost, given back.
#pragma once

#include "core/economy/resource.h"
#include "ui/screen.h"

namespace duskhold {

struct ItemDownProperty {
    ItemResource itemDownGrade;
};

/// "screen_item_grade_down": the refunds of an item, its own levels and its upgrade counts, each with a before and an
/// after. The upgrade screen keeps its refund button hidden, so no press of a player opens it. It closes once the
/// pop-up of a refund it paid has been dismissed.
class ScreenItemDown final : public ModalGeneric<ItemDownProperty> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPropertySet() override;
    void UpdateView();
    void OnRewardClosed();

    engine::Ref<engine::Widget> downLevelContainer;
    engine::Ref<engine::Widget> downGradeContainer;
    engine::Ref<engine::Widget> levelRefund;
    engine::Ref<engine::Widget> gradeRefund;
    engine::Ref<engine::Widget> levelConfirm;
    engine::Ref<engine::Widget> gradeConfirm;
    engine::Ref<engine::Label> levelNothing;
    engine::Ref<engine::Label> gradeNothing;
    /// Set by a refund of this window, so that only its own pop-up closes it.
    bool paid = false;
};

} // namespace duskhold
