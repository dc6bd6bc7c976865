#include "meta/shop/views/chapter_pack_views.h"

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "meta/campaign/player_world_map.h"
#include "meta/shop/shop_service.h"
#include "meta/shop/views/pack_views.h"
#include "ui/theme/theme.h"
#include "ui/widgets/snap.h"
#include "ui/widgets/tabs.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr Vec2 ArtSize{230, 203};

std::string Text(std::string_view key) {
    return Localization::Get("shop", key);
}

} // namespace

void ChapterPackView::OnAttach() {
    Named(fmt::format("chapter_{}", id));
    AsColumn(0);
    const int world = id / 1000, map = id % 1000;
    Image& frame = Theme::Card(*this, Theme::CardKind::Gold);
    frame.AsColumn(Theme::Gap::Small).Padding(Theme::Gap::Small).Width(ArtSize.x + 40);
    frame.AddChild<Image>("art", fmt::format("Graphics/ChapterPack/chapter_world_{}_map_{}", world, map))
        .Size(ArtSize.x, ArtSize.y);
    Theme::Heading(frame, Format(Text("chapter_pack_name"), map,
                                 Localization::Get("world_map", fmt::format("world_{}_map_{}", world, map))))
        .Named("chapter_name");
    pack = AddChild<PackView>("pack", ShopFamilies::ChapterPack, id);
    // The cover stops every press on the pack beneath it.
    auto& cover = AddChild<Button>("hide", Theme::PartPath("rounded"));
    cover.SetColor(InkColor.WithAlpha(0.6f)).Cover();
    hide = cover;
    Widget& notice = Theme::Column(cover, Theme::Gap::Small).At(Anchor::Centre);
    Theme::Icon(notice, Theme::Glyph("lock"), Theme::IconSize::Large);
    conditionTxt = Theme::Heading(notice).Named("condition_txt");
    conditionTxt->MaxWidth(ArtSize.x);
}

void ChapterPackView::OnEnable() {
    for (const AnyEvent event : {AnyEvent(ShopService::PackTaken), AnyEvent(PlayerWorldMap::PassedStage)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    UpdateView();
}

void ChapterPackView::OnDisable() {
    AppBus().StopAll(this);
}

void ChapterPackView::UpdateView() {
    pack->UpdateView();
    const PackTemplateConfig* config = ShopService::FindPack(ShopFamilies::ChapterPack, id);
    const PurchaseType type = ShopService::CurrentOption(ShopFamilies::ChapterPack, id);
    const bool taken = config && ShopService::GetPurchasePackCount(ShopFamilies::ChapterPack, id, type) >= 1;
    hide->Show(!taken && !ShopService::IsOpenPackChapter(id));
    conditionTxt->SetText(Format(Text("pass_world_map_x_to_open"), id / 1000, id % 1000));
}

void ScrollerChapterPack::OnAttach() {
    AsColumn(Theme::Gap::Small).Fill();
    Widget& middle = Theme::Row(*this).Fill();
    auto& left = Theme::RoundButton(middle, "left_btn", Theme::Glyph("arrow_left"));
    carousel = Theme::ScrollRow(middle).Fill();
    carousel->Named("chapter_carousel");
    auto& right = Theme::RoundButton(middle, "right_btn", Theme::Glyph("arrow_right"));
    snap = carousel->Owner().Add<Snap>(carousel);
    // Shrunk, a neighbour's texts would be too small to read.
    snap->scaleSnap = false;
    snap->SetArrows(left, right);
    empty = Theme::Heading(*this, Text("chapter_pack_empty")).Named("empty");
}

void ScrollerChapterPack::OnEnable() {
    InitOrUpdateView();
}

void ScrollerChapterPack::InitOrUpdateView() {
    snap->ResetSnap();
    carousel->RemoveChildren();
    const std::vector<PackTemplateConfig> packs = ShopService::ChapterPacks();
    for (const PackTemplateConfig& config : packs)
        snap->AddRectTransform(carousel->AddChild<ChapterPackView>("chapter", config.id));
    empty->Show(packs.empty());
    snap->SetupSnap(0);
}

void AddChapterPacksTab(ButtonContainer& tabs, Widget& pages) {
    auto& page = pages.AddChild<ScrollerChapterPack>("chapter_pack_page").Cover();
    tabs.AddTab("TabChapterPack", Text("tab_chapter_pack"), page, "Graphics/IconMaps/island_world_1_map_1");
}

} // namespace duskhold
