/// The way into a campaign battle: the home screen's play button, and the window in which the player picks the
/// difficulty, sees what the stage pays, and spends the stamina.
#pragma once

#include "core/base/enums.h"
#include "engine/base/event.h"
#include "meta/campaign/world_map_service.h"
#include "ui/screen.h"

namespace duskhold {

namespace PreBattle {
/// On the application's bus, with the difficulty picked for the coming battle.
inline constexpr engine::Event<Difficulty> PickDifficulty = "PickDifficulty";
} // namespace PreBattle

class RewardsView;
class ScreenUnlockFeature;
class TabButton;

/// Names the next stage to play, and opens the window on it.
void AddPreBattleButton(engine::Widget& parent);

/// The challenges of a stage, a row each.
class WorldMapMutatorContainer final : public engine::WidgetOf<WorldMapMutatorContainer> {
public:
    void SetData(int stageId);
};

/// What each wave of the stage being played pays the first time that it is reached. It fills itself half a second
/// after it shows, and again on each pick of a difficulty; until then it is hidden.
class ScrollerWaveRewardBonus final : public engine::WidgetOf<ScrollerWaveRewardBonus> {
public:
    void SetData(int stageId);

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void FillForStagePlaying() { SetData(WorldMapService::CurrentStage()); }
    engine::Task<> FillSoon();

    engine::Ref<engine::Widget> content;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> progressTxt;
    engine::Ref<engine::ScrollView> list;
};

class ScreenPreBattle final : public ModalCommon {
private:
    struct PickDifficultyView {
        Difficulty difficulty;
        engine::Ref<TabButton> tab;
        engine::Ref<engine::Image> lockContainer;
    };

    void OnAttach() override;
    void OnCreate() override;
    void AddDifficultyTabs(Theme::Parent parent);
    void PickDifficulty(Difficulty difficulty);
    void UpdateView();

    /// Without the difficulty's digit.
    int currentStageOriginal = 0;
    std::vector<PickDifficultyView> pickViews;
    engine::Ref<RewardsView> rewardPreview;
    engine::Ref<ScreenUnlockFeature> unlocks;
    engine::Ref<WorldMapMutatorContainer> challenges;
    engine::Ref<ScrollerWaveRewardBonus> waveRewards;
};

} // namespace duskhold
