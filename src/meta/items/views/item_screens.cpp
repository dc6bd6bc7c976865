#include "meta/items/views/item_screens.h"

#include "battle/allies/hero/hero_config.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "engine/anim/rig_view.h"
#include "meta/items/item_down_service.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/item_service.h"
#include "ui/economy/icon_view.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/reward_screens.h"
#include "ui/economy/rewards_view.h"
#include "ui/home/screen_main_menu.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/screen_confirm.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
namespace Events = EventName::ItemInventory;

namespace {

constexpr ItemType Slots[] = {ItemType::Weapon, ItemType::Artifact, ItemType::Mount, ItemType::Hero};
constexpr int FilterCount = 5;

std::string ItemText(std::string_view key) {
    return Localization::Get("common", key);
}

std::string RarityName(Rarity rarity) {
    return Localization::Get("rarity", fmt::format("rarity_{}", static_cast<int>(rarity)));
}

void OpenItem(const ItemResource& item) {
    if (ItemService::IsSpecialUpgradeItem(item.id))
        return UILoader::ShowModal(ModalKey::ResourceInfo, ResourceInfoProperty{item}), void();
    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{item.id, item.inventoryId});
}

std::vector<Name> ItemEvents() {
    return {Events::EquipItemWeapon,   Events::UnEquipItemWeapon, Events::UpgradeItemSuccess,
            Events::FusionItemSuccess, Events::MergeAllSuccess,   EventName::Resources::UpdateResource};
}

} // namespace

HeroPower HeroShowStatOutGame() {
    HeroPower power;
    for (const StatModel& stat : DataManager::HeroConfigCollection().GetById(HeroUnitId).stats) {
        if (stat.statType == RPGStatType::Health && power.health == 0)
            power.health = stat.statValue;
        if (stat.statType == RPGStatType::Attack && power.attack == 0)
            power.attack = stat.statValue;
    }
    for (const ItemResource& item : ItemService::GetAllItemEquips()) {
        const float amount = ItemService::GetStatItem(item);
        if (amount == GameConstant::NULL_NUMBER)
            continue;
        if (ItemService::GetItemRPGStatType(item.id) == RPGStatType::Health)
            power.health += amount;
        else if (ItemService::GetItemRPGStatType(item.id) == RPGStatType::Attack)
            power.attack += amount;
    }
    return power;
}

void ItemHeroView::OnAttach() {
    auto& cell = AddChild<IconView>(fmt::format("item_{}", itemResource.inventoryId), size);
    cell.SetData(itemResource);
    cell.SetCallBack(onClick);
    if (itemResource.isEquipInventory)
        Theme::Tag(cell, ItemText("equipped"), Theme::Tone::Green).At(Anchor::Bottom, {0, 8});
    // From Unique up, the fusions counted towards the next rarity.
    if (const int count = itemResource.GetUpgradeCount(); count > 0)
        Theme::Tag(cell, fmt::format("+{}", count), Theme::Tone::Violet).At(Anchor::TopLeft, {-6, -6});
    if (ItemFusionService::IsEquipItemInFusion(itemResource.inventoryId))
        Theme::Selection(cell);
}

void ScreenItemInventory::OnAttach() {
    auto& page = Theme::Page(*this, ItemText("equipment_title"), "Graphics/Backdrops/equipment");
    AddMoneyBar(*page.corner, MoneyType::Gold);
    AddMoneyBar(*page.corner, MoneyType::Gem);
    page.AsRow(Theme::Gap::Large);

    Widget& hero = Theme::Column(page, Theme::Gap::Small).Width(460).FillY();
    slots = Theme::Grid(hero, 4, Theme::Gap::Small);
    Widget& figure = hero.AddChild("figure").Fill();
    heroPreview = AddPedestal(figure);
    Widget& numbers = Theme::Row(hero, Theme::Gap::Large);
    healthTxt =
        Theme::StatRow(Theme::Pill(numbers), "Graphics/IconStat/iconStat_6", Localization::Get("stats", "stat_6"));
    damageTxt =
        Theme::StatRow(Theme::Pill(numbers), "Graphics/IconStat/iconStat_0", Localization::Get("stats", "stat_0"));

    Widget& list = Theme::Column(page, Theme::Gap::Small).Fill();
    auto& tabs = list.AddChild<ButtonContainer>("filters");
    const char* names[FilterCount] = {"all", "item_type_1", "item_type_2", "item_type_3", "item_type_4"};
    for (int filter = 0; filter < FilterCount; ++filter)
        tabs.AddTab(fmt::format("filter_{}", filter),
                    filter == 0 ? ItemText("all") : Localization::Get("item", names[filter]));
    tabs.OnPick([this](int pick) {
        itemFilter = pick;
        Refresh();
    });
    loopList = Theme::ScrollList(list).Fill();
    loopList->AsGrid(5, Theme::Gap::Small).Align(Anchor::TopLeft);
    empty = Theme::Text(list, ItemText("inventory_empty"));
    Widget& actions = Theme::Row(list, Theme::Gap::Medium);
    Theme::Button(actions, "merge_all_btn", ItemText("merge_all"), Theme::Tone::Violet).OnClick([this] { MergeAll(); });
    Theme::Button(actions, "fusion_btn", ItemText("fusion"), Theme::Tone::Blue)
        .SetIcon(Theme::Glyph("hammer"))
        .OnClick([] { UILoader::ShowModal(ModalKey::ItemFusion); });
}

