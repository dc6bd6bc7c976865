/// The equipment page: the hero's four slots with his figure and his power beside the items he owns, by kind.
#pragma once

#include "core/economy/resource.h"
#include "ui/screen.h"

namespace duskhold {

/// "screen_item_inventory".
class ScreenItemInventory final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void MergeAll();

    int itemFilter = 0;
    engine::Ref<engine::Widget> slots;
    engine::Ref<engine::Label> healthTxt;
    engine::Ref<engine::Label> damageTxt;
    engine::Ref<engine::ScrollView> loopList;
    engine::Ref<engine::Widget> empty;
};

} // namespace duskhold
