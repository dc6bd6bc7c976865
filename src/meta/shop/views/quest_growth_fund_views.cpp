/*
 * Shows the renown fund's season and progress, in its own window and on the home screen, and leads
 * to it from the card slots. The widgets keep no fund state: they read `GrowthFundService`,
 * `QuestGrowthFundService` and `MoneyService` at each refresh. The home screen's widget and the
 * slot button build themselves in `OnAttach`, listen on the application's bus, refresh once by
 * hand and stop listening when destroyed. The countdown instead starts anew whenever it is
 * enabled.
 */
#include "meta/shop/views/quest_growth_fund_views.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/time/time_service.h"
#include "meta/campaign/player_world_map.h"
#include "meta/cards/card_events.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/quest_growth_fund.h"
#include "meta/shop/views/growth_fund_views.h"
#include "meta/shop/views/shop_text.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {

using namespace engine;

void ScreenQuestGrowthFund::OnAttach() {
    // Added ahead of the countdown below, which reads the season's finish time when it is enabled
    // and needs a started season to count towards.
    Owner().Add<CheckStartQuestGrowthFund>();
    auto& page = Theme::Page(*this, ShopText("quest_growth_fund"), "Graphics/Backdrops/shop");
    page.AsColumn(Theme::Gap::Small);
    Widget& head = Theme::Row(page, Theme::Gap::Medium);
    Theme::Caption(head, ShopText("quest_growth_fund_des")).MaxWidth(640);
    Theme::Spacer(head);
    head.AddChild<TimeQuestGrowthFund>("season_time");
    page.AddChild<GrowthFundPanel>("shop_quest_growth_fund_panel", GrowthFunds::Quest).Fill();
}

void CheckStartQuestGrowthFund::OnEnable() {
    QuestGrowthFundService::StartTime();
}

void TimeQuestGrowthFund::OnAttach() {
    Image& pill = Theme::Pill(*this);
    Theme::Icon(pill, Theme::Glyph("hourglass"), Theme::IconSize::Small);
    view = Owner().Add<ProgressView>(ProgressView::Parts{.timeCountDown = Theme::Value(pill).Named("season_left")});
}

// Both times are read afresh here, so a window that comes up again counts from the present moment
// and not from where it stopped.
void TimeQuestGrowthFund::OnEnable() {
    thread = {};
    const std::int64_t now = TimeService::GetCurrentTime();
    const std::int64_t finish = QuestGrowthFundService::GetFinishTime();
    // A time of 999 or less counts as unusable, be it the clock's or the season's, and the view
    // shows its error with no timer running.
    if (now <= 999 || finish <= 999)
        return view->SetTimeError();
    // The timer gets at least 1, even when the season is already over: a finish of 5000 at time
    // 4400 gives 600, and a finish of 4000 gives 1 instead of -400.
    thread = ThreadService::Timer(static_cast<float>(std::max<std::int64_t>(finish - now, 1)), engine::TimeBase::Real,
                                  "QuestGrowthFundTime")
                 .Start();
    view->SetSource(thread.Adapter());
}

void TimeQuestGrowthFund::OnDisable() {
    thread = {};
}

