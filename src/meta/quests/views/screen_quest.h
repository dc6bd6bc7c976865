/// The quest window "screen_quest": a tab for the daily list, the weekly list and the achievements. The daily and the
/// weekly tab carry their chest track above the quests.
#pragma once

#include "engine/base/event.h"
#include "meta/quests/quest_chests.h"
#include "ui/screen.h"

namespace duskhold {

class RewardsView;

/// On the application's bus once a quest of a list, or a chest, has been claimed.
namespace Quest {
inline constexpr engine::Event<> ClaimDailyQuestReward = "ClaimDailyQuestReward";
inline constexpr engine::Event<> ClaimWeeklyQuestReward = "ClaimWeeklyQuestReward";
inline constexpr engine::Event<> ClaimAchievement = "ClaimAchievement";
inline constexpr engine::Event<> ClaimChest = "ClaimChest";
} // namespace Quest

/// One quest: what to do, how far it is, what it pays, and the button that fits its state.
class BaseQuestView final : public engine::WidgetOf<BaseQuestView> {
public:
    BaseQuestView(QuestLocation questType, const BaseQuestData* questData, std::function<void()> reloadData)
        : questType(questType), questData(questData), onReloadData(std::move(reloadData)) {}

    void InitOrUpdateView();

private:
    void OnAttach() override;
    void OnClickClaim();
    void OnClickAdsShow();
    void OnClickGoTo();

    QuestLocation questType;
    const BaseQuestData* questData;
    std::function<void()> onReloadData;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Label> questTxt;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Label> progressTxt;
    engine::Ref<RewardsView> rewardViews;
    engine::Ref<engine::Widget> claimBtn;
    engine::Ref<engine::Widget> goToBtn;
    engine::Ref<engine::Widget> adsShowBtn;
    engine::Ref<engine::Widget> claimedBtn;
};

/// One chest of a track: its points, and a tap to open it once it is reached.
class BaseChestTemplate final : public engine::WidgetOf<BaseChestTemplate> {
public:
    BaseChestTemplate(QuestLocation list, ChestDailyConfig chest) : list(list), chest(std::move(chest)) {}

    void UpdateView();

private:
    void OnAttach() override;
    void OnClick();

    QuestLocation list;
    ChestDailyConfig chest;
    engine::Ref<Theme::IconButton> onClick;
    engine::Ref<engine::Image> canClaim;
};

/// The page of one list: its chest track, if it has one, and its quests, finished ones first.
class UIModuleBaseQuestScroller final : public engine::WidgetOf<UIModuleBaseQuestScroller> {
public:
    explicit UIModuleBaseQuestScroller(QuestLocation quest) : quest(quest) {}

    void ReloadData();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateChests();
    void ClaimAll();

    QuestLocation quest;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> progressTxt;
    std::vector<engine::Ref<BaseChestTemplate>> chests;
    engine::Ref<engine::ScrollView> scroller;
    engine::Ref<Theme::TextButton> claimAll;
};

class QuestWindow final : public ModalCommon {
private:
    void OnAttach() override;
};

void RegisterQuestScreens();

} // namespace duskhold
