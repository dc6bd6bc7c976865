#include "driver/monkey_reach.h"

#include "core/scenes/scene_constant.h"
#include "driver/game.h"
#include "engine/scene/scene.h"
#include "meta/cheat/cheat_service.h"
#include "online/cloud_save.h"
#include "online/cloud_utility.h"
#include "ui/windows/modal_key.h"

#include <fmt/format.h>

namespace test::Reach {
namespace {

using namespace duskhold;

struct Feature {
    std::string_view name;
    /// Windows, or parts of a window such as one page of the shop, any of which stands for it.
    std::initializer_list<std::string_view> parts;
};

/// The more particular first: a card's window opened from the shop is the cards', the shop's page of draws the draws'.
const Feature features[] = {
    {"editor", {SceneConstant::MapEditor}},
    {"cheat", {ModalKey::Cheat, ModalKey::ToolTipTest}},
    {"cloud_choice", {CloudUtility::ChoiceKey}},
    {"account", {CloudUtility::SignInKey}},
    {"settings", {ModalKey::Setting}},
    {"stories_panel", {"story_tooltip"}},
    {"adventure_packs", {ModalKey::ScreenAdventureHeroPack, ModalKey::ScreenShopHero}},
    {"chapter_packs", {"screen_shop/chapter_pack_page"}},
    {"wheel", {ModalKey::Wheel}},
    {"funds", {ModalKey::AllGrowthFund, ModalKey::QuestGrowthFund, "screen_shop/growth_fund_page"}},
    {"draws", {ModalKey::Gacha, ModalKey::RateInfo, "screen_shop/gacha_item_page", "screen_shop/gacha_card_page"}},
    {"cards", {ModalKey::CardInventory, ModalKey::CardUpgradeEquip, ModalKey::CardInfo}},
    {"stories", {ModalKey::PickStory}},
    {"adventure",
     {SceneConstant::Adventure, ModalKey::ScreenAdventureMode, ModalKey::ScreenAdventureNodeBattle,
      ModalKey::ScreenAdventureNodeGate, ModalKey::ScreenAdventureNodeShop, ModalKey::ScreenAdventureNodeShrine,
      ModalKey::ScreenAdventureNodeHero, ModalKey::ScreenAdventureNodeChest, ModalKey::ScreenAdventureRelicInfo,
      ModalKey::ScreenAdventureShrineInfo, ModalKey::ScreenAdventurePass, ModalKey::ScreenAdventureHeroPack}},
    {"shop",
     {ModalKey::Shop, ModalKey::GemPack, ModalKey::GoldPack, ModalKey::OfferStaminaPack, ModalKey::OfferStarterPack,
      ModalKey::OfferFirstPurchased, ModalKey::OfferLimitedPack, ModalKey::OfferLimitedPackLogin,
      ModalKey::OfferLimitedPackWatchAds, ModalKey::OfferLimitedPackGacha, ModalKey::OfferLimitedPackOwnedPack,
      ModalKey::OfferLimitedPackHero}},
};

/// The account's part of the settings, by what it shows.
std::string_view CloudState() {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    if (!CloudUtility::GetBackendUser() || !manager)
        return "settings_signed_out";
    switch (manager->Problem()) {
    case CloudProblem::None: return "settings_signed_in";
    case CloudProblem::Unreadable: return "settings_unreadable";
    case CloudProblem::Refused: return "settings_sign_in_again";
    case CloudProblem::BothMovedOn: return "settings_both_moved_on";
    default: return "settings_cloud_fault";
    }
}

} // namespace

std::string_view Feature() {
    // The account's questions over the settings: "Log out anyway?", keeping this computer's progress over an
    // unreadable copy, and bringing a copy back.
    if (Game::IsPresent(ModalKey::Confirm) && Game::IsPresent(ModalKey::Setting) && CloudUtility::GetBackendUser())
        return "cloud_question";
    for (const auto& [name, parts] : features)
        if (std::ranges::any_of(parts, [](std::string_view part) {
                return part == engine::Scene::ActiveName() || Game::IsPresent(part);
            })) {
            if (name == "cheat")
                return CheatService::IsCheat() ? "cheat_open" : "cheat_locked";
            if (name == "settings")
                return CloudState();
            return name;
        }
    if (SceneConstant::IsInAnyBattle())
        return "battle";
    return Game::IsPresent(ScreenKey::MainMenu) ? "home" : "elsewhere";
}

std::string Line(const Tally& tally) {
    std::string line = "reached:";
    for (const auto& [feature, inputs] : tally)
        line += fmt::format("{} {} {}", line.back() == ':' ? "" : ",", feature, inputs);
    return line;
}

} // namespace test::Reach
