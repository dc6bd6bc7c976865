/// The fusion of three items into a rarer one.
#pragma once

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

/// "screen_item_fusion": the main item and its two foods, and what the inventory offers for them.
class ScreenItemFusion final : public ModalCommon {
private:
    void OnAttach() override;
    void OnDisable() override;
    void UpdateFusionView();
    void Pick(const ItemResource& item);
    void OnClickFusion();
    void OnClickMergeAll();

    engine::Ref<engine::Widget> slotRow;
    engine::Ref<engine::Label> previewShow;
    engine::Ref<engine::Widget> fusionBtn;
    engine::Ref<engine::ScrollView> candidates;
};

} // namespace duskhold

namespace duskhold::ItemInventory {

inline constexpr engine::Event<> FusionItemSuccess = "FusionItemSuccess";
inline constexpr engine::Event<> EquipItemFusion = "EquipItemFusion";
inline constexpr engine::Event<> UnEquipItemInFusion = "UnEquipItemInFusion";

} // namespace duskhold::ItemInventory