void ScreenItemInventory::OnEnable() {
    for (const Name event : ItemEvents())
        AppBus().Listen(event, this, &ScreenItemInventory::Refresh);
    Refresh();
}

void ScreenItemInventory::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenItemInventory::Refresh() {
    slots->RemoveChildren();
    for (const ItemType type : Slots) {
        Widget& slot = slots->AddChild(fmt::format("slot_{}", static_cast<int>(type)));
        if (const std::optional<ItemResource> item = ItemService::GetEquipped(type))
            slot.AddChild<ItemHeroView>("equipped", *item, [item = *item] { OpenItem(item); }, 92.f);
        else
            Theme::Icon(Theme::Icon(slot, Theme::PartPath("card_grey"), 92),
                        fmt::format("Graphics/IconItemType/slot_{}", static_cast<int>(type)), 64)
                .At(Anchor::Centre);
    }

    for (Object* old : std::vector(heroPreview->Stage().Children()))
        old->Destroy();
    const int mount = ItemService::GetHorsePick(), hero = ItemService::GetHeroPick();
    const int weapon = ItemService::GetCurrentWeaponPick();
    auto& rider = heroPreview->Stage().AddChild("rider").Add<RigView>(
        fmt::format("Graphics/Rigs/mount_{}", mount == GameConstant::NULL_NUMBER ? 3000 : mount));
    rider.Attach("saddle", fmt::format("Graphics/Rigs/hero_{}", hero == GameConstant::NULL_NUMBER ? 4000 : hero));
    rider.Attach("hand", fmt::format("Graphics/Rigs/weapon_{}", weapon == GameConstant::NULL_NUMBER ? 1000 : weapon));

    const HeroPower power = HeroShowStatOutGame();
    healthTxt->SetText(U::FormatNumber(power.health));
    damageTxt->SetText(U::FormatNumber(power.attack));

    loopList->RemoveChildren();
    const auto rows = ItemService::GetAllItemWithFilter(static_cast<ItemFilter>(itemFilter));
    for (const auto& row : rows)
        for (const ItemResource& item : row)
            loopList->AddChild<ItemHeroView>("cell", item, [item] { OpenItem(item); });
    empty->Show(rows.empty());
}

void ScreenItemInventory::MergeAll() {
    if (!ItemFusionService::CanMergeAll())
        return UILoader::ShowNotification(ItemText("can_not_merge"));
    UILoader::ShowModal(ModalKey::MergeAllConfirm,
                        ConfirmProperty{ItemText("confirm"), ItemText("confirm_merge_all"), [] {
                                            const std::vector<Reward> rewards = ItemFusionService::MergeAll();
                                            if (!rewards.empty())
                                                RewardsService::ShowToast(rewards);
                                            AppBus().Emit(Events::MergeAllSuccess);
                                        }});
}

void ScreenItemUpgrade::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    face = top.AddChild("face");
    Widget& about = Theme::Column(top, Theme::Gap::Small);
    rarityTxt = Theme::Heading(about).AlignLeft();
    levelTxt = Theme::Text(about).AlignLeft();
    desStatTxt = Theme::Text(about).AlignLeft();
    perkTxt = Theme::Caption(about).AlignLeft();
    Widget& buttons = Theme::Row(window, Theme::Gap::Large);
    equipBtn = Theme::Button(buttons, "equip_btn", ItemText("equip"), Theme::Tone::Blue).OnClick([this] { Equip(); });
    equippedTag = Theme::Tag(buttons, ItemText("equipped"), Theme::Tone::Green);
    requireContainer = Theme::Row(window, Theme::Gap::Large);
    upgradeBtn = Theme::Button(buttons, "upgrade_btn", ItemText("upgrade"), Theme::Tone::Green);
    upgradeBtn->SetIcon(Theme::Glyph("arrow_up")).OnClick([this] { Upgrade(); });
    maxLevel = Theme::Heading(buttons, Localization::Get("common", "max"));
    Theme::Button(buttons, "fusion_btn", ItemText("fusion"), Theme::Tone::Violet).OnClick([this] {
        if (!ItemFusionService::IsEquipItemInFusion(Property.inventoryId)) {
            ItemFusionService::ClearFusion();
            ItemFusionService::EquipFusion(0, Property.inventoryId);
        }
        UILoader::ShowModal(ModalKey::ItemFusion);
    });
}

