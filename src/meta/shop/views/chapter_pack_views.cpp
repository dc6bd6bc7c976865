#include "meta/shop/views/chapter_pack_views.h"

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "meta/campaign/player_world_map.h"
#include "meta/shop/shop_service.h"
#include "meta/shop/views/shop_text.h"
#include "ui/economy/purchase_template.h"
#include "ui/theme/theme.h"
#include "ui/widgets/snap.h"
#include "ui/widgets/tabs.h"

namespace duskhold {

using namespace engine;

namespace {

/// Inside the card's sides.
constexpr float Room = 230;
/// A little narrower than the room, so that a name of two lines leaves the button on the screen.
constexpr Vec2 ArtSize{196, 173};

} // namespace

void ChapterPackView::OnAttach() {
    Named(fmt::format("chapter_{}", id));
    // Closed cards keep the height of the open ones.
    AsColumn(0).Width(Room + 2 * Theme::Gap::Medium).FillY();
    card = Theme::Card(*this);
    card->AsColumn(Theme::Gap::Small).Fill().Padding(Theme::Gap::Medium).Align(Anchor::Top);
    card->AddChild<Image>("art", ShopService::PackPicture(ShopFamilies::ChapterPack, id)).Size(ArtSize.x, ArtSize.y);
    face = card->AddChild<PurchaseTemplate>("face");
    face->NameRoom(Room);
    face->InitButtons({}, {}, [this] { Take(PurchaseType::IAP); }, [this] { Take(PurchaseType::Free); });
    // Where the button of an open pack stands, the closed one says what opens it, clear of its picture and name.
    notice = Theme::Row(*card, Theme::Gap::Small).Named("notice");
    Theme::Icon(*notice, Theme::Glyph("lock"), Theme::IconSize::Small);
    conditionTxt = Theme::Text(*notice).Named("condition_txt");
    conditionTxt->Width(Room - Theme::IconSize::Small - Theme::Gap::Small).Wrap();
    // The cover stops every press on the pack beneath it.
    hide = AddChild("hide").Cover().BlockPresses();
}

void ChapterPackView::OnEnable() {
    for (const AnyEvent event : {AnyEvent(ShopService::PackTaken), AnyEvent(PlayerWorldMap::PassedStage)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    UpdateView();
}

void ChapterPackView::OnDisable() {
    AppBus().StopAll(this);
}

void ChapterPackView::Take(PurchaseType type) {
    if (ShopService::TakePack(ShopFamilies::ChapterPack, id, type, this))
        UpdateView();
}

void ChapterPackView::UpdateView() {
    const PackTemplateConfig* config = ShopService::FindPack(ShopFamilies::ChapterPack, id);
    if (!config)
        return;
    const int world = id / 1000, map = id % 1000;
    const PurchaseType type = ShopService::CurrentOption(ShopFamilies::ChapterPack, id);
    const bool open = ShopService::IsOpenPackChapter(id);
    // A pack once taken is never covered again.
    const bool taken = ShopService::GetPurchasePackCount(ShopFamilies::ChapterPack, id, type) >= 1;
    const bool covered = !taken && !open;
    face->SetData({.purchaseType = open ? type : PurchaseType::None,
                   .activePack = ShopService::IsActivePack(ShopFamilies::ChapterPack, id),
                   .localize = Format(ShopText("chapter_pack_name"), map,
                                      Localization::Get("world_map", fmt::format("world_{}_map_{}", world, map))),
                   .count = ShopService::CountText(ShopFamilies::ChapterPack, id),
                   // Under the cover, the notice takes the place of the value ribbon.
                   .sale = covered ? 0 : config->sale,
                   .rewards = config->Rewards()});
    face->ShowDiscountIap();
    Theme::SetCardKind(*card, covered ? Theme::CardKind::Grey : Theme::CardKind::Plain);
    notice->Show(covered);
    hide->Show(covered);
    conditionTxt->SetText(Format(ShopText("pass_world_map_x_to_open"), world, map));
}

void ScrollerChapterPack::OnAttach() {
    AsColumn(Theme::Gap::Small).Fill();
    Widget& middle = Theme::Row(*this).Fill();
    auto& left = Theme::RoundButton(middle, "left_btn", Theme::Glyph("arrow_left"));
    carousel = Theme::ScrollRow(middle).Fill();
    carousel->Named("chapter_carousel");
    auto& right = Theme::RoundButton(middle, "right_btn", Theme::Glyph("arrow_right"));
    snap = carousel->Owner().Add<Snap>(carousel);
    // Shrunk, a neighbour's texts would be too small to read; cut, its name could not be read at all.
    snap->scaleSnap = false;
    snap->wholeItems = true;
    snap->SetArrows(left, right);
    empty = Theme::Heading(*this, ShopText("chapter_pack_empty")).Named("empty");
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
    tabs.AddTab("TabChapterPack", ShopText("tab_chapter_pack"), page, "Graphics/IconMaps/island_world_1_map_1");
}

} // namespace duskhold
