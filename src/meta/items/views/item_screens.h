/// The equipment between battles: the inventory with the hero's four slots and his power, the window of one item in
/// which it is equipped and its slot levelled, the fusion of three items into a rarer one, and the refunds of an item.
/// This header holds what those windows share.
#pragma once

#include "core/economy/resource.h"
#include "engine/base/name.h"
#include "ui/screen.h"

namespace duskhold {

/// The hero's health and attack with what he carries.
struct HeroPower {
    float health = 0;
    float attack = 0;
};
HeroPower HeroShowStatOutGame();

/// One item: its face, a mark while it is equipped, its fusions towards the next rarity, and a frame while it
/// waits in the fusion.
class ItemHeroView final : public engine::WidgetOf<ItemHeroView> {
public:
    ItemHeroView(ItemResource item, std::function<void()> onClick, float size = Theme::IconSize::Cell)
        : itemResource(std::move(item)), onClick(std::move(onClick)), size(size) {}

private:
    void OnAttach() override;

    ItemResource itemResource;
    std::function<void()> onClick;
    float size;
};

namespace ItemScreens {

/// A text of the "common" table.
std::string ItemText(std::string_view key);
std::string RarityName(Rarity rarity);
/// What changes the inventory, on the application's bus.
std::vector<engine::Name> ItemEvents();

} // namespace ItemScreens

void RegisterItemScreens();

} // namespace duskhold
