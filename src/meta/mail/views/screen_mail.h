/// The mailbox's windows: the list of mails "screen_mail", newest first, and the mail itself "screen_mail_open",
/// where its rewards are claimed.
#pragma once

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

class RewardsView;
struct MailSubData;

/// On the application's bus when a mail is opened, and when its rewards are claimed.
namespace Mail {
inline constexpr engine::Event<> OpenMail = "OpenMail";
inline constexpr engine::Event<> ClaimRewardMail = "ClaimRewardMail";
} // namespace Mail

/// One row of the list. A tap opens the mail.
class MailView final : public engine::WidgetOf<MailView> {
public:
    explicit MailView(int id) : id(id) {}

    void UpdateView();

private:
    void OnAttach() override;
    void OnClick();

    int id;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> titleTxt;
    engine::Ref<engine::Label> timeTxt;
    engine::Ref<RewardsView> views;
    engine::Ref<engine::Widget> canOpenStatus;
};

class ScreenMail final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateRows();

    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Widget> empty;
    std::vector<engine::Ref<MailView>> rows;
};

struct MailOpenProperty {
    int id = 0;
    std::function<void()> claimedAction;
};

class ScreenMailOpen final : public ModalGeneric<MailOpenProperty> {
private:
    void OnAttach() override;
    void OnPropertySet() override;
    void UpdateView();
    void Claim();

    engine::Ref<engine::Label> timeTxt;
    engine::Ref<engine::Label> desTxt;
    engine::Ref<RewardsView> rewardsView;
    engine::Ref<engine::Widget> btnClaim;
    engine::Ref<engine::Widget> claimed;
};

/// Rewards as the mailbox shows them: each marked once it has been claimed.
std::vector<std::pair<Reward, bool>> MailRewardRow(const MailSubData& mail);

void RegisterMailScreens();

} // namespace duskhold
