/*
 * Draws the quest window: one tab per list, each with a page of quest rows and, for the daily and
 * weekly lists, a track of chests. The views store no progress of their own and ask QuestService
 * whenever they redraw. A successful claim changes the service first, then redraws, then emits an
 * event on the application's bus, which the pages and the red dots are bound to. A row cannot sort
 * its own page, so it calls back and the page rebuilds all its rows.
 */
#include "meta/quests/views/screen_quest.h"

#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "ui/economy/rewards_view.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/go_to_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace duskhold {

using namespace engine;

namespace {

std::string QuestText(std::string_view key) {
    return Localization::Get("quest", key);
}

/// A list as the window shows it.
struct ListFace {
    QuestLocation list;
    /// Its tab's name and title, in the text table "quest".
    const char* key;
    /// The red dots of its tab and of its claim-all button.
    NotificationType badge;
    // The daily and weekly lists have a separate type for the button's dot, while the achievements
    // use the tab's type for both.
    NotificationType claimAllBadge;
    /// On the application's bus after a claim of the list.
    Event<> claimed;
};

/// The tabs, in order.
constexpr std::array<ListFace, 3> Faces{{
    {.list = QuestLocation::DailyQuest,
     .key = "daily",
     .badge = NotificationType::DailyQuest,
     .claimAllBadge = NotificationType::DailyQuestClaimAll,
     .claimed = Quest::ClaimDailyQuestReward},
    {.list = QuestLocation::WeeklyQuest,
     .key = "weekly",
     .badge = NotificationType::WeeklyQuest,
     .claimAllBadge = NotificationType::WeeklyQuestClaimAll,
     .claimed = Quest::ClaimWeeklyQuestReward},
    {.list = QuestLocation::Achievement,
     .key = "achievement",
     .badge = NotificationType::Achievement,
     .claimAllBadge = NotificationType::Achievement,
     .claimed = Quest::ClaimAchievement},
}};

// Searches instead of indexing, because the tabs stand in another order than QuestLocation, with
// weekly before the achievements. QuestLocation::All has no face and throws.
const ListFace& FaceOf(QuestLocation list) {
    const auto face = std::ranges::find(Faces, list, &ListFace::list);
    if (face == Faces.end())
        throw std::out_of_range("a quest list");
    return *face;
}

Event<> ClaimEvent(QuestLocation list) {
    return FaceOf(list).claimed;
}

} // namespace

void BaseQuestView::OnAttach() {
    FillX();
    card = Theme::Card(*this);
    Theme::Icon(*card, "Graphics/IconQuest/" + questData->sprite, Theme::IconSize::Medium);
    Widget& middle = Theme::Column(*card, Theme::Gap::Small);
    questTxt = Theme::Text(middle).AlignLeft();
    progress = Theme::ProgressBar(middle, Theme::Tone::Green).FillX();
    progressTxt = Theme::Value(*progress);
    rewardViews = card->AddChild<RewardsView>("rewards", 64.f);
    // The four controls added here share one place, and InitOrUpdateView shows at most one of them
    // at a time.
    Widget& actions = card->AddChild("actions").Width(150);
    claimBtn = Theme::Button(actions, "claim_btn", Localization::Get("common", "collect"), Theme::Tone::Gold)
                   .Small()
                   .OnClick([this] { OnClickClaim(); });
    goToBtn =
        Theme::Button(actions, "go_btn", QuestText("go"), Theme::Tone::Blue).Small().OnClick([this] { OnClickGoTo(); });
    adsShowBtn = Theme::Button(actions, "ads_btn", QuestText("go"), Theme::Tone::Violet)
                     .SetIcon(Theme::Glyph("play"))
                     .Small()
                     .OnClick([this] { OnClickAdsShow(); });
    // Only a picture that marks the row as claimed, with no click handler.
    claimedBtn = Theme::Icon(actions, Theme::Glyph("check"), Theme::IconSize::Medium);
    // Has to come last, since it writes into the widgets created above.
    InitOrUpdateView();
}

void BaseQuestView::InitOrUpdateView() {
    // A quest without saved progress is drawn as a fresh one, at zero and Doing.
    const QuestProgress quest = QuestService::GetProgress(questType, questData->id).value_or(QuestProgress{});
    const QuestState state = quest.state;

    questTxt->SetText(QuestService::GetDescription(*questData, ""));
    // A claimed quest was finished, whatever its count says now.
    const std::int64_t reached = state == QuestState::Claimed ? questData->required : quest.progress;
    // Progress can pass the requirement, so the text is capped: 13 of 10 reads "10/10".
    progressTxt->SetText(fmt::format("{}/{}", std::min(reached, questData->required), questData->required));
    progress->SetValue(Fraction(static_cast<float>(reached), static_cast<float>(questData->required)));
    rewardViews->InitOrUpdateView(questData->rewards);

    const bool done = state == QuestState::Done;
    Theme::SetCardKind(*card, done                           ? Theme::CardKind::Gold
                              : state == QuestState::Claimed ? Theme::CardKind::Grey
                                                             : Theme::CardKind::Plain);
    claimBtn->Show(done);
    claimedBtn->Show(state == QuestState::Claimed);
    const bool doing = state == QuestState::Doing;
    // Splits running rows between the two buttons: a video row gets the one that plays it, any
    // other the one that leads to its destination.
    const bool byAd = questData->questGoToType == QuestGoToType::ShowAdsQuest;
    adsShowBtn->Show(doing && byAd);
    // A running row with no destination shows no button at all.
    goToBtn->Show(doing && !byAd && questData->questGoToType != QuestGoToType::None);
}