void ScreenItemUpgrade::OnEnable() {
    for (const Name event : ItemEvents())
        AppBus().Listen(event, this, &ScreenItemUpgrade::UpdateView);
}

void ScreenItemUpgrade::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenItemUpgrade::OnPropertySet() {
    UpdateView();
}

void ScreenItemUpgrade::UpdateView() {
    const std::optional<ItemResource> item = ItemService::GetItemResource(Property.inventoryId);
    auto& frame = static_cast<Theme::WindowFrame&>(*container);
    if (!item) {
        // Fused away or merged while the window was open.
        frame.title->SetText(ItemService::GetNameLocalize(Property.id));
        face->RemoveChildren();
        for (const Ref<Widget>& part : {Ref<Widget>(levelTxt), Ref<Widget>(desStatTxt), Ref<Widget>(perkTxt), equipBtn,
                                        equippedTag, Ref<Widget>(upgradeBtn), Ref<Widget>(maxLevel), requireContainer})
            part->Hide();
        rarityTxt->SetText(Localization::Get("common", "null"));
        return;
    }
    frame.title->SetText(ItemService::GetNameLocalize(item->id));
    face->RemoveChildren();
    face->AddChild<IconView>("icon", Theme::IconSize::Huge).SetData(*item);
    rarityTxt->SetText(RarityName(item->rarity));
    levelTxt->SetText(fmt::format("{} {}", ItemText("level"), ItemService::Level(*item) + 1)).Show();
    desStatTxt->SetText(ItemService::GetLocalizeStatItem(*item)).Show();
    const std::string perks = ItemService::GetPerkItem(*item);
    perkTxt->SetText(perks).Show(!perks.empty());
    equipBtn->Show(!item->isEquipInventory && !ItemService::IsSpecialUpgradeItem(item->id));
    equippedTag->Show(item->isEquipInventory);
    const bool max = ItemService::IsLevelMax(item->inventoryId);
    const std::vector<Resource> costs = ItemService::GetResourceUpgrade(item->id, ItemService::Level(*item));
    const bool canLevel = !max && !costs.empty() && !ItemService::IsSpecialUpgradeItem(item->id);
    for (std::size_t index = requireViews.size(); index < costs.size(); ++index)
        requireViews.push_back(requireContainer->AddChild<MoneyBarRequireView>("require", true));
    for (std::size_t index = 0; index < requireViews.size(); ++index) {
        requireViews[index]->SetData(index < costs.size() ? std::optional(costs[index]) : std::nullopt);
        requireViews[index]->Show(canLevel && index < costs.size());
    }
    requireContainer->Show(canLevel);
    upgradeBtn->Show(canLevel);
    maxLevel->Show(max);
}

void ScreenItemUpgrade::Equip() {
    const int slot = Property.id / 1000;
    if (const std::optional<ItemResource> current = ItemService::GetEquipped(static_cast<ItemType>(slot)))
        ItemService::UnEquip(slot, current->inventoryId);
    if (ItemService::Equip(slot, Property.inventoryId))
        AppBus().Emit(Events::EquipItemWeapon);
    UpdateView();
}

void ScreenItemUpgrade::Upgrade() {
    const std::optional<ItemResource> item = ItemService::GetItemResource(Property.inventoryId);
    if (!item || ItemService::IsLevelMax(item->inventoryId))
        return;
    const std::vector<Resource> costs = ItemService::GetResourceUpgrade(item->id, ItemService::Level(*item));
    if (!MoneyService::IsEnoughManyMoney(costs, Shortfall::Tell))
        return;
    MoneyService::SubManyMoney(costs, "item_upgrade", std::to_string(item->id));
    if (ItemService::UpgradeItem(*item)) {
        AppBus().Emit<int>(Events::UpgradeItemSuccess, item->inventoryId);
        UILoader::ShowNotificationWithIcon(
            fmt::format("{} {} {}", ItemService::GetNameLocalize(item->id), ItemText("level"),
                        ItemService::Level(*ItemService::GetItemResource(item->inventoryId)) + 1),
            ItemService::GetIconResourcePath(item->id));
    }
}

