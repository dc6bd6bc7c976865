/// The button of the hero's weapon skill, with the time that the skill has left to run or to recover.
#pragma once

#include "battle/allies/weapons/active_skill_timers.h"
#include "core/time/thread_service.h"
#include "engine/ui/controls.h"

namespace duskhold {

class SkillButton final : public engine::WidgetOf<SkillButton, engine::Button> {
public:
    /// The rays that ring it while the skill is ready, reaching beyond its face.
    engine::Ref<engine::Image> Rays() const { return skillHighLight; }

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Once the hero and his weapon are there.
    engine::Task<> MeetHero();
    void LoadIconSkillInGame(int weaponId);
    void OnCastSkill();
    void ActiveSkillSuccess(const ProgressThreadActiveSkill& timers);
    void ActiveSkillFail();
    void FinishDurationActiveSkill();
    void ActiveSkillFinish();
    void StartDay();

    engine::Ref<engine::Image> skillHighLight;
    engine::Ref<engine::Image> normal;
    /// These two cover the plain face, and draw back as their time passes. The grey one also covers it while the hero
    /// is down at night.
    engine::Ref<engine::Image> cooldownView;
    engine::Ref<engine::Image> durationView;
    engine::Ref<engine::Label> secondsLeft;
    engine::Ref<engine::Image> byDay;

    /// A cast has been asked for, and is not over.
    bool isCastSkill = false;
    ProgressThread cooldownThread;
    ProgressThread durationThread;
};

} // namespace duskhold
