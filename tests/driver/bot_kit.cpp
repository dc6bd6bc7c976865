#include "driver/bot_kit.h"

#include "core/economy/money_service.h"
#include "core/scenes/scene_constant.h"
#include "driver/game.h"
#include "driver/player.h"
#include "engine/scene/scene.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/item_service.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

#include <map>

namespace test::Bot {

using namespace duskhold;

namespace {

bool Debugging() {
    return std::getenv("BOT_DEBUG") != nullptr;
}

/// Nothing but the home screen: no pop-up, no window.
bool AtHome() {
    return engine::Scene::ActiveName() == SceneConstant::HomeScene && Game::IsPresent("screen_main_menu") &&
           UILoader::Modals()->Count() == 0 && !Game::IsPresent("screen_loading");
}

/// Taps the home button of a window and waits until it is the player's.
void Open(std::string_view button, std::string_view window) {
    Player::WaitUntilReady();
    Player::Tap(button);
    Game::Until(window, 5);
    Player::WaitUntilReady();
}

/// Closes the window on top with the back key, as far as `window` is gone.
void Close(std::string_view window) {
    for (int tries = 0; tries < 5 && Game::IsPresent(window); ++tries) {
        Player::Back();
        Game::StepUntil([&] { return !Game::IsPresent(window); }, 2);
    }
    if (Game::IsPresent(window))
        throw PlayError(fmt::format("{} does not close", window));
    Player::WaitUntilReady();
}

// The draws.

struct Draw {
    GachaMode mode;
    GachaType type;
    /// The panel of the shop's page, and the page's tab.
    std::string_view panel;
    std::string_view tab;
};

/// Cards, then the better of the equipment draws; the plain equipment draw only for its own keys.
constexpr Draw CardDraw{GachaMode::Card, GachaType::Premium, "gacha_card_container", "TabGachaSkill"};
constexpr Draw ItemDraw{GachaMode::Item, GachaType::Premium, "gacha_10_weapon", "TabGachaItem"};
constexpr Draw PlainItemDraw{GachaMode::Item, GachaType::Normal, "gacha_item_normal", "TabGachaItem"};

bool CanPay(const std::optional<Resource>& price) {
    return price && price->type == ResourceType::MoneyType &&
           MoneyService::Balance(static_cast<MoneyType>(price->id)) >= price->number;
}

bool Opened(const Draw& draw) {
    return FeatureService::IsUnlockFeature(draw.mode == GachaMode::Card ? FeatureType::CardEquipment
                                                                        : FeatureType::ItemEquipment);
}

/// The button of the draw that the holdings pay for, keys before gems and ten before one; empty for none.
std::string_view Affordable(const Draw& draw) {
    for (const GachaCountType count : {GachaCountType::Gacha10, GachaCountType::Gacha1}) {
        const bool ten = count == GachaCountType::Gacha10;
        if (CanPay(GachaService::GetGachaKey(draw.mode, draw.type, count)))
            return ten ? "key10_btn" : "key_btn";
        if (draw.type == GachaType::Premium && CanPay(GachaService::GetGachaGem(draw.mode, draw.type, count)))
            return ten ? "gem10_btn" : "gem_btn";
    }
    return {};
}

/// Draws once through the panel's button and skips through the reveal to its close button.
void DrawOnce(const Draw& draw, std::string_view button) {
    Player::Tap(draw.tab);
    Player::Tap(fmt::format("{}/draws/{}", draw.panel, button));
    Game::Until(ModalKey::Gacha, 5);
    // A rare result stops the run of the reveal until it is skipped in turn.
    for (int presses = 0; presses < 40 && !Game::IsPresent("close_reveal_btn"); ++presses) {
        Player::WaitUntilReady();
        for (const std::string_view skip : {"skip_all_btn", "skip_btn"})
            if (Game::IsPresent(skip)) {
                Player::Tap(skip);
                break;
            }
        Game::StepUntil([] { return Game::IsPresent("close_reveal_btn"); }, 1);
    }
    Game::Until("close_reveal_btn", 5);
    Player::Tap("close_reveal_btn");
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::Gacha); }, 5);
    Player::WaitUntilReady();
}

// The items.

constexpr ItemType Kinds[] = {ItemType::Weapon, ItemType::Artifact, ItemType::Mount, ItemType::Hero};

/// Opens a piece from the inventory's list, or from its slot when it is worn.
void OpenPiece(const ItemResource& piece) {
    Player::Tap(fmt::format("item_{}", piece.inventoryId));
    Game::Until(ModalKey::ItemUpgrade, 5);
    Player::WaitUntilReady();
}

/// Presses the window's upgrade button once and answers whether the level went up.
bool PressUpgrade(const ItemResource& piece) {
    const int before = ItemService::Level(piece);
    Player::Tap("screen_item_upgrade/upgrade_btn");
    const auto raised = [&] {
        const std::optional<ItemResource> now = ItemService::GetItemResource(piece.inventoryId);
        return now && ItemService::Level(*now) > before;
    };
    return Game::StepUntil(raised, 2);
}