void ScreenItemFusion::OnAttach() {
    auto& window = Theme::Window(*this, ItemText("fusion"), Theme::WindowWidth::Large);
    window.FillY().MaxHeight(680);
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    slotRow = Theme::Row(top, Theme::Gap::Medium).FillX(0);
    Widget& right = Theme::Column(top, Theme::Gap::Small);
    previewShow = Theme::Text(right);
    Widget& buttons = Theme::Row(right, Theme::Gap::Medium);
    fusionBtn =
        Theme::Button(buttons, "fuse_btn", ItemText("fuse"), Theme::Tone::Gold).OnClick([this] { OnClickFusion(); });
    Theme::Button(buttons, "merge_all_btn", ItemText("merge_all"), Theme::Tone::Violet).Small().OnClick([this] {
        OnClickMergeAll();
    });
    candidates = Theme::ScrollList(window).Fill();
    candidates->AsGrid(7, Theme::Gap::Small).Align(Anchor::TopLeft);
    UpdateFusionView();
}

void ScreenItemFusion::OnDisable() {
    ItemFusionService::ClearFusion();
}

void ScreenItemFusion::UpdateFusionView() {
    slotRow->RemoveChildren();
    for (int index = 0; index < ItemFusionService::FusionSlots; ++index) {
        Widget& slot = slotRow->AddChild(fmt::format("fusion_slot_{}", index));
        if (const std::optional<ItemResource> item = ItemFusionService::GetItemInSlot(index)) {
            slot.AddChild<ItemHeroView>("item", *item, [this, index, id = item->inventoryId] {
                ItemFusionService::UnEquipFusion(index, id);
                // Taking the main item out takes its foods with it.
                if (index == 0)
                    ItemFusionService::ClearFusion();
                AppBus().Emit(Events::UnEquipItemInFusion);
                UpdateFusionView();
            });
        } else {
            Theme::Icon(Theme::Icon(slot, Theme::PartPath("card_grey"), Theme::IconSize::Cell), Theme::Glyph("plus"),
                        Theme::IconSize::Small)
                .At(Anchor::Centre);
        }
        if (index == 0)
            Theme::Icon(slotRow->AddChild("plus"), Theme::Glyph("arrow_right"), Theme::IconSize::Small);
    }

    const std::optional<ItemResource> main = ItemFusionService::GetItemInSlot(0);
    const bool ready = ItemFusionService::CanFusionItem(main, ItemFusionService::GetFoodsInSlots());
    if (!main) {
        previewShow->SetText(ItemText("fusion_pick_main"));
    } else if (ItemFusionService::IsEnded(main->inventoryId)) {
        previewShow->SetText(fmt::format("{} - {}", RarityName(main->rarity), Localization::Get("common", "max")));
    } else {
        // What the fusion really gives: a rarity, or one more count at the same rarity.
        const Rarity next = ItemFusionService::GetNextRarity(main->inventoryId);
        const std::string step =
            ItemFusionService::IsRarityUpgrade(main->inventoryId)
                ? fmt::format("{} +{}", RarityName(next), ItemFusionService::GetUpgradeCountNext(main->inventoryId))
                : RarityName(next);
        previewShow->SetText(ready ? fmt::format("{} > {}", RarityName(main->rarity), step)
                                   : ItemText("fusion_pick_food"));
    }
    fusionBtn->Show(ready);

    candidates->RemoveChildren();
    const auto rows =
        main ? ItemFusionService::GetFoodItemWithFusion(main->inventoryId) : ItemFusionService::GetAllItemFusion();
    for (const auto& row : rows)
        for (const ItemResource& item : row)
            if (!ItemFusionService::IsEquipItemInFusion(item.inventoryId))
                candidates->AddChild<ItemHeroView>("cell", item, [this, item] { Pick(item); }, 88.f);
}

void ScreenItemFusion::Pick(const ItemResource& item) {
    const int slot = ItemFusionService::GetItemTypeEquipInfusion();
    if (slot == GameConstant::NULL_NUMBER)
        return UILoader::ShowNotification(ItemText("equip_fail"));
    if (ItemFusionService::EquipFusion(slot, item.inventoryId))
        AppBus().Emit(Events::EquipItemFusion);
    UpdateFusionView();
}

void ScreenItemFusion::OnClickFusion() {
    const std::optional<ItemResource> result = ItemFusionService::FusionSuccess();
    if (!result)
        return;
    RewardsService::ShowToast({{ResourceType::Item, result->id, 1, result->rarity, result->level}});
    AppBus().Emit(Events::FusionItemSuccess);
    UpdateFusionView();
}

