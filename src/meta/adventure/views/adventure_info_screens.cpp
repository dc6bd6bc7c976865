/*
 * Builds three windows about the adventure, for the passes, the relics and the shrines, and the
 * column of buttons that opens them. Each window makes its widgets in OnAttach and reads the
 * changing state from AdventureService in OnEnable, so the widgets are reused while their content
 * is renewed. The buttons know the windows only by ModalKey, which RegisterAdventureInfoScreens
 * ties to the classes.
 */
#include "meta/adventure/views/adventure_info_screens.h"

#include "core/data/paths.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/relic_config.h"
#include "meta/adventure/shrine_service.h"
#include "meta/adventure/views/adventure_map_view.h"
#include "meta/adventure/views/bonus_views.h"
#include "meta/shop/views/adventure_pack_views.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/reward_screens.h"
#include "ui/economy/rewards_view.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

constexpr Localization::Table Text{"adventure"};

} // namespace

// The passes.

void ScreenAdventurePass::OnAttach() {
    auto& window = Theme::Window(*this, Text("pass_title"), Theme::WindowWidth::Large);
    container = window;
    window.FillY().MaxHeight(760);
    // The passes above what they would pay: a short screen scrolls down to the second.
    ScrollView& body = Theme::ScrollList(window);
    body.FillX().Gap(Theme::Gap::Medium);
    Widget& offer = Theme::Column(body, Theme::Gap::Small).Named("pass_offer").FillX();
    Theme::Text(offer, Text("pass_des")).Wrap();
    offer.AddChild<ScrollerAdventurePassPack>("passes");
    // Refresh hides whatever is in this list once the diamond pass is held; a further widget that
    // belongs to the offer only has to be added here.
    disableObject.emplace_back(&offer);
    heldObject = Theme::Tag(body, Text("pass_held"), Theme::Tone::Gold).Named("pass_held");
    Widget& well = Theme::Column(body, Theme::Gap::Small).FillX();
    Theme::Heading(well, Text("pass_rewards"));
    rewardsView = well.AddChild<RewardsView>("pass_rewards");
    emptyObject = Theme::Caption(well, Text("pass_rewards_empty")).Named("empty").Wrap();
}

void ScreenAdventurePass::OnEnable() {
    AppBus().Listen(AdventureService::PassNode, this, [this] { Refresh(); });
    Refresh();
}

void ScreenAdventurePass::Refresh() {
    const std::vector<Reward> rewards = RewardsService::FixDuplicateRewardsList(AdventureService::GetRewardPass());
    rewardsView->InitOrUpdateView(rewards);
    // The caption stands in for the reward list, so exactly one of the two has something to show.
    emptyObject->Show(rewards.empty());
    const bool diamond = AdventureService::IsActiveDiamond();
    for (const Ref<Widget>& shown : disableObject)
        shown->Show(!diamond);
    heldObject->Show(diamond);
}

void ScreenAdventurePass::OnCreate() {
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, this, [this] {
        // The flag is set once and not reset, so a second reward event during the closing starts
        // no second Close. The lambda takes the screen as a parameter instead of capturing it,
        // because a coroutine does not keep its lambda's captures alive: the temporary lambda is
        // gone once Close suspends, while a parameter lives in the coroutine's frame.
        if (!std::exchange(closing, true))
            Run([](ScreenAdventurePass& screen) -> Task<> { co_await screen.Close(); }(*this));
    });
}

void ScreenAdventurePass::OnDestroy() {
    AppBus().StopAll(this);
}

// The relics.

void RelicItemView::OnAttach() {
    Image& card = Theme::Card(*this);
    FillX();
    card.AsRow(Theme::Gap::Medium).FillX().Padding(Theme::Gap::Medium).Align(Anchor::Left);
    icon = Theme::Icon(card, {}, Theme::IconSize::Large).Named("icon");
    Widget& texts = Theme::Column(card, 2).FillX().Align(Anchor::Left);
    name = Theme::Heading(texts).Named("name").AlignLeft();
    description = Theme::Caption(texts).Named("description").AlignLeft().Wrap();
    Widget& buying = Theme::Column(card, Theme::Gap::Small).Width(190);
    number = Theme::Value(buying).Named("number");
    buyButton = buying.AddChild<PriceButton>("buy_btn", Text("relic_buy"), Theme::Tone::Green);
    buyButton->OnClick([this] { BuyRelic(); });
}

// Serves the first filling and every later refresh alike: the id is remembered for UpdateUI and
// BuyRelic, and the held number and the price are asked for anew each time. It also replaces the
// widget's general name, so relic 3 is found as relic_item_3.
void RelicItemView::SetData(int id) {
    relicId = id;
    Named("relic_item_" + std::to_string(id));
    name->SetText(RelicAdventureService::GetNameLocalize(id));
    description->SetText(RelicAdventureService::GetDesLocalize(id));
    icon->SetPicture(PathOf(PathResourceUtils::iconRelics, id));
    number->SetText(Localization::Get("adventure", "relic_held", AdventureService::GetRelicNumber(id)));
    require = AdventureService::GetRelicGemPrice(id);
    buyButton->SetPrice(require);
}

