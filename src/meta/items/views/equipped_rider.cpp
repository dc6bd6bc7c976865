/*
 * Turns the equipped mount, hero and weapon into rig paths and builds the rider from them under
 * the owning object. While enabled, it rebuilds the whole rider on each of the shared item events.
 */
#include "meta/items/views/equipped_rider.h"

#include "core/base/game_constant.h"
#include "core/events/events.h"
#include "engine/anim/rig_view.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

// A kind of "hero" with a pick of 4000 gives "Graphics/Rigs/hero_4000".
std::string RigOf(std::string_view kind, int pick, ItemType type) {
    return fmt::format("Graphics/Rigs/{}_{}", kind,
                       pick == GameConstant::NULL_NUMBER ? ItemService::StarterPick(type) : pick);
}

} // namespace

RiderRigs EquippedRiderRigs() {
    return {RigOf("mount", ItemService::GetHorsePick(), ItemType::Mount),
            RigOf("hero", ItemService::GetHeroPick(), ItemType::Hero),
            RigOf("weapon", ItemService::GetCurrentWeaponPick(), ItemType::Weapon)};
}

void EquippedRider::OnEnable() {
    for (const AnyEvent event : ItemScreens::ItemEvents())
        AppBus().Listen(event, this, [this] { Refresh(); });
    // Drawn at once, since nothing was heard while it was disabled.
    Refresh();
}

void EquippedRider::OnDisable() {
    AppBus().StopAll(this);
}

void EquippedRider::Refresh() {
    // Walks a copy, so destroying children cannot disturb the loop. Whatever else stands under the
    // owner goes too.
    for (Object* old : std::vector(Owner().Children()))
        old->Destroy();
    const RiderRigs rigs = EquippedRiderRigs();
    auto& rider = Owner().AddChild("rider").Add<RigView>(rigs.mount);
    // Hero and weapon both hang on the mount's view, so the mount has to be made first.
    rider.Attach("saddle", rigs.hero);
    rider.Attach("hand", rigs.weapon);
}

} // namespace duskhold
