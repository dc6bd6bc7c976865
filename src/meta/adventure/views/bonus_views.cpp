/*
 * Builds the rows, lists and cards that show an adventure's bonuses, and fills them from config
 * rows. Each widget creates its parts in OnAttach and keeps references to those that change later,
 * so SetData needs an attached widget. The list throws its items away and builds new ones at each
 * SetData, while a shrine card refills the same parts. A card that can be played also needs
 * SetSlot: SetData decides whether a tap counts, and SetSlot says which shrine the tap asks
 * AdventureService for.
 */
#include "meta/adventure/views/bonus_views.h"

#include "core/text/localization.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/shrine_service.h"
#include "ui/economy/money_bar.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

constexpr Localization::Table Text{"adventure"};

} // namespace

void BlessingCurseItem::OnAttach() {
    AsRow(Theme::Gap::Small).FillX();
    Theme::Icon(*this, iconPath, Theme::IconSize::Medium);
    Widget& words = Theme::Column(*this, 0).FillX().Align(Anchor::Left);
    Theme::Text(words, name).AlignLeft();
    content = Theme::Caption(words).AlignLeft();
}

void BlessingCurseItem::SetData(std::string text) {
    content->SetText(std::move(text));
    Show();
}

void BlessingCurseList::OnAttach() {
    AsRow(Theme::Gap::Medium).FillX().Align(Anchor::TopLeft);
    blessingAnchor = Theme::Column(*this, Theme::Gap::Small).Named("blessings").FillX().Align(Anchor::TopLeft);
    curseAnchor = Theme::Column(*this, Theme::Gap::Small).Named("curses").FillX().Align(Anchor::TopLeft);
    none = Theme::Text(*this, Text("no_bonuses")).Named("no_bonuses").AlignLeft();
}

void BlessingCurseList::SetData(const std::vector<BlessingCurseAdventureConfig>& rows) {
    // Both columns are emptied first, headings included, so that a second call does not add to the
    // rows of the first.
    for (const Ref<Widget>& anchor : {blessingAnchor, curseAnchor}) {
        anchor->RemoveChildren();
        anchor->Hide();
    }
    for (const BlessingCurseAdventureConfig& row : rows) {
        Widget& anchor = row.IsCurse() ? *curseAnchor : *blessingAnchor;
        // A hidden column has no heading yet, so its first row shows it and adds one. For curse,
        // blessing, curse, the first two rows each bring a heading and the third adds only its
        // item.
        if (!anchor.IsShown()) {
            anchor.Show();
            Theme::Tag(anchor, Text(row.IsCurse() ? "curses" : "blessings"),
                       row.IsCurse() ? Theme::Tone::Red : Theme::Tone::Green);
        }
        anchor.AddChild<BlessingCurseItem>(fmt::format("bless_curse_{}", row.id), row.IconPath(), row.GetLocalizeName())
            .SetData(row.GetLocalize(row.ValueColour()));
    }
    none->Show(rows.empty());
}

void ShrineItemView::OnAttach() {
    // As tall as the shrine beside it, so that a pair of cards lines up whatever their words.
    AsColumn().Width(340).FillY();
    card = Theme::Card(*this);
    card->AsColumn(Theme::Gap::Small).Fill().Padding({18, 18, 18, 18});
    image = Theme::Icon(*card, {}, Theme::IconSize::Cell);
    name = Theme::Heading(*card);
    des = Theme::Text(*card).FillX();
    Theme::Spacer(*card);
    button = card->AddChild<PriceButton>("take_btn", Text("take_shrine"), Theme::Tone::Green);
    button->OnClick([this] { Take(); });
    lockObject = Theme::Icon(*card, Theme::Glyph("lock"), Theme::IconSize::Small);
    lockObject->At(Anchor::TopRight, {-10, -10});
}

void ShrineItemView::SetData(const ShrineBuffConfig& config, bool play, bool enable, bool isLock, bool showPrice) {
    shrineBuffConfig = config;
    canPlay = play;
    image->SetPicture(config.IconPath());
    name->SetText(config.GetLocalizeName());
    des->SetText(config.GetLocalize(config.ValueColour()));
    // What the tap pays is what the service asks; a shrine that it does not offer stands only in the list.
    const std::optional<AdventureService::ShrinePrice> price = AdventureService::GetShrinePrice(config);
    Show(!showPrice || price);
    // Icon and price are set at every call, even to an empty glyph and no price, because the card
    // may have been filled for another shrine before.
    button->SetIcon(showPrice && price && price->video ? Theme::Glyph("video") : std::string_view{});
    button->SetPrice(showPrice && price ? price->gems : std::nullopt);
    button->Show(play);
    // The grey is for the eye only: enable is not kept, and Take asks canPlay alone.
    Theme::SetCardKind(*card, enable ? Theme::CardKind::Plain : Theme::CardKind::Grey);
    image->SetGrey(!enable);
    lockObject->Show(isLock);
}

// Until this runs the card stands for node 0, slot 0 and not the big one, so call it before a
// playable card can be tapped.
void ShrineItemView::SetSlot(int row, int place, bool isBig) {
    node = row;
    slot = place;
    big = isBig;
}

void ShrineItemView::Take() {
    // The service checks the slot, pays the shrine as it says, and passes its row once.
    if (canPlay)
        AdventureService::ChooseShrine(node, slot, big);
}

} // namespace duskhold
