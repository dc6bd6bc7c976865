/*
 * Checks the life of a mail, from being added and opened to its gift being claimed, and the text
 * that tells its age. Opening and claiming are separate steps, and the notification dot stays lit
 * until both are done. The ages are tested with a given time, so they do not depend on the clock.
 */
#include "meta/mail/mail_service.h"

#include "core/economy/money_service.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

const std::vector<Reward> Gems{Reward::Money(MoneyType::Gem, 20)};

TEST(Mail, NumbersMailsAndLightsTheDotUntilEachIsOpenedAndClaimed) {
    EXPECT_FALSE(MailService::IsNotification());
    MailService::AddMail("Hello", "No gift", MailStatus::CanOpen, {});
    MailService::AddMail("Gift", "Gems", MailStatus::CanOpen, Gems);
    const auto& mails = MailService::GetMailList();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].id, 1);
    EXPECT_EQ(mails[1].id, 2);
    EXPECT_EQ(mails[0].mailRewardStatus, MailRewardStatus::NoReward);
    EXPECT_EQ(mails[1].mailRewardStatus, MailRewardStatus::CanClaim);

    // Mail ids start at 1, so these are the two mails in the order they were added.
    MailService::OpenMail(1);
    MailService::OpenMail(2);
    EXPECT_TRUE(MailService::IsNotification()) << "the gift waits to be claimed";
    EXPECT_FALSE(MailService::CanClaimRewardMail(1));
    EXPECT_TRUE(MailService::CanClaimRewardMail(2));
    EXPECT_TRUE(MailService::ClaimRewardMail(1).empty()) << "nothing to claim";
    const float gems = MoneyService::Balance(MoneyType::Gem);
    // The claim itself adds the 20 gems, so a caller that granted the returned rewards too would
    // pay twice.
    EXPECT_EQ(MailService::ClaimRewardMail(2).size(), 1u);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 20) << "the claim is the grant";
    EXPECT_FALSE(MailService::CanClaimRewardMail(2));
    EXPECT_TRUE(MailService::ClaimRewardMail(2).empty()) << "a second claim pays nothing";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 20);
    EXPECT_FALSE(MailService::IsNotification());
    EXPECT_TRUE(MailService::ClaimRewardMail(99).empty());
}

TEST(Mail, TellsItsAgeInWholeDaysWithoutWrappingAfterAMonth) {
    constexpr std::int64_t Sent = 1750248000, Hour = 3600;
    const MailSubData mail{.timeCreated = Sent};
    struct Case {
        std::int64_t now;
        std::string text;
    };
    // The age is the number of full days: 23 hours give 0 and 36 hours give 1. The 32 and 400 days
    // show that the count goes on past a month and a year.
    for (const Case& c : {
             Case{Sent, "Today"},
             Case{Sent + 23 * Hour, "Today"},
             Case{Sent + 36 * Hour, "1 day ago"},
             Case{Sent + 32 * 24 * Hour, "32 days ago"},
             Case{Sent + 400 * 24 * Hour, "400 days ago"},
             // Without a known time, or with a clock that went back, it came today.
             Case{-111111, "Today"},
             Case{Sent - Hour, "Today"},
         })
        EXPECT_EQ(MailService::AgeText(mail, c.now), c.text) << c.now - Sent;
    // Here the mail lacks its time, not the clock. The plain difference would be more than 20000
    // days.
    EXPECT_EQ(MailService::AgeText(MailSubData{.timeCreated = -111111}, Sent), "Today");
}

} // namespace
} // namespace duskhold