void BaseQuestView::OnClickClaim() {
    // A refused claim granted nothing, so neither the redraw nor the event follows.
    if (!QuestService::Claim(questType, questData->id))
        return;
    InitOrUpdateView();
    // The page listens for this event and updates its chest track at once, while the rows are
    // rebuilt a frame later through onReloadData.
    AppBus().Emit(ClaimEvent(questType));
    if (onReloadData)
        onReloadData();
}

void BaseQuestView::OnClickAdsShow() {
    // The row advances only once the video has paid, and by one.
    QuestService::AdvanceWithVideo(questType, *questData, [self = Ref(this)] {
        if (!self)
            return;
        self->InitOrUpdateView();
        if (self->onReloadData)
            self->onReloadData();
    });
}

void BaseQuestView::OnClickGoTo() {
    if (questData->questGoToType != QuestGoToType::None)
        GoToService::QuestGoTo(questData->questGoToType);
}

void BaseChestTemplate::OnAttach() {
    AsColumn(0);
    onClick =
        Theme::RoundButton(*this, fmt::format("chest_{}", chest.id), Theme::Glyph("chest_shut"), Theme::Tone::Blue, 76);
    onClick->SetCaption(std::to_string(chest.chestPoint)).OnClick([this] { OnClick(); });
    canClaim = Theme::Dot(*onClick);
    // Needs onClick and canClaim, so it runs after both are set.
    UpdateView();
}

void BaseChestTemplate::UpdateView() {
    // Drawing also moves the chest forward: RefreshChest opens and saves a locked chest whose
    // points are reached. This is how newly earned points turn into a chest that can be tapped.
    const ChestState state = QuestService::RefreshChest(list, chest);
    // The last chest of the track gets the gold pictures. The chest itself comes from this table,
    // so the table is not empty here.
    const bool big = chest.id == QuestService::GetChestConfig(list).back().id;
    onClick->Icon().SetPicture(Theme::Glyph(state == ChestState::Claimed ? (big ? "chest_gold_open" : "chest_open")
                                            : big                        ? "chest_gold_shut"
                                                                         : "chest_shut"));
    onClick->SetTone(state == ChestState::Open      ? Theme::Tone::Gold
                     : state == ChestState::Claimed ? Theme::Tone::Grey
                                                    : Theme::Tone::Blue);
    canClaim->Show(state == ChestState::Open);
}

void BaseChestTemplate::OnClick() {
    // An empty answer covers both a locked and a claimed chest; the state read below tells them
    // apart, and a claimed chest does nothing.
    if (QuestService::ClaimChest(list, chest).empty()) {
        // A chest not yet reached shows what it holds.
        if (QuestService::GetChestState(list, chest.id) == ChestState::Locked)
            RewardsService::ShowToast(QuestService::GetChestRewards(chest));
        return;
    }
    UpdateView();
    // A different event from the list's own claim event: the window's tab dots are bound to it,
    // the claim-all button's dot is not.
    AppBus().Emit(Quest::ClaimChest);
}

void UIModuleBaseQuestScroller::OnAttach() {
    AsColumn(Theme::Gap::Small).Fill();
    Widget& head = Theme::Row(*this, Theme::Gap::Medium);
    // The achievements have no track, so slider, progressTxt and chests stay unset on their page,
    // and UpdateChests tests slider to know this.
    if (quest != QuestLocation::Achievement) {
        // The chests' points hang below them, and need the room at the foot.
        Image& track = Theme::Well(head).AsRow(Theme::Gap::Medium).Padding({16, 6, 16, 22});
        Widget& points = Theme::Column(track, 0).Width(150);
        Theme::Caption(points, QuestText("chest_points"));
        slider = Theme::ProgressBar(points, Theme::Tone::Gold).FillX();
        progressTxt = Theme::Value(*slider);
        for (const ChestDailyConfig& chest : QuestService::GetChestConfig(quest))
            chests.push_back(track.AddChild<BaseChestTemplate>("chest", quest, chest));
    } else {
        Theme::Spacer(head);
    }
    auto& all = Theme::Button(head, "claim_all_btn", QuestText("claim_all"), Theme::Tone::Gold).Small();
    all.OnClick([this] { ClaimAll(); });
    // Kept so that UpdateChests can change the button's tone later.
    claimAll = all;
    all.With<NotificationView>(FaceOf(quest).claimAllBadge,
                               std::vector<AnyEvent>{MoneyService::UpdateResource, ClaimEvent(quest)});
    scroller = Theme::ScrollList(*this).Gap(Theme::Gap::Small).Padding(Theme::Gap::Small).FillY();
}

