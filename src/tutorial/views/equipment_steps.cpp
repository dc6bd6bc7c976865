// The home screen's steps that teach the equipment once it opens: one chain leads to the shop's item draws, draws one
// and equips an item, the other does the same with the card draws and a card. Each step finds the one control to
// press, lights it, and passes the player's tap on to it.
#include "core/base/game_constant.h"
#include "core/time/delay_service.h"
#include "engine/scene/scene.h"
#include "meta/cards/card_service.h"
#include "meta/cards/views/card_face.h"
#include "meta/gacha/views/gacha_screens.h"
#include "meta/items/views/item_screens.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/home_steps.h"
#include "ui/windows/modal_key.h"

namespace duskhold {
namespace {

using namespace engine;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

/// The card that the first card draw gives, and that the card chain equips.
constexpr int TutorialCard = 50005;

/// A button of the home screen's menu, while it can be pressed: not under a window.
Task<StepRun> PointAtMenu(TutorialStep step, int frames, std::string_view name, Pointing how = {}) {
    co_await WaitFrames(frames);
    co_await WindowsSettled();
    if (!HomeIsUp())
        co_return StepRun::NotNow;
    const Ref<Button> button = FindButton(name);
    if (button && !button->IsInteractable())
        co_return StepRun::NotNow;
    co_return co_await PointAt(step, button, std::move(how));
}

/// A control of an open window: its button of that name.
Task<StepRun> PointInWindow(TutorialStep step, int frames, const char* window, std::string_view name,
                            Pointing how = {}) {
    co_await WaitFrames(frames);
    const Ref<Object> screen = Scene::Find(window);
    co_return co_await PointAt(step, screen ? FindButton(*screen, name) : nullptr, std::move(how));
}

/// A tab of the shop's draws, once the shop has come in; the draw of that tab is the next step. A player who has
/// already left the shop meets it when the shop opens again.
Task<StepRun> PointAtDrawTab(TutorialStep step, const char* tab, TutorialStep draw) {
    co_await WaitFrames(5);
    if (!Scene::Find(ModalKey::Shop))
        co_return StepRun::NotNow;
    co_return co_await PointAt(step, FindButton(tab), {.next = draw, .hideLater = true});
}

/// One draw of the panel: free while it is offered, else for gems or a key, which the lesson adds at the press. A
/// player who has already left the shop, or the panel's tab, meets it when they come back to it.
Task<StepRun> Draw(TutorialStep step, const char* panel, MoneyType key) {
    co_await WaitFrames(5);
    const Ref<Object> found = Scene::Find(panel);
    if (!found)
        co_return StepRun::NotNow;
    const Ref<Gacha1Controller> draws = found->GetInChildren<Gacha1Controller>();
    if (!draws)
        co_return StepRun::Missing;
    const Gacha1Controller::SingleDraws buttons = draws->SingleDrawButtons();
    const auto shows = [](const Ref<Button>& button) { return button && button->Owner().IsActive(); };
    Ref<Button> target = buttons.free;
    std::optional<MoneyType> paid;
    if (shows(buttons.free)) {
        // Free: nothing to add.
    } else if (shows(buttons.gem)) {
        target = buttons.gem, paid = MoneyType::Gem;
    } else if (shows(buttons.key)) {
        target = buttons.key, paid = key;
    }
    co_return co_await PointAt(step, target, {.beforePress = [step, paid] {
                                   if (paid)
                                       Tutorial::FundLessonDraw(step, *paid);
                               }});
}

Task<StepRun> GoToShop() {
    co_return co_await PointAtMenu(go_to_shop, 5, "shop_btn");
}

Task<StepRun> GoToGachaCardTab() {
    co_return co_await PointAtDrawTab(go_to_gacha_card_tab, "TabGachaSkill", gacha_card_success);
}

Task<StepRun> GachaCardSuccess() {
    co_return co_await Draw(gacha_card_success, "gacha_card_container", MoneyType::GoldenCardKey);
}

Task<StepRun> GoToEquipCard() {
    co_return co_await PointAtMenu(go_to_equip_card, 7, "card_inventory", {.hideLater = true});
}

/// The card of the first draw, on the card inventory. Without it to equip, there is nothing for this step and the
/// next to show, and both are passed: left open, they would hold up the home screen for good.
Task<StepRun> EquipCard() {
    co_await WaitFrames(5);
    const std::optional<CardResource> card = CardService::GetCard(TutorialCard);
    if (!card || card->isEquipInventory) {
        Tutorial::SetTutorialStatus(equip_card, TutorialStatus::Passed);
        Tutorial::SetTutorialStatus(confirm_equip_card, TutorialStatus::Passed);
        co_return StepRun::Shown;
    }
    // Asked for at home, it waits for the inventory.
    if (!Scene::Find(ModalKey::CardInventory))
        co_return StepRun::NotNow;
    for (const Ref<CardView>& view : Scene::FindAll<CardView>())
        if (view->Id() == TutorialCard)
            co_return co_await PointAt(equip_card, Ref<Button>(&view->Face().Surface()));
    co_return StepRun::Missing;
}

Task<StepRun> ConfirmEquipCard() {
    co_return co_await PointInWindow(confirm_equip_card, 5, ModalKey::CardUpgradeEquip, "equip_btn",
                                     {.hideLater = true});
}

Task<StepRun> GoToShop2() {
    co_return co_await PointAtMenu(go_to_shop_2, 5, "shop_btn", {.next = go_to_gacha_item_tab, .hideLater = true});
}

Task<StepRun> GoToGachaItemTab() {
    co_return co_await PointAtDrawTab(go_to_gacha_item_tab, "TabGachaItem", gacha_hero_success);
}

Task<StepRun> GachaHeroSuccess() {
    co_return co_await Draw(gacha_hero_success, "gacha_10_weapon", MoneyType::GoldenItemKey);
}

Task<StepRun> GoToEquipItem() {
    co_return co_await PointAtMenu(go_to_equip_item, 7, "item_inventory", {.hideLater = true});
}

/// An item that is not worn, on the equipment page: in the rows of the list, the first such of the last row that has
/// one.
Task<StepRun> EquipHero() {
    co_await WaitFrames(7);
    const Ref<Object> screen = Scene::Find(ModalKey::ItemInventory);
    if (!screen)
        co_return StepRun::Missing;
    Ref<Button> pick;
    int cell = 0, pickedRow = -1;
    for (const Ref<ItemHeroView>& view : screen->GetAllInChildren<ItemHeroView>()) {
        // The hero's slots show what he wears.
        if (view->Owner().GetName() != "cell")
            continue;
        const int row = cell++ / GameConstant::ITEM_INVENTORY_COLUMN;
        if (row == pickedRow || view->Item().isEquipInventory)
            continue;
        if (const Ref<Button> face = view->Owner().GetInChildren<Button>())
            pick = face, pickedRow = row;
    }
    co_return co_await PointAt(equip_hero, pick);
}

Task<StepRun> ConfirmEquipItem() {
    co_return co_await PointInWindow(confirm_equip_item, 5, ModalKey::ItemUpgrade, "equip_btn", {.hideLater = true});
}

constexpr std::pair<TutorialStep, StepScript> scripts[] = {
    {go_to_shop, GoToShop},
    {go_to_gacha_card_tab, GoToGachaCardTab},
    {gacha_card_success, GachaCardSuccess},
    {go_to_equip_card, GoToEquipCard},
    {equip_card, EquipCard},
    {confirm_equip_card, ConfirmEquipCard},
    {go_to_shop_2, GoToShop2},
    {go_to_gacha_item_tab, GoToGachaItemTab},
    {gacha_hero_success, GachaHeroSuccess},
    {go_to_equip_item, GoToEquipItem},
    {equip_hero, EquipHero},
    {confirm_equip_item, ConfirmEquipItem},
};

} // namespace

void RegisterEquipmentSteps() {
    Tutorial::RegisterSteps(scripts);
}

} // namespace duskhold
