/// The mailbox: messages that the game leaves for the player, some with rewards to claim. Mails are made on this
/// device, by the game itself, and stay for good.
#pragma once

#include "core/economy/rewards_service.h"
#include "meta/mail/player_mail.h"

namespace duskhold::MailService {

/// With no rewards, there is nothing to claim. The texts are stored as given.
void AddMail(std::string templateLocalizeTitle, std::string templateLocalizeDes, MailStatus mailStatus,
             std::vector<Reward> rewards);
/// The red dot: a mail is unopened, or holds rewards not yet claimed.
bool IsNotification();
/// Oldest first.
const std::vector<MailSubData>& GetMailList();
/// Null for an id that no mail has.
const MailSubData* GetMail(int id);
void OpenMail(int id);
/// Whether the mail holds rewards not yet claimed: the claim button is shown by it.
bool CanClaimRewardMail(int id);
/// Marks its rewards claimed and grants them, with the reward screen on behalf of `source`; answers what was granted,
/// nothing when there was nothing to claim.
std::vector<Reward> ClaimRewardMail(int id, RewardToken source = {});

/// "Today", "1 day ago", "12 days ago": whole days since it came. Without a known time it is today.
std::string AgeText(const MailSubData& mail, std::int64_t now);

} // namespace duskhold::MailService