/// The worn piece of the lowest level that the gold and scrolls raise; none when no worn piece can be raised.
std::optional<ItemResource> LowestRaisable() {
    std::vector<ItemResource> worn = ItemService::GetAllItemEquips();
    std::ranges::stable_sort(worn, {}, [](const ItemResource& item) { return ItemService::Level(item); });
    for (const ItemResource& item : worn)
        if (ItemService::CanBuyUpgrade(item.inventoryId))
            return item;
    return std::nullopt;
}

// Research.

/// The nodes that the gold pays for now, in the table's order.
std::vector<const BuildingResearchConfig*> Researchable() {
    std::vector<const BuildingResearchConfig*> nodes;
    for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs())
        if (BuildingResearchService::CanUpgrade(node.row, node.column))
            nodes.push_back(&node);
    return nodes;
}

/// Buys each node that the gold pays for, a level a press, through its confirm window. Answers whether any was.
bool ResearchWhatPays() {
    if (!FeatureService::IsUnlockFeature(FeatureType::BuildingResearch) || Researchable().empty())
        return false;
    Open("building_research_btn", ModalKey::BuildingResearch);
    bool bought = false;
    for (bool again = true; again;) {
        again = false;
        for (const BuildingResearchConfig* node : Researchable()) {
            Player::Tap(fmt::format("node_{}_{}", node->row, node->column));
            Game::Until(ModalKey::BuildingResearchConfirm, 5);
            Player::WaitUntilReady();
            const int before = BuildingResearchService::GetNodeUpgradeCount(node->row, node->column);
            Player::Tap("screen_building_research_confirm/yes_btn");
            const bool done = Game::StepUntil(
                [&] { return BuildingResearchService::GetNodeUpgradeCount(node->row, node->column) > before; }, 2);
            if (Debugging())
                fmt::print(stderr, "research {} {}\n", BuildingResearchService::NodeKey(node->row, node->column),
                           done ? "done" : "refused");
            again = again || done;
            bought = bought || done;
            Close(ModalKey::BuildingResearchConfirm);
        }
    }
    Close(ModalKey::BuildingResearch);
    return bought;
}

// The cards.

/// Better cards first: the higher star, then the rarer, then the table's order.
auto CardRank(const CardResource& card) {
    return std::tuple{-card.star, -static_cast<int>(CardService::GetCardRarity(card.id))};
}

std::vector<CardResource> OwnedCards() {
    std::vector<CardResource> owned;
    for (const int id : DataManager::Cards().GetListId())
        if (const std::optional<CardResource> card = CardService::GetCard(id); card && card->star > 0)
            owned.push_back(*card);
    std::ranges::stable_sort(owned, {}, CardRank);
    return owned;
}

void OpenCard(int id) {
    Player::Tap(fmt::format("screen_card_inventory/card_{}/face/card_btn", id));
    Game::Until(ModalKey::CardUpgradeEquip, 5);
    Player::WaitUntilReady();
}

/// Presses the card window's button and waits until the window has gone, as equipping closes it.
void PressAndLeave(std::string_view button) {
    Player::Tap(fmt::format("screen_card_upgrade_equip/{}", button));
    if (!Game::StepUntil([] { return !Game::IsPresent(ModalKey::CardUpgradeEquip); }, 3))
        Close(ModalKey::CardUpgradeEquip);
    Player::WaitUntilReady();
}

} // namespace

void ComeHome() {
    Player::WaitUntilReady();
    UILoader::RemoveAll();
    engine::RunInApp(SceneLoadAsync::LoadAndShowLoading(SceneConstant::HomeScene));
    Game::StepUntil([] { return engine::Scene::ActiveName() == SceneConstant::HomeScene; }, 30);
    Game::Until("screen_main_menu", 30);
    // The pop-ups of what the wins opened come one after another, with a breath between them.
    for (int presses = 0; presses < 60; ++presses) {
        Player::WaitUntilReady();
        if (AtHome() && !Game::StepUntil([] { return !AtHome(); }, 2))
            return;
        if (!AtHome())
            Player::Back();
    }
    throw PlayError("the home screen stays covered");
}

int DrawWithWhatIsHeld() {
    if (!FeatureService::IsUnlockFeature(FeatureType::Shop))
        return 0;
    // Cards and equipment take turns, so that the gems go to both; keys go each to their own draw.
    bool cardsNext = true;
    const auto next = [&]() -> std::pair<const Draw*, std::string_view> {
        const Draw* cardsFirst[] = {&CardDraw, &ItemDraw, &PlainItemDraw};
        const Draw* itemsFirst[] = {&ItemDraw, &CardDraw, &PlainItemDraw};
        for (const Draw* draw : cardsNext ? cardsFirst : itemsFirst)
            if (Opened(*draw))
                if (const std::string_view button = Affordable(*draw); !button.empty()) {
                    cardsNext = draw != &CardDraw;
                    return {draw, button};
                }
        return {nullptr, {}};
    };
    int draws = 0;
    for (auto [draw, button] = next(); draw; std::tie(draw, button) = next()) {
        if (!Game::IsPresent(ModalKey::Shop))
            Open("shop_btn", ModalKey::Shop);
        if (Debugging())
            fmt::print(stderr, "draw {} {} with {} gems\n", draw->panel, button, MoneyService::Balance(MoneyType::Gem));
        DrawOnce(*draw, button);
        ++draws;
    }
    if (Game::IsPresent(ModalKey::Shop))
        Close(ModalKey::Shop);
    return draws;
}

