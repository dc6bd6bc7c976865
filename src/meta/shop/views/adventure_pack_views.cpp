#include "meta/shop/views/adventure_pack_views.h"

#include "core/events/events.h"
#include "core/text/localization.h"
#include "meta/adventure/adventure_service.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float CardWidth = 280;

} // namespace

// A shop node's packs.

void ScrollerAdventurePack::OnEnable() {
    started = true;
    InitOrUpdateView();
}

void ScrollerAdventurePack::SetData(int shop, bool) {
    shopId = shop;
    InitOrUpdateView();
}

void ScrollerAdventurePack::InitOrUpdateView() {
    // Both the start-up and the shop are needed, in either order.
    if (!started || !shopId)
        return;
    if (!packs) {
        packs = AddChild<PackList>("packs", ShopFamilies::AdventurePack,
                                   [this] { return AdventurePacks::NodeShopPacks(shopId.value_or(0)); });
        packs->CardWidth(CardWidth);
    }
    packs->InitOrUpdateView();
}

bool ScrollerAdventurePack::CanPurchase() const {
    return shopId && AdventurePacks::CanPurchase(*shopId);
}

// The passes.

void AdventurePassPackView::OnAttach() {
    // As tall as the other pass beside it.
    Width(CardWidth).FillY();
    pack = AddChild<PackView>("pack", ShopFamilies::AdventurePassPack, id);
    pack->CardWidth(CardWidth);
    pack->TakesWith(
        [](int passId, PurchaseType type, const RewardToken&) { return AdventurePacks::TakePass(passId, type); },
        AdventurePacks::CanTakePass);
}

void AdventurePassPackView::OnEnable() {
    for (const AnyEvent event : {AnyEvent(AdventureService::PassNode), AnyEvent(ShopService::PackTaken)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    UpdateView();
}

void AdventurePassPackView::OnDisable() {
    AppBus().StopAll(this);
}

void AdventurePassPackView::SetData(int passId) {
    id = passId;
    pack->SetData(passId);
    UpdateView();
}

void AdventurePassPackView::UpdateView() {
    pack->UpdateView();
    Show(AdventurePacks::IsPassShown(id));
}

void ScrollerAdventurePassPack::OnAttach() {
    views.name = "pass";
    AsRow(Theme::Gap::Medium).Align(Anchor::Top);
}

void ScrollerAdventurePassPack::InitOrUpdateView() {
    views.Show(
        *this, ShopService::Packs(ShopFamilies::AdventurePassPack),
        [](AdventurePassPackView& view, const PackTemplateConfig& pass) { view.SetData(pass.id); }, 0);
    // Each pass shows itself as its rules say, whatever the list showed.
    for (const Ref<AdventurePassPackView>& view : views.All())
        view->UpdateView();
}

// The hero packs.

void AdventureHeroPackView::OnAttach() {
    Width(CardWidth).FillY();
    pack = AddChild<PackView>("pack", ShopFamilies::AdventureHeroPack, id);
    pack->CardWidth(CardWidth);
    // Until the player owns the hero, the card shows its rewards and a locked button in place of Collect, and the
    // take refuses it by the same rule.
    pack->TakesWith(AdventurePacks::TakeHeroPack, {});
    pack->LockedWhile([this](int) { return isLocked; }, [this] { ShowNoti(); });
}

void AdventureHeroPackView::OnEnable() {
    // A hero may have been won since the list was last shown.
    SetState(AdventurePacks::IsHeroPackLocked(id));
}

void AdventureHeroPackView::SetData(int packId) {
    id = packId;
    pack->SetData(packId);
    SetState(AdventurePacks::IsHeroPackLocked(packId));
}

void AdventureHeroPackView::SetState(bool isLock) {
    isLocked = isLock;
    pack->UpdateView();
}

void AdventureHeroPackView::ShowNoti() {
    UILoader::ShowNotification(
        Localization::Get("common", "unlock_at_next_reward_node", AdventurePacks::HeroPackRow(id)));
}

void ScrollerAdventureHeroPack::OnAttach() {
    views.name = "hero_pack";
    AsRow(Theme::Gap::Medium).Align(Anchor::Top);
}

void ScrollerAdventureHeroPack::InitOrUpdateView() {
    views.Show(
        *this, AdventurePacks::HeroPacks(),
        [](AdventureHeroPackView& view, const AdventureHeroPackConfig* pack) { view.SetData(pack->id); }, 0);
}

void ScreenAdventureHeroPack::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("shop", "adventure_hero_pack"), Theme::WindowWidth::Large);
    container = window;
    Theme::Text(window, Localization::Get("shop", "adventure_hero_pack_des")).Wrap();
    Theme::ScrollRow(window).FillX().AddChild<ScrollerAdventureHeroPack>("hero_packs");
}

void RegisterAdventurePackScreens() {
    UILoader::Register<ScreenAdventureHeroPack>(ModalKey::ScreenAdventureHeroPack);
}

} // namespace duskhold
