#include "app/home_layout.h"

#include "battle/flow/views/screen_pre_battle.h"
#include "core/base/events.h"
#include "engine/anim/rig_view.h"
#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/views/screen_world_map.h"
#include "ui/home/screen_main_menu.h"

namespace duskhold {
namespace {

void AddLogo(engine::Widget& slot) {
    slot.AddChild<engine::Image>("logo", "Graphics/Brand/logo").Height(Theme::IconSize::Large);
}

std::function<void(Theme::IconButton&)> LockedUntil(FeatureType feature) {
    return [feature](Theme::IconButton& button) { AddFeatureLock(button, feature); };
}

void AddHero(engine::Widget& slot) {
    auto& rider = AddPedestal(slot).Stage().Add<engine::RigView>("Graphics/Rigs/mount_3000");
    rider.Attach("saddle", "Graphics/Rigs/hero_4000");
    rider.Attach("hand", "Graphics/Rigs/weapon_1000");
}

HomeLayout TheHomeLayout() {
    return {
        .backdropPath = "Graphics/Backdrops/home",
        .moneyBars = {MoneyType::Stamina, MoneyType::Gold, MoneyType::Gem},
        .panels =
            {
                {HomeSlot::TopLeft, AddLogo},
                {HomeSlot::Hero, AddHero},
                {HomeSlot::Battle, AddPreBattleButton},
                {HomeSlot::Left, [](engine::Widget& slot) { slot.AddChild<WorldMapInMainMenu>("world_map"); }},
            },
        .buttons =
            {
                {HomeSlot::TopRight, "setting_btn", Theme::Glyph("settings"), "", ModalKey::Setting},
                {HomeSlot::Right, "treasury_btn", Theme::Glyph("chest_shut"), "treasury", ModalKey::ListResources},
                {HomeSlot::FeatureBar,
                 "building_research_btn",
                 FeatureIconPath(FeatureType::BuildingResearch),
                 "buildingresearch",
                 ModalKey::BuildingResearch,
                 NotificationType::TabResearch,
                 {EventName::Ui::ResearchSuccess, EventName::Feature::UnlockFeature},
                 LockedUntil(FeatureType::BuildingResearch)},
            },
    };
}

} // namespace

void RegisterHomeScreen() {
    engine::Templates::Register(UILoader::PathOfKey(ScreenKey::MainMenu),
                                [](engine::Object& root) { root.Add<ScreenMainMenu>(TheHomeLayout()); });
}

} // namespace duskhold