void UIModuleBaseQuestScroller::OnEnable() {
    // Chest points are a balance in MoneyService, so a change of resources can move the track.
    AppBus().Listen(MoneyService::UpdateResource, this, &UIModuleBaseQuestScroller::UpdateChests);
    AppBus().Listen(ClaimEvent(quest), this, &UIModuleBaseQuestScroller::UpdateChests);
    // Makes up for whatever changed while the page was disabled and not listening.
    ReloadData();
}

void UIModuleBaseQuestScroller::OnDisable() {
    // Ends both subscriptions made in OnEnable; without it, enabling the page again would add them
    // a second time.
    AppBus().StopAll(this);
}

// Runs on both events and at the end of ReloadData, and leaves the quest rows as they are.
void UIModuleBaseQuestScroller::UpdateChests() {
    // Gold claims; with nothing to collect it is grey, and a tap says so.
    claimAll->SetTone(QuestService::CanClaim(quest) ? Theme::Tone::Gold : Theme::Tone::Grey);
    if (!slider)
        return;
    const int points = QuestService::ChestPoint(quest);
    const float max = QuestService::MaxPoint(quest);
    // The track's end is the last chest's points, so 3 points on a track ending at 8 read "3/8".
    progressTxt->SetText(fmt::format("{}/{}", points, static_cast<int>(max)));
    slider->SetValue(Fraction(static_cast<float>(points), max));
    // Each chest refreshes its own state here, which opens those that the new points have reached.
    for (const Ref<BaseChestTemplate>& chest : chests)
        chest->UpdateView();
}

void UIModuleBaseQuestScroller::ReloadData() {
    // The rows are built anew rather than moved, because their order and even which step of a kind
    // is shown can change after a claim.
    scroller->RemoveChildren();
    for (const BaseQuestData* row : QuestService::GetShownQuests(quest))
        scroller->AddChild<BaseQuestView>("quest", quest, row, [self = Ref(this)] {
            // The rows sort again once the one that called has finished.
            if (self)
                self->Run([](Ref<UIModuleBaseQuestScroller> list) -> Task<> {
                    // ReloadData removes the row whose click handler is still running, so it has
                    // to wait a frame. The page is passed as a parameter because the coroutine
                    // keeps its parameters across the wait, whereas captures would go with the
                    // lambda. The Ref is tested again afterwards, as the page may have closed
                    // meanwhile.
                    co_await engine::WaitFrames(1);
                    if (list)
                        list->ReloadData();
                }(self));
        });
    // Returns to the top, where the finished rows are sorted.
    scroller->SetOffset({});
    UpdateChests();
}

void UIModuleBaseQuestScroller::ClaimAll() {
    // Brings the chests and the button up to date even when the claim below finds nothing and
    // returns early.
    UpdateChests();
    // An empty answer means that nothing was granted, so the player gets a message and the rows
    // stay as they are.
    if (QuestService::ClaimAll(quest).empty())
        return UILoader::ShowNotification(QuestText("nothing_to_claim"));
    ReloadData();
    AppBus().Emit(ClaimEvent(quest));
}

void QuestWindow::OnAttach() {
    auto& window = Theme::Window(*this, QuestText("quests"), Theme::WindowWidth::Large);
    window.FillY().MaxHeight(680);
    auto& tabs = window.AddChild<ButtonContainer>("tabs");
    // The order of Faces is the order of the tabs, and each key names the page, the tab and the
    // tab's text.
    for (const ListFace& tab : Faces) {
        auto& page = window.AddChild<UIModuleBaseQuestScroller>(fmt::format("{}_page", tab.key), tab.list);
        // The tab's dot is bound to chest claims as well, since opening a single chest does not
        // emit the list's own claim event.
        tabs.AddTab(fmt::format("tab_{}", tab.key), QuestText(tab.key), page)
            .With<NotificationView>(tab.badge, std::vector<AnyEvent>{MoneyService::UpdateResource, ClaimEvent(tab.list),
                                                                     Quest::ClaimChest});
    }
}

// Has to run before anything opens ModalKey::Quest, as the loader learns of the window only here.
void RegisterQuestScreens() {
    UILoader::Register<QuestWindow>(ModalKey::Quest);
}

} // namespace duskhold
