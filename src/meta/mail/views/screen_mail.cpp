/*
 * Draws the mailbox as a list of rows, and one mail in a window of its own. Rows and window hold
 * just the id of their mail and look it up in MailService at each update, so they don't depend on
 * where the list keeps it. A tap on a row marks the mail opened and shows the window; a claim
 * there refreshes the window, then the row through a callback, then the list through an event.
 */
#include "meta/mail/views/screen_mail.h"

#include "core/events/events.h"
#include "core/time/time_service.h"
#include "meta/mail/mail_service.h"
#include "ui/economy/rewards_view.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

std::string MailText(std::string_view key) {
    return Localization::Get("mail", key);
}

std::string Age(const MailSubData& mail) {
    return MailService::AgeText(mail, TimeService::GetCurrentTime());
}

} // namespace

// Pairs each reward with whether it has been claimed. The state belongs to the whole mail, so all
// pairs of a row carry the same flag.
std::vector<std::pair<Reward, bool>> MailRewardRow(const MailSubData& mail) {
    std::vector<std::pair<Reward, bool>> row;
    for (const Reward& reward : mail.rewards)
        row.emplace_back(reward, mail.mailRewardStatus == MailRewardStatus::Claimed);
    return row;
}

void MailView::OnAttach() {
    FillX();
    auto& button = Theme::CardButton(*this, fmt::format("mail_{}", id));
    button.OnClick([this] { OnClick(); });
    card = button;
    icon = Theme::Icon(button, Theme::Glyph("mail"), Theme::IconSize::Medium);
    Widget& texts = Theme::Column(button, 0);
    titleTxt = Theme::Heading(texts).AlignLeft();
    timeTxt = Theme::Caption(texts).AlignLeft();
    views = button.AddChild<RewardsView>("rewards", 64.f);
    canOpenStatus = Theme::Tag(button, Localization::Get("common", "new")).At(Anchor::TopLeft, {-8, -8});
    // The widgets above are made without the mail's data; this first update fills them in.
    UpdateView();
}

void MailView::UpdateView() {
    const MailSubData* mail = MailService::GetMail(id);
    if (!mail)
        return Hide();
    titleTxt->SetText(mail->templateLocalizeTitle);
    timeTxt->SetText(Age(*mail));
    views->InitOrUpdateView(MailRewardRow(*mail));
    canOpenStatus->Show(mail->mailStatus == MailStatus::CanOpen);
    // An opened mail is done once nothing is left to claim, whether its rewards were claimed or it
    // never had any.
    const bool done = mail->mailStatus == MailStatus::Opened && mail->mailRewardStatus != MailRewardStatus::CanClaim;
    const bool waiting = mail->mailRewardStatus == MailRewardStatus::CanClaim;
    // Gold wins for unclaimed rewards, opened or not. An opened mail with no rewards turns grey,
    // and an unopened one stays plain.
    Theme::SetCardKind(*card, waiting ? Theme::CardKind::Gold : done ? Theme::CardKind::Grey : Theme::CardKind::Plain);
    icon->SetGrey(done);
}

void MailView::OnClick() {
    const MailSubData* mail = MailService::GetMail(id);
    if (!mail)
        return;
    // The first tap marks the mail, redraws the row without its "new" tag and sends the event;
    // later taps go straight to the window.
    if (mail->mailStatus == MailStatus::CanOpen) {
        MailService::OpenMail(id);
        UpdateView();
        AppBus().Emit(Mail::OpenMail);
    }
    // The window gets the id and not the pointer. The callback tests its reference first, since
    // UpdateRows can remove the row while the window is open.
    UILoader::ShowModal(ModalKey::ScreenOpenMail, MailOpenProperty{id, [self = Ref(this)] {
                                                                       if (self)
                                                                           self->UpdateView();
                                                                   }});
}

void ScreenMail::OnAttach() {
    auto& window = Theme::Window(*this, MailText("mailbox"), Theme::WindowWidth::Medium);
    list = Theme::ScrollList(window).Gap(Theme::Gap::Small).Padding(Theme::Gap::Medium);
    empty = Theme::Column(window);
    Theme::Icon(*empty, Theme::Glyph("mail"), Theme::IconSize::Huge).SetGrey();
    Theme::Text(*empty, MailText("empty"));
}

void ScreenMail::OnEnable() {
    AppBus().Listen(Mail::ClaimRewardMail, this, &ScreenMail::UpdateRows);
    UpdateRows();
}

void ScreenMail::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenMail::UpdateRows() {
    const std::vector<MailSubData>& mails = MailService::GetMailList();
    // Mails are added at the end and not removed, so an equal count means the same mails in the
    // same order, and the rows can be kept. Otherwise all are built anew: mails 1, 2, 3 become
    // rows 3, 2, 1.
    if (rows.size() != mails.size()) {
        // Newest first, which is the list read from its end.
        list->RemoveChildren();
        rows.clear();
        for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail)
            rows.push_back(list->AddChild<MailView>("mail", mail->id));
    }
    // Kept rows need this too, because a claim changes a mail without changing the count.
    for (const Ref<MailView>& row : rows)
        row->UpdateView();
    list->Show(!mails.empty());
    empty->Show(mails.empty());
}

void ScreenMailOpen::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    timeTxt = Theme::Caption(window);
    desTxt = Theme::Text(Theme::Well(window));
    rewardsView = window.AddChild<RewardsView>("rewards", Theme::IconSize::Cell);
    claimed = Theme::Heading(window, MailText("claimed"));
    btnClaim = Theme::Button(window, "claim_btn", Localization::Get("common", "collect"), Theme::Tone::Gold)
                   .Large()
                   .OnClick([this] { Claim(); });
}

void ScreenMailOpen::OnPropertySet() {
    UpdateView();
}

// An unknown id leaves the window as it was. A mail without rewards shows neither the claim button
// nor the "claimed" heading.
void ScreenMailOpen::UpdateView() {
    const MailSubData* mail = MailService::GetMail(Property.id);
    if (!mail)
        return;
    // The window is made with an empty title, because the mail is not known until the property is
    // set.
    static_cast<Theme::WindowFrame&>(*container).title->SetText(mail->templateLocalizeTitle);
    timeTxt->SetText(Age(*mail));
    desTxt->SetText(mail->templateLocalizeDes);
    rewardsView->InitOrUpdateView(MailRewardRow(*mail));
    rewardsView->Show(!mail->rewards.empty());
    btnClaim->Show(MailService::CanClaimRewardMail(Property.id));
    claimed->Show(mail->mailRewardStatus == MailRewardStatus::Claimed);
}

void ScreenMailOpen::Claim() {
    // An empty answer means that nothing was granted, so neither the callback nor the event
    // follows.
    if (MailService::ClaimRewardMail(Property.id, this).empty())
        return;
    UpdateView();
    if (Property.claimedAction)
        Property.claimedAction();
    AppBus().Emit(Mail::ClaimRewardMail);
}

// Ties both screens to their modal keys; ScreenOpenMail is the one that a tap on a row asks for.
void RegisterMailScreens() {
    UILoader::Register<ScreenMail>(ModalKey::ScreenMail);
    UILoader::Register<ScreenMailOpen>(ModalKey::ScreenOpenMail);
}

} // namespace duskhold
