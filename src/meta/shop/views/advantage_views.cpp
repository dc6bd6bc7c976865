/*
 * Builds the shop page of lasting advantages: a strip of badges for those already owned, above a
 * sideways scroll of pack lists. The badges are created once on attach; afterwards only their
 * visibility changes, read from money balances on enable and on each resource update. The page
 * builder makes one pack list per family, ties the game-speed ones to an offer, and hands the
 * scroll a callback that gathers the cards of the active lists.
 */
#include "meta/shop/views/advantage_views.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/economy/resource.h"
#include "core/events/events.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/views/pack_views.h"
#include "meta/shop/views/shop_text.h"
#include "ui/theme/theme.h"
#include "ui/widgets/snap.h"
#include "ui/widgets/tabs.h"

namespace duskhold {

using namespace engine;

namespace {

/// The offer that lists a family, for the families that are listed only while theirs holds.
std::optional<OfferType> OfferOf(const PackFamily& family) {
    // Families are matched by address, so the argument must be the object in `ShopFamilies`
    // itself; a copy would match neither and be listed without a condition.
    if (&family == &ShopFamilies::GameSpeedPackX2)
        return OfferType::GameSpeedX2;
    if (&family == &ShopFamilies::GameSpeedPackX3)
        return OfferType::GameSpeedX3;
    return std::nullopt;
}

} // namespace

void OwnedAdvantagesView::OnAttach() {
    Image& well = Theme::Well(*this);
    AsRow(0).FillX();
    well.AsRow(Theme::Gap::Large).Padding({18, 8, 18, 8}).FillX();
    label = Theme::Caption(well, ShopText("owned_advantages"));
    for (const MoneyType flag : OwnedAdvantages) {
        Widget& badge = Theme::Row(well, Theme::Gap::Small).Named(fmt::format("owned_{}", static_cast<int>(flag)));
        Theme::Icon(badge, Resource::Money(flag, 1).ResourceKey(), Theme::IconSize::Small);
        Theme::Caption(badge, Resource::Money(flag, 1).GetNameLocalize());
        // Pushed in the order of `OwnedAdvantages`, because `UpdateView` pairs badge and flag by
        // index alone.
        badges.emplace_back(badge);
    }
    none = Theme::Caption(well, ShopText("no_advantage_owned")).Named("owned_none");
}

void OwnedAdvantagesView::OnEnable() {
    AppBus().Listen(MoneyService::UpdateResource, this, [this] { UpdateView(); });
    UpdateView();
}

void OwnedAdvantagesView::OnDisable() {
    AppBus().StopAll(this);
}

void OwnedAdvantagesView::UpdateView() {
    bool any = false;
    for (std::size_t index = 0; index < badges.size(); ++index) {
        // An advantage counts as owned when its flag's balance is above zero, so 1 and 3 show the
        // same single badge.
        const bool owned = MoneyService::Balance(OwnedAdvantages[index]) > 0;
        badges[index]->Show(owned);
        any = any || owned;
    }
    label->Show(any);
    none->Show(!any);
}

void AddAdvantagePacksTab(ButtonContainer& tabs, Widget& pages) {
    Widget& page = Theme::Column(pages, Theme::Gap::Medium).Named("advantage_pack_page").Cover().Align(Anchor::Top);
    page.AddChild<OwnedAdvantagesView>("owned_advantages");
    ScrollView& scroll = Theme::ScrollRow(page).FillX();
    Widget& row = scroll.AddChild("packs").AsRow(Theme::Gap::Medium).Align(Anchor::Top);
    std::vector<Ref<PackList>> lists;
    for (const PackFamily* family : ShopFamilies::Advantages) {
        auto& list = row.AddChild<PackList>(fmt::format("{}_list", family->source), *family);
        if (const std::optional<OfferType> offer = OfferOf(*family))
            list.Owner().Add<EnablePacksWithCondition>(*offer);
        lists.emplace_back(list);
    }
    // The families' cards make one row, of whole cards at either end of its scroll; a family not on offer has none.
    scroll.Owner().Add<WholeItems>(scroll, [lists] {
        // Collected afresh on each call, since an offer may have switched a list on or off in
        // between. The captured refs are tested before use, as a list may be gone by then.
        std::vector<Ref<Widget>> cards;
        for (const Ref<PackList>& list : lists)
            if (list && list->Owner().IsActive())
                std::ranges::move(list->Cards(), std::back_inserter(cards));
        return cards;
    });
    tabs.AddTab("TabAdvantages", ShopText("tab_advantages"), page, Theme::Glyph("star"));
}

} // namespace duskhold
