/*
 * Draws one resource as a square cell whose parts scale with `size`. `OnAttach` builds every part
 * once, most of the optional ones hidden, and `SetData` then only swaps pictures and shows or
 * hides them, so a cell can be filled again with another kind of resource. It also keeps the
 * resource, from which a tap's `ShowInfo` chooses what to open.
 */
#include "ui/economy/icon_view.h"

#include "core/base/game_constant.h"
#include "core/data/paths.h"
#include "core/economy/money_service.h"
#include "core/text/number_text.h"
#include "ui/economy/reward_screens.h"
#include "ui/links.h"

namespace duskhold {

using namespace engine;

namespace {

/// Owning one of these is all that counts.
bool IsPackFlag(const Resource& resource) {
    // Rests on the order of `MoneyType`: a value put between `RemoveAds` and `CoinX3` becomes a
    // flag too and loses its amount.
    return resource.type == ResourceType::MoneyType && resource.id >= static_cast<int>(MoneyType::RemoveAds) &&
           resource.id <= static_cast<int>(MoneyType::CoinX3);
}

} // namespace

void IconView::OnAttach() {
    Size(size);
    Theme::Audible(*this).OnClick([this] { ShowInfo(); });
    rarityFrame = AddChild<Image>("rarity_frame").Cover();
    // A card's border is its plate, under the picture.
    cardRarity = AddChild<Image>("card_rarity").Cover().Hidden();
    icon = Theme::Icon(*this, {}, size * 0.76f).At(Anchor::Centre, {0, -size * 0.02f});
    gradeIcon = Theme::Icon(*this, PathOf(PathResourceUtils::iconItemGrade, "s"), size * 0.38f).Named("grade");
    gradeIcon->At(Anchor::TopLeft, {-4, -4}).Hide();
    // The font follows the cell within limits: a size of 100 gives 23, while 70 would give 16.1
    // and is held at 18, and 130 would give 29.9 and is held at 28.
    value = Theme::Value(*this).SetFontSize(std::clamp(size * 0.23f, 18.f, 28.f));
    value->At(Anchor::BottomRight, Vec2{-0.09f, -0.04f} * size).MaxWidth(size * 0.85f);

    darkBackground = AddShade("dark_background");
    claimLabel = AddShade("claim_label");
    Theme::Icon(*claimLabel, Theme::Glyph("check"), size * 0.6f);
    bonusLabel = AddTag("bonus_label", Theme::Tone::Green, "bonus");
    firstLabel = AddTag("first_label", Theme::Tone::Red, "first_clear");
}

Image& IconView::AddShade(std::string name) {
    Image& shade = AddChild<Image>(std::move(name), Theme::PartPath("rounded"));
    return shade.SetColor(InkColor.WithAlpha(0.55f)).Cover(size * 0.04f).Hidden();
}

Widget& IconView::AddTag(std::string name, Theme::Tone tone, std::string_view textKey) {
    // May be wider than the cell by one medium gap, as the words seldom fit a small one.
    Image& tag = Theme::Tag(*this, Localization::Get("common", textKey), tone).Named(std::move(name));
    return tag.At(Anchor::Top, {0, -10}).MaxWidth(size + Theme::Gap::Medium).Hidden();
}

void IconView::OnDisable() {
    SetClaimLabel(false);
    SetBonusLabel(false);
    SetDarkBackgroundLabel(false);
}

void IconView::SetData(const Resource& shown, bool removeIfNumberEqualOne) {
    resource = shown;
    const bool isMoney = shown.type == ResourceType::MoneyType;
    const bool isCard = shown.type == ResourceType::Card;
    // A currency's rarity comes from the service; the one in the resource is ignored.
    const Rarity rarity = isMoney ? MoneyService::GetRarity(static_cast<MoneyType>(shown.id)) : shown.rarity;

    icon->SetPicture(Picture::Find(shown.ResourceKey()));
    // Exactly one of the two plates shows: `cardRarity` for a card, `rarityFrame` for all else.
    rarityFrame->SetPicture(PathOf(PathResourceUtils::iconRarity, static_cast<int>(rarity))).Show(!isCard);
    cardRarity->SetPicture(Picture::Find(isCard ? UiLinks::Cards().borderPath(shown.id) : "")).Show(isCard);
    gradeIcon->Show(shown.type == ResourceType::Item && UiLinks::Items().isGradeS(shown.id));

    // One gold still reads as an amount, while one item is left bare unless the caller passes
    // false. A pack flag is bare at any number.
    const bool bare = IsPackFlag(shown) || (removeIfNumberEqualOne && !isMoney && shown.number == 1);
    value->SetText(bare ? "" : U::FormatNumber(shown.number));
}

void IconView::ShowInfo() {
    // The callback wins even in a cell without data. It is run from a copy, so that it may call
    // `SetCallBack` without destroying the function that is running. Special upgrade items skip
    // the preview and fall through to the general modal.
    if (callBackOnClick)
        std::invoke(std::function{callBackOnClick});
    else if (!resource)
        return;
    else if (resource->type == ResourceType::Item && !UiLinks::Items().isSpecialUpgradeItem(resource->id))
        ShowItemPreview(*resource);
    else if (resource->type == ResourceType::Card)
        UiLinks::Cards().showInfo(resource->id);
    else
        UILoader::ShowModal(ModalKey::ResourceInfo, ResourceInfoProperty{*resource});
}

void ShowItemPreview(const Resource& item) {
    ItemResource preview{item, GameConstant::NULL_NUMBER};
    // Set on a local copy, so the caller's item keeps its own level.
    preview.level = 0;
    UiLinks::Items().showInfo(preview);
}

} // namespace duskhold