void ScreenItemFusion::OnClickMergeAll() {
    if (!ItemFusionService::CanMergeAll())
        return UILoader::ShowNotification(ItemText("can_not_merge"));
    ItemFusionService::ClearFusion();
    const std::vector<Reward> rewards = ItemFusionService::MergeAll();
    if (!rewards.empty())
        RewardsService::ShowToast(rewards);
    AppBus().Emit(Events::MergeAllSuccess);
    UpdateFusionView();
}

void ScreenItemDown::OnAttach() {
    auto& window = Theme::Window(*this, ItemText("refund"), Theme::WindowWidth::Medium);
    container = window;
    auto& tabs = window.AddChild<ButtonContainer>("tabs");
    downLevelContainer = Theme::Column(window);
    downGradeContainer = Theme::Column(window);
    tabs.AddTab("tab_level", ItemText("refund_levels"), downLevelContainer);
    tabs.AddTab("tab_grade", ItemText("refund_counts"), downGradeContainer);

    levelRefund = Theme::Row(*downLevelContainer, Theme::Gap::Large);
    levelNothing = Theme::Text(*downLevelContainer, ItemText("refund_nothing"));
    levelConfirm =
        Theme::Button(*downLevelContainer, "level_down_btn", ItemText("refund"), Theme::Tone::Gold).OnClick([this] {
            paid = true;
            ItemDownService::OnLevelDown(Property.itemDownGrade.inventoryId, true);
            AppBus().Emit(Events::LevelDownSuccess);
            UpdateView();
        });
    gradeRefund = Theme::Row(*downGradeContainer, Theme::Gap::Large);
    gradeNothing = Theme::Text(*downGradeContainer, ItemText("refund_nothing"));
    gradeConfirm =
        Theme::Button(*downGradeContainer, "grade_down_btn", ItemText("refund"), Theme::Tone::Gold).OnClick([this] {
            paid = true;
            ItemDownService::OnGradeDown(Property.itemDownGrade.inventoryId);
            AppBus().Emit(Events::GradeDownSuccess);
            UpdateView();
        });
}

void ScreenItemDown::OnEnable() {
    AppBus().Listen(EventName::Ui::ToastRewardPopSuccess, this, &ScreenItemDown::OnRewardClosed);
}

void ScreenItemDown::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenItemDown::OnRewardClosed() {
    // Only after its own refund, and only this window: what lies under it stays open.
    if (std::exchange(paid, false))
        Run(OnPressPop());
}

void ScreenItemDown::OnPropertySet() {
    UpdateView();
}

void ScreenItemDown::UpdateView() {
    const int inventoryId = Property.itemDownGrade.inventoryId;
    const std::optional<ItemResource> item = ItemService::GetItemResource(inventoryId);
    const auto show = [](Widget& row, const std::optional<ItemResource>& before, const ItemResource& after,
                         const std::vector<Reward>& refund) {
        row.RemoveChildren();
        if (before)
            row.AddChild<IconView>("before", Theme::IconSize::Cell).SetData(*before);
        Theme::Icon(row, Theme::Glyph("arrow_right"), Theme::IconSize::Small);
        row.AddChild<IconView>("after", Theme::IconSize::Cell).SetData(after);
        row.AddChild<RewardsView>("refund", 80.f).InitOrUpdateView(refund);
    };

    const bool levels = item && ItemDownService::CanLevelDown(inventoryId);
    if (levels) {
        ItemResource after = *item;
        after.level = 0;
        show(*levelRefund, item, after, ItemDownService::GetLevelDownReward(inventoryId));
    }
    levelRefund->Show(levels);
    levelConfirm->Show(levels);
    levelNothing->Show(!levels);

    const bool counts = item && ItemDownService::CanGradeDown(inventoryId);
    if (counts) {
        ItemResource after = *item;
        after.upgradeRarityDict.erase(static_cast<int>(after.rarity));
        std::vector<Reward> refund{ItemDownService::GetGradeDownReward(inventoryId)};
        for (const Reward& reward : ItemDownService::GetLevelDownReward(inventoryId))
            refund.push_back(reward);
        show(*gradeRefund, item, after, refund);
    }
    gradeRefund->Show(counts);
    gradeConfirm->Show(counts);
    gradeNothing->Show(!counts);
}

void RegisterItemScreens() {
    UILoader::Register<ScreenItemDown>(ModalKey::GradeDown);
    UILoader::Register<ScreenItemInventory>(ModalKey::ItemInventory);
    UILoader::Register<ScreenItemUpgrade>(ModalKey::ItemUpgrade);
    UILoader::Register<ScreenItemFusion>(ModalKey::ItemFusion);
}

} // namespace duskhold
