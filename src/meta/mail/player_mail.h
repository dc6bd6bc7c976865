/// The saved mailbox behind `MailService`: every mail that the game has left for the player, oldest first.
#pragma once

#include "core/economy/resource.h"
#include "core/player/data_player.h"
#include "engine/base/enum.h"

namespace duskhold {

/// Saved as their numbers.
BOOST_DEFINE_ENUM_CLASS(MailStatus, CanOpen, Opened)
BOOST_DEFINE_ENUM_CLASS(MailRewardStatus, CanClaim, Claimed, NoReward)

struct MailSubData {
    /// 1 for the first mail ever; never used twice.
    int id = 0;
    /// Stored as shown: the sender translates them.
    std::string templateLocalizeTitle;
    std::string templateLocalizeDes;
    MailStatus mailStatus = MailStatus::CanOpen;
    MailRewardStatus mailRewardStatus = MailRewardStatus::NoReward;
    std::vector<Reward> rewards;
    /// Unix seconds.
    std::int64_t timeCreated = 0;
};
BOOST_DESCRIBE_STRUCT(MailSubData, (),
                      (id, templateLocalizeTitle, templateLocalizeDes, mailStatus, mailRewardStatus, rewards,
                       timeCreated))

struct MailData {
    std::vector<MailSubData> mailList;
    /// The last id handed out.
    int uniqueId = 0;
};
BOOST_DESCRIBE_STRUCT(MailData, (), (mailList, uniqueId))

class PlayerMail final : public DataPlayerBaseGeneric<MailData> {
public:
    PlayerMail() : DataPlayerBaseGeneric(DataPlayerType::PlayerMail) {}

    const std::vector<MailSubData>& GetMailList() const { return dataBase.mailList; }
    void AddMail(std::string title, std::string des, MailStatus mailStatus, MailRewardStatus rewardStatus,
                 std::vector<Reward> rewards, std::int64_t timeCreated) {
        dataBase.mailList.push_back({++dataBase.uniqueId, std::move(title), std::move(des), mailStatus, rewardStatus,
                                     std::move(rewards), timeCreated});
        Save();
    }
};

} // namespace duskhold