void QuestGrowthInMainMenu::OnAttach() {
    AsColumn(4);
    // The light of a row to claim shines behind the button.
    Widget& holder = AddChild("holder").Size(76);
    vfxCanClaim = Theme::Rays(holder, 110).Named("can_claim");
    auto& button = Theme::RoundButton(holder, "quest_growth_fund_btn", "Graphics/IconMain/feature_quest_growth_fund",
                                      Theme::Tone::Blue);
    button.At(Anchor::Centre).OnClick([] { UILoader::ShowModal(ModalKey::QuestGrowthFund); });
    // Named like the home screen's other buttons, and the bar stands clear of the caption.
    button.SetCaption(Localization::Get("shop", "quest_growth_fund"), 140);
    holder.Margin({0, 0, 0, button.Hanging()});
    // The step to reach, on a tag at the button's corner.
    Image& step = Theme::Tag(button, "", Theme::Tone::Blue);
    step.At(Anchor::TopLeft, {-10, -6});
    // The tag gives back its image, so its label is looked up among the children, inactive ones
    // included, and kept for `UpdateView` to write the step into.
    mileStoneTxt = step.Owner().GetInChildren<Label>(Search::IncludeInactive);
    mileStoneTxt->Named("step_txt");
    slider = Theme::ProgressBar(*this, Theme::Tone::Gold).Width(120);
    progressTxt = Theme::Value(*slider).Named("progress_txt");
    Owner().Add<EnablePacksWithCondition>(OfferType::QuestGrowthFund,
                                          std::vector<AnyEvent>{PlayerWorldMap::PassedStage});
    // The home screen can start the season too, so the player need not open the fund's window
    // first.
    Owner().Add<CheckStartQuestGrowthFund>();
    // Progress can move with a resource and the current row with a claim, so all three events lead
    // to the same full refresh.
    for (const AnyEvent event : {AnyEvent(MoneyService::UpdateResource), AnyEvent(GrowthFunds::Quest.claimEvent),
                                 AnyEvent(GrowthFunds::Quest.claimAllEvent)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    UpdateView();
}

// The handlers hold a bare `this`, so they must be gone from the bus before the widget is.
void QuestGrowthInMainMenu::OnDestroy() {
    AppBus().StopAll(this);
}

// Draws everything from the current row and the points. With no row to show, the widget hides and
// leaves its parts as they were.
void QuestGrowthInMainMenu::UpdateView() {
    const int points = GrowthFundService::GetProgress(GrowthFunds::Quest);
    bool isMax = false;
    const GrowthFundContainer* row = QuestGrowthFundService::GetCurrentGrowthFundConfig(isMax);
    if (!row)
        return Hide();
    // The divisor is at least 1, so a milestone of 0 cannot divide by zero. With 30 points towards
    // 120 the bar stands at 0.25.
    slider->SetValue(static_cast<float>(points) / static_cast<float>(std::max(row->mileStone, 1)));
    mileStoneTxt->SetText(std::to_string(row->id));
    // At the maximum nothing counts as claimable, even with enough points, so the text reads "max"
    // and the glow stays off. Below it, 120 points of 120 read "collect" and glow, while 30 read
    // "30/120".
    const bool claimable = !isMax && points >= row->mileStone;
    progressTxt->SetText(isMax       ? Localization::Get("common", "max")
                         : claimable ? Localization::Get("common", "collect")
                                     : fmt::format("{}/{}", points, row->mileStone));
    vfxCanClaim->Show(claimable);
}

void SlotCardView::OnAttach() {
    Theme::Button(*this, "slot_card_btn", ShopText("premium_card_slot_title"), Theme::Tone::Gold)
        .SetIcon(Theme::Glyph("crown"))
        .Small()
        .OnClick([this] { OnClickSlot(); });
    // Buying the fund's premium track is passed on as `PurchasedSlotCard`, so listeners to the
    // card event need not know of the fund.
    AppBus().Listen(GrowthFunds::Quest.premiumEvent, this, [this] {
        AppBus().Emit(CardInventory::PurchasedSlotCard);
        UpdateView();
    });
    AppBus().Listen(CardInventory::PurchasedSlotCard, this, [this] { UpdateView(); });
    UpdateView();
}

void SlotCardView::OnDestroy() {
    AppBus().StopAll(this);
}

// The balance of `PremiumCardSlot` serves as the mark of ownership: 0 shows the button, 1 or more
// hides it.
void SlotCardView::UpdateView() {
    Show(MoneyService::Balance(MoneyType::PremiumCardSlot) <= 0);
}

// Nothing is bought here. The question only explains the way to the slot, and a yes opens the
// fund's window.
void SlotCardView::OnClickSlot() {
    UILoader::ShowModal(ModalKey::Confirm,
                        ConfirmProperty{.titleLocalize = ShopText("premium_card_slot_title"),
                                        .contentLocalize = ShopText("purchased_quest_fund_to_unlock_card_des"),
                                        .yesBtn = [] { UILoader::ShowModal(ModalKey::QuestGrowthFund); }});
}

} // namespace duskhold