void WearTheStrongest() {
    if (!FeatureService::IsUnlockFeature(FeatureType::ItemEquipment))
        return;
    Open("item_inventory", ModalKey::ItemInventory);
    // Merging makes new pieces that may merge again.
    for (int rounds = 0; rounds < 6 && ItemFusionService::CanMergeAll(); ++rounds) {
        Player::Tap("screen_item_inventory/merge_all_btn");
        Game::Until(ModalKey::MergeAllConfirm, 5);
        Player::WaitUntilReady();
        Player::Tap(fmt::format("{}/yes_btn", ModalKey::MergeAllConfirm));
        Game::StepUntil([] { return !Game::IsPresent(ModalKey::MergeAllConfirm); }, 3);
        // What the merge made is shown until it is collected.
        if (Game::StepUntil([] { return Game::IsPresent(ModalKey::ShowRewardCard); }, 2)) {
            Player::WaitUntilReady();
            Player::Tap(fmt::format("{}/collect_btn", ModalKey::ShowRewardCard));
            Game::StepUntil([] { return !Game::IsPresent(ModalKey::ShowRewardCard); }, 3);
        }
        Player::WaitUntilReady();
    }
    // A slot's level stays with the slot, so the pieces compare at the same level.
    for (const ItemType kind : Kinds) {
        const std::vector<ItemResource> pieces = ItemService::GetItemWithType(kind);
        const auto strongest = std::ranges::max_element(pieces, {}, ItemService::GetStatItem);
        if (strongest == pieces.end() || strongest->isEquipInventory)
            continue;
        OpenPiece(*strongest);
        Player::Tap("screen_item_upgrade/equip_btn");
        Game::StepUntil(
            [&] {
                const std::optional<ItemResource> worn = ItemService::GetEquipped(kind);
                return worn && worn->inventoryId == strongest->inventoryId;
            },
            2);
        if (Game::IsPresent(ModalKey::ItemUpgrade))
            Close(ModalKey::ItemUpgrade);
    }
    Close(ModalKey::ItemInventory);
}

void RaiseAndSlotCards() {
    if (!FeatureService::IsUnlockFeature(FeatureType::CardEquipment) || OwnedCards().empty())
        return;
    Open("card_inventory", ModalKey::CardInventory);
    for (const CardResource& card : OwnedCards()) {
        if (!CardService::CanUpgrade(card.id, false))
            continue;
        OpenCard(card.id);
        for (int stars = 0; stars < 10 && CardService::CanUpgrade(card.id, false); ++stars) {
            const int before = CardService::GetCard(card.id)->star;
            Player::Tap("screen_card_upgrade_equip/upgrade_btn");
            if (!Game::StepUntil([&] { return CardService::GetCard(card.id)->star > before; }, 2))
                break;
        }
        Close(ModalKey::CardUpgradeEquip);
    }
    // The best cards for the open slots: those in a slot that are not among them come out first.
    const std::vector<CardResource> ranked = OwnedCards();
    const std::size_t slots = static_cast<std::size_t>(CardService::GetCountMax() + 1);
    const std::vector<CardResource> best(ranked.begin(), ranked.begin() + std::min(slots, ranked.size()));
    const auto isBest = [&](int id) { return std::ranges::find(best, id, &CardResource::id) != best.end(); };
    std::vector<int> worn;
    for (const auto& [slot, id] : CardService::GetCardEquipDictionary())
        worn.push_back(id);
    for (const int id : worn)
        if (!isBest(id)) {
            OpenCard(id);
            PressAndLeave("unequip_btn");
        }
    for (const CardResource& card : best)
        if (CardService::GetIndexUnEquip(card.id) == GameConstant::NULL_NUMBER &&
            CardService::GetIndex() != GameConstant::NULL_NUMBER) {
            OpenCard(card.id);
            PressAndLeave("equip_btn");
            if (Debugging())
                fmt::print(stderr, "card {} at star {} in slot {}\n", card.id, card.star,
                           CardService::GetIndexUnEquip(card.id));
        }
    Close(ModalKey::CardInventory);
}

void SpendGold() {
    for (bool bought = true; bought;) {
        bought = ResearchWhatPays();
        const std::optional<ItemResource> piece =
            FeatureService::IsUnlockFeature(FeatureType::ItemEquipment) ? LowestRaisable() : std::nullopt;
        if (!piece)
            continue;
        Open("item_inventory", ModalKey::ItemInventory);
        OpenPiece(*piece);
        // Levels of the one piece while it stays the lowest that can be raised.
        while (LowestRaisable() && LowestRaisable()->inventoryId == piece->inventoryId && PressUpgrade(*piece))
            bought = true;
        Close(ModalKey::ItemUpgrade);
        Close(ModalKey::ItemInventory);
    }
}

} // namespace test::Bot
