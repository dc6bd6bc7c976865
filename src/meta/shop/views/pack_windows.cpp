/*
 * Builds the shop's pack windows and lasting tabs, and registers the windows under their modal
 * keys. Each window fills itself when it is attached: the money windows share one class and differ
 * by the family given at registration, while the starter window is built around a single pack. The
 * tabs are added to a bar and a page holder that the caller passes in. The cards come from
 * `PackList` and `PackView`; the code here picks their family, width and options.
 */
#include "meta/shop/views/pack_windows.h"

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/time/player_time.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/views/pack_views.h"
#include "meta/shop/views/shop_text.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

/// The shop's name of each kind of raw pack, for its tab.
std::string_view KindKey(RawPack kind) {
    // There is no default case, so a compiler that warns of unhandled enumerators can point at a
    // kind added later. A value outside the enumeration ends at the last return, as gem.
    switch (kind) {
    case RawPack::Gold: return "gold";
    case RawPack::Gem: return "gem";
    case RawPack::Stamina: return "stamina";
    case RawPack::Bundle: return "bundle";
    }
    return "gem";
}

/// Four cards side by side in the widest window.
constexpr float CardWidth = 236;
/// The shop's four heroes side by side on a landscape screen, the last one's value ribbon in sight.
constexpr float HeroCardWidth = 280;

} // namespace

// The text keys are made from the family's source: a source of "x" reads "x_title" and "x_des", so
// a new family needs both entries in the shop's table.
void ScreenMoneyPack::OnAttach() {
    auto& window = Theme::Window(*this, ShopText(fmt::format("{}_title", family.source)), Theme::WindowWidth::Large);
    Theme::Text(window, ShopText(fmt::format("{}_des", family.source)));
    Theme::ScrollRow(window).FillX().AddChild<PackList>("packs", family).CardWidth(CardWidth);
}

void ScreenStarterPack::OnAttach() {
    auto& window =
        Theme::Window(*this, ShopText("starter_pack_title"), Theme::WindowWidth::Medium, {.ribbon = Theme::Tone::Gold});
    Widget& row = Theme::Row(window, Theme::Gap::Large).FillX();
    Widget& about = Theme::Column(row, Theme::Gap::Medium).FillX();
    const std::vector<PackTemplateConfig>& packs = ShopService::Packs(ShopFamilies::StarterPack);
    // A family without packs gives id 0 and the window is still built with it. Otherwise the first
    // pack alone is shown, however many follow.
    const int id = packs.empty() ? 0 : packs.front().id;
    Theme::Icon(about, ShopService::PackPicture(ShopFamilies::StarterPack, id), Theme::IconSize::Huge * 1.4f);
    Theme::Text(about, ShopText("starter_pack_des"));
    row.AddChild<PackView>("pack", ShopFamilies::StarterPack, id).ClosesWindow(PurchasedStarterPack);
}

void AddLastingPackTabs(ButtonContainer& tabs, Widget& pages) {
    Widget& heroes = Theme::Column(pages, Theme::Gap::Small).Named("hero_shop_page").Cover().Align(Anchor::Top);
    Theme::Text(heroes, ShopText("hero_shop_des"));
    Theme::ScrollRow(heroes).FillX().AddChild<PackList>("packs", ShopFamilies::HeroShop).CardWidth(HeroCardWidth);
    tabs.AddTab("TabHeroShop", ShopText("tab_heroes"), heroes, Theme::Glyph("crown"))
        .With<EnablePacksWithCondition>(OfferType::HeroShop, std::vector<AnyEvent>{ShopService::PackTaken});

    Widget& treasury = Theme::Column(pages, Theme::Gap::Small).Named("raw_pack_page").Cover().Align(Anchor::Top);
    auto& kinds = treasury.AddChild<ButtonContainer>("raw_tabs");
    Widget& lists = treasury.AddChild("raw_pages").Fill();
    for (const RawPack kind : RawPackKinds) {
        // One key makes three names: "gold" gives the page "raw_gold_page", the tab "TabRaw_gold"
        // and the text "tab_raw_gold".
        const std::string key(KindKey(kind));
        Widget& list = Theme::Column(lists).Named(fmt::format("raw_{}_page", key)).Cover();
        Theme::ScrollRow(list)
            .FillX()
            .AddChild<PackList>("packs", ShopFamilies::RawPack,
                                [kind] {
                                    // The kind is captured by value, as the list keeps this
                                    // function beyond the loop's turn. The collection is looked up
                                    // at each call, and null is the answer when it is absent.
                                    const RawPackCollection* raw = ShopService::GetShopWithType<RawPackCollection>(
                                        ShopFamilies::RawPack.collection);
                                    return raw ? raw->GetTemplateConfig(kind) : nullptr;
                                })
            .ShowsValues();
        kinds.AddTab(fmt::format("TabRaw_{}", key), ShopText(fmt::format("tab_raw_{}", key)), list);
    }
    tabs.AddTab("TabRawPack", ShopText("tab_vault"), treasury, Theme::Glyph("chest_gold_open"));
}

void RegisterPackWindows() {
    // The family goes in by address and the window keeps a reference to it, so it must outlive the
    // windows.
    UILoader::Register<ScreenMoneyPack>(ModalKey::GemPack, &ShopFamilies::GemPack);
    UILoader::Register<ScreenMoneyPack>(ModalKey::GoldPack, &ShopFamilies::GoldPack);
    UILoader::Register<ScreenMoneyPack>(ModalKey::OfferStaminaPack, &ShopFamilies::StaminaPack);
    UILoader::Register<ScreenStarterPack>(ModalKey::OfferStarterPack);
}

} // namespace duskhold