// A purchase changes both the number held and possibly the price, so a successful one refills the
// whole item; a refused one leaves it as it stands.
void RelicItemView::BuyRelic() {
    if (AdventureService::BuyRelic(relicId))
        SetData(relicId);
}

void ScreenAdventureRelicInfo::OnAttach() {
    auto& window = Theme::Window(*this, Text("relic_title"), Theme::WindowWidth::Medium);
    container = window;
    window.FillY().MaxHeight(760);
    AddMoneyBar(window, MoneyType::Gem);
    itemAnchor = Theme::ScrollList(window).FillX();
    // Each relic once, in the table's order; an opening shows them afresh.
    for (const RelicConfig& row : RelicAdventureService::GetAllRelicConfig()) {
        RelicItemView& item = itemAnchor->AddChild<RelicItemView>("relic_item");
        item.SetData(row.id);
        allItems.emplace_back(&item);
    }
}

// The items exist from OnAttach on; only their numbers and prices may have changed since the last
// opening.
void ScreenAdventureRelicInfo::OnEnable() {
    for (const Ref<RelicItemView>& item : allItems)
        item->UpdateUI();
}

// The shrines.

void ScreenAdventureShrineInfo::OnAttach() {
    auto& window = Theme::Window(*this, Text("shrine_title"), Theme::WindowWidth::Large);
    container = window;
    window.MaxHeight(660);
    itemAnchor = Theme::ScrollList(window).FillX();
    for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine))
        for (const AdventureSlotDetail& slot : row->details) {
            // A row is listed for having a shrine place, but its other places can be of other
            // types.
            if (slot.slotType != AdventureSlotTypes::Shrine)
                continue;
            Widget& pair = Theme::Row(*itemAnchor, Theme::Gap::Large).Named(fmt::format("shrines_{}", row->order));
            // Both shrines on offer at one place are shown side by side. Only the index is stored
            // here; its row is looked up at each opening.
            for (const int index : {slot.ValueAt(0), slot.ValueAt(1)})
                allItems.push_back({pair.AddChild<ShrineItemView>("shrine"), index, row->order});
        }
}

void ScreenAdventureShrineInfo::OnEnable() {
    const int highest = AdventureService::GetHighestNode();
    const std::vector<int>& owned = AdventureService::GetShrineOwned();
    for (const Item& item : allItems) {
        const ShrineBuffConfig* config = AdventureService::GetShrineBuffConfig(item.index);
        // Hidden rather than removed when the table lacks the row, so a later opening can show it
        // again.
        item.view->Show(config != nullptr);
        if (!config)
            continue;
        // With the highest node at 5, the shrines of row 5 are open and those of row 6 are locked.
        const bool locked = highest < item.order;
        // The owned list holds real ids, so it is searched for the id of the row found, not for
        // item.index.
        const bool taken = std::ranges::find(owned, config->id) != owned.end();
        // A lock outweighs ownership: with the highest node at 5, an owned shrine that appears
        // again on row 8 is passed as locked and not as taken.
        item.view->SetData(*config, false, !locked && taken, locked, false);
    }
}

// The way in.

void AddAdventureInfoButtons(Widget& page) {
    Widget& buttons = page.AddChild("info_buttons").AsColumn(Theme::Gap::Large).At(Anchor::Right, {-28, 40});
    // The press comes long after this function has returned, so the click handler copies only the
    // key pointer, which must point to a lasting string such as the ModalKey constants. The views
    // for icon and caption are used during the call alone, which lets callers pass temporaries.
    const auto add = [&](std::string name, std::string_view icon, std::string_view caption, const char* key) {
        Theme::RoundButton(buttons, std::move(name), icon, Theme::Tone::Gold, 76)
            .SetCaption(Text(caption))
            .OnClick([key] { UILoader::ShowModal(key); });
    };
    add("pass_btn", Theme::Glyph("crown"), "pass_button", ModalKey::ScreenAdventurePass);
    // The picture of relic 1 stands for the relics as a whole.
    add("relics_btn", PathOf(PathResourceUtils::iconRelics, 1), "relic_button", ModalKey::ScreenAdventureRelicInfo);
    add("shrines_btn", AdventurePicture("AdventureTypes/Shrine/1"), "shrine_button",
        ModalKey::ScreenAdventureShrineInfo);
}

void RegisterAdventureInfoScreens() {
    UILoader::Register<ScreenAdventurePass>(ModalKey::ScreenAdventurePass);
    UILoader::Register<ScreenAdventureRelicInfo>(ModalKey::ScreenAdventureRelicInfo);
    UILoader::Register<ScreenAdventureShrineInfo>(ModalKey::ScreenAdventureShrineInfo);
}

} // namespace duskhold
