/// The windows on what the player receives and owns.
#pragma once

#include "core/economy/rewards_service.h"
#include "engine/base/event.h"
#include "ui/economy/rewards_view.h"
#include "ui/screen.h"

namespace duskhold {

/// What was just granted.
class ScreenShowReward : public ModalGeneric<ToastRewardProperties> {
public:
    /// On the application's bus when it has closed, with the property's `source`.
    static constexpr engine::Event<RewardToken> ToastRewardPopSuccess = "ToastRewardPopSuccess";

    engine::Task<> OnPressPop() override;

private:
    void OnAttach() override;
    void OnPropertySet() override;
    virtual void AnnounceClosing() const;

    engine::Ref<RewardsView> rewardsView;
};

/// The same, but it announces its closing with the rewards.
class ScreenShowScrollToast final : public ScreenShowReward {
public:
    static constexpr engine::Event<std::vector<Reward>> ShowScrollRewardSuccess = "ShowScrollRewardSuccess";

private:
    void AnnounceClosing() const override;
};

struct ResourceInfoProperty {
    Resource resource;
};

/// What a currency, a relic or a material is good for.
class ScreenResourceInfo final : public ModalGeneric<ResourceInfoProperty> {
    void OnAttach() override;
    void OnPropertySet() override;

    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Label> desTxt;
    engine::Ref<IconView> iconView;
};

/// Every balance, as it stood when the window opened.
class ScreenListResource final : public ModalCommon {
    void OnAttach() override;
};

} // namespace duskhold
