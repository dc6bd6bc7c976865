// The home screen's steps that teach the equipment once it opens: one chain leads to the shop's item draws, draws one
// and equips an item, the other does the same with the card draws and a card. Each step finds the one control to
// press, lights it, and passes the player's tap on to it.
#include <array>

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

/// One lesson of the equipment: to the shop, to a tab of its draws, one draw, to the inventory, the piece to wear and
/// the equip button of its window. The card lesson and the item lesson differ only in these values.
struct Lesson {
    TutorialStep shop, tab, draw, inventory, wear, confirm;
    /// The shop's step names the next and leaves its light a moment longer.
    bool shopLeadsOn;
    const char* tabButton;
    const char* panel;
    MoneyType key;
    std::string_view inventoryButton;
    StepScript pickPiece;
    const char* confirmWindow;
};

constexpr Lesson CardLesson{.shop = go_to_shop,
                            .tab = go_to_gacha_card_tab,
                            .draw = gacha_card_success,
                            .inventory = go_to_equip_card,
                            .wear = equip_card,
                            .confirm = confirm_equip_card,
                            .shopLeadsOn = false,
                            .tabButton = "TabGachaSkill",
                            .panel = "gacha_card_container",
                            .key = MoneyType::GoldenCardKey,
                            .inventoryButton = "card_inventory",
                            .pickPiece = EquipCard,
                            .confirmWindow = ModalKey::CardUpgradeEquip};
constexpr Lesson ItemLesson{.shop = go_to_shop_2,
                            .tab = go_to_gacha_item_tab,
                            .draw = gacha_hero_success,
                            .inventory = go_to_equip_item,
                            .wear = equip_hero,
                            .confirm = confirm_equip_item,
                            .shopLeadsOn = true,
                            .tabButton = "TabGachaItem",
                            .panel = "gacha_10_weapon",
                            .key = MoneyType::GoldenItemKey,
                            .inventoryButton = "item_inventory",
                            .pickPiece = EquipHero,
                            .confirmWindow = ModalKey::ItemUpgrade};

template <const Lesson& Of>
Task<StepRun> GoToShop() {
    co_return co_await PointAtMenu(Of.shop, 5, "shop_btn",
                                   Of.shopLeadsOn ? Pointing{.next = Of.tab, .hideLater = true} : Pointing{});
}

template <const Lesson& Of>
Task<StepRun> GoToDrawTab() {
    co_return co_await PointAtDrawTab(Of.tab, Of.tabButton, Of.draw);
}

template <const Lesson& Of>
Task<StepRun> DrawOne() {
    co_return co_await Draw(Of.draw, Of.panel, Of.key);
}

template <const Lesson& Of>
Task<StepRun> GoToInventory() {
    co_return co_await PointAtMenu(Of.inventory, 7, Of.inventoryButton, {.hideLater = true});
}

template <const Lesson& Of>
Task<StepRun> ConfirmEquip() {
    co_return co_await PointInWindow(Of.confirm, 5, Of.confirmWindow, "equip_btn", {.hideLater = true});
}

template <const Lesson& Of>
constexpr std::array<std::pair<TutorialStep, StepScript>, 6> StepsOf() {
    return {{{Of.shop, GoToShop<Of>},
             {Of.tab, GoToDrawTab<Of>},
             {Of.draw, DrawOne<Of>},
             {Of.inventory, GoToInventory<Of>},
             {Of.wear, Of.pickPiece},
             {Of.confirm, ConfirmEquip<Of>}}};
}

} // namespace

void RegisterEquipmentSteps() {
    static constexpr auto cards = StepsOf<CardLesson>();
    static constexpr auto items = StepsOf<ItemLesson>();
    Tutorial::RegisterSteps(cards);
    Tutorial::RegisterSteps(items);
}

} // namespace duskhold
