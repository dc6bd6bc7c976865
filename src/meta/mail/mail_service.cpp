/*
 * Keeps the rules of the mailbox over the saved PlayerMail module: adding, opening, claiming and
 * telling the age of a mail. Each change is made in the module's list and saved at once. Lookups
 * answer pointers into that list, which hold only until a mail is added.
 */
#include "meta/mail/mail_service.h"

#include "core/text/localization.h"
#include "core/time/time_service.h"

namespace duskhold::MailService {
namespace {

constexpr std::int64_t SecondsInDay = 24 * 60 * 60;

PlayerMail& Module() {
    return DataPlayer::GetModule<PlayerMail>();
}

// A plain search by id; the pointer goes into the vector, so it must not be kept across AddMail.
MailSubData* Find(int id) {
    for (MailSubData& mail : Module().dataBase.mailList)
        if (mail.id == id)
            return &mail;
    return nullptr;
}

} // namespace

void AddMail(std::string templateLocalizeTitle, std::string templateLocalizeDes, MailStatus mailStatus,
             std::vector<Reward> rewards) {
    // Decided before the rewards are moved away below.
    const MailRewardStatus rewardStatus = rewards.empty() ? MailRewardStatus::NoReward : MailRewardStatus::CanClaim;
    Module().AddMail(std::move(templateLocalizeTitle), std::move(templateLocalizeDes), mailStatus, rewardStatus,
                     std::move(rewards), TimeService::GetCurrentTime());
}

bool IsNotification() {
    return std::ranges::any_of(GetMailList(), [](const MailSubData& mail) {
        return mail.mailStatus == MailStatus::CanOpen || mail.mailRewardStatus == MailRewardStatus::CanClaim;
    });
}

const std::vector<MailSubData>& GetMailList() {
    return Module().GetMailList();
}

const MailSubData* GetMail(int id) {
    return Find(id);
}

void OpenMail(int id) {
    // An unknown id or a mail already opened causes no save.
    if (MailSubData* mail = Find(id); mail && mail->mailStatus != MailStatus::Opened) {
        mail->mailStatus = MailStatus::Opened;
        Module().Save();
    }
}

bool CanClaimRewardMail(int id) {
    const MailSubData* mail = Find(id);
    return mail && mail->mailRewardStatus == MailRewardStatus::CanClaim;
}

std::vector<Reward> ClaimRewardMail(int id, RewardToken source) {
    if (!CanClaimRewardMail(id))
        return {};
    // The check above has found this id, so Find can't answer null here.
    MailSubData& mail = *Find(id);
    // Marked and saved before the grant, so that a second claim set off by it finds nothing left.
    mail.mailRewardStatus = MailRewardStatus::Claimed;
    Module().Save();
    // A copy: what the grant sets off may add a mail, and move the list.
    std::vector<Reward> rewards = mail.rewards;
    RewardsService::RecieveManyRewards(
        rewards, {.source = "mail", .sourceId = "mail", .sourceObject = std::move(source), .showPopup = true});
    return rewards;
}

std::string AgeText(const MailSubData& mail, std::int64_t now) {
    // A time at or below 1000 is no time at all, on either side.
    const std::int64_t elapsed = now > 1000 && mail.timeCreated > 1000 ? now - mail.timeCreated : 0;
    // Full spans of 24 hours, not calendar days: 86399 seconds are 0 days, 86400 are 1. A mail
    // dated after `now` gives a negative span, which is raised to 0 and reads as today.
    const std::int64_t days = std::max<std::int64_t>(elapsed, 0) / SecondsInDay;
    if (days == 0)
        return Localization::Get("common", "today");
    return days == 1 ? Localization::Get("common", "time_ago_one") : Localization::Get("common", "time_ago", days);
}

} // namespace duskhold::MailService
