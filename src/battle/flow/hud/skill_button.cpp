/*
 * Casts the hero's weapon skill on a click and shows how far it has run or recovered. The click
 * only sends a request through the hero's observer; the timers come back with the success event,
 * and the update in each frame reads them to fill the dials. The flag raised by the click stays up
 * until the finish event or the start of a day, and meanwhile no further request goes out.
 */
#include "battle/flow/hud/skill_button.h"

#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "meta/items/item_service.h"
#include "ui/theme/theme.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

namespace Skill = UnitEventName::ActiveSkill;

constexpr float Diameter = 136;

/// By day the hero is not in the registry either.
bool HeroIsFighting() {
    const UnitPtr& hero = BattleManager::MainHero();
    return hero && !hero->IsDie();
}

// With 3 seconds left of 12 this gives 0.25, so a quarter of the dial stays covered.
float ShareLeft(const ProgressThread& timer) {
    return Fraction(timer.GetTimeRemaining(), timer.CooldownMax());
}

} // namespace

void SkillButton::OnAttach() {
    Size(Diameter);
    skillHighLight = Theme::Rays(*this, Diameter * 1.55f);
    normal = AddChild<Image>("normal").Size(Diameter);
    cooldownView = AddChild<Image>("off").SetFilling(Image::Filling::Clockwise).Size(Diameter);
    durationView = AddChild<Image>("on").SetFilling(Image::Filling::Clockwise).Size(Diameter);
    secondsLeft = Theme::Title(*this);
    // By day the skill waits for the night, which the moon says; a grey face would read as locked.
    byDay = Theme::Icon(*this, Theme::Glyph("moon"), 52).At(Anchor::TopRight, {6, -4});
    LoadIconSkillInGame(GameConstant::WEAPON_DEFAULT);
    OnClick([this] { OnCastSkill(); });
}

void SkillButton::OnCreate() {
    BattleBus().Listen(Battle::StartDay, this, &SkillButton::StartDay);
    Run(MeetHero());
}

Task<> SkillButton::MeetHero() {
    // The listeners sit on the hero's own observer, so they can be added only once he exists;
    // until then the button keeps the default weapon's pictures.
    co_await WaitUntil([] { return BattleManager::MainHero() != nullptr; });
    UnitObserver& hero = BattleManager::MainHero()->Observer();
    hero.Listen(Skill::ActiveSkillSuccess, this, &SkillButton::ActiveSkillSuccess);
    hero.Listen(Skill::FinishDurationActiveSkill, this, &SkillButton::FinishDurationActiveSkill);
    hero.Listen(Skill::ActiveSkillFinish, this, &SkillButton::ActiveSkillFinish);
    if (const auto weapon = ItemService::GetEquipped(ItemType::Weapon))
        LoadIconSkillInGame(weapon->id);
}

void SkillButton::LoadIconSkillInGame(int weaponId) {
    const std::string path = fmt::format("Graphics/IconSkill/icon_skill_4{}", weaponId);
    normal->SetPicture(path);
    cooldownView->SetPicture(path + "_off");
    durationView->SetPicture(path + "_on");
}

void SkillButton::OnUpdate() {
    const bool fighting = HeroIsFighting();
    const bool night = BattleManager::IsNight();
    const bool running = fighting && durationThread;
    // Both timers arrive together, so the cooldown's dial and seconds are held back until the
    // duration is over.
    const bool recovering = fighting && !running && cooldownThread;
    skillHighLight->Show(fighting && !isCastSkill);
    byDay->Show(!night);
    durationView->SetFillAmount(running ? ShareLeft(durationThread) : 0);
    // Grey only while the hero is down at night.
    cooldownView->SetFillAmount(!fighting ? (night ? 1 : 0) : recovering ? ShareLeft(cooldownThread) : 0);
    secondsLeft->Show(recovering);
    if (recovering)
        secondsLeft->SetText(std::to_string(CeilToInt(cooldownThread.GetTimeRemaining())));
}

void SkillButton::OnCastSkill() {
    // The order of the tests matters: raising the flag for a hero who cannot fight would send no
    // request and still block later clicks.
    if (HeroIsFighting() && !std::exchange(isCastSkill, true))
        BattleManager::MainHero()->Observer().Emit(Skill::ActiveSkillStart);
}

void SkillButton::ActiveSkillSuccess(const ProgressThreadActiveSkill& timers) {
    cooldownThread = timers.cooldownThread;
    durationThread = timers.durationThread;
}

void SkillButton::ActiveSkillFail() {
    ActiveSkillFinish();
    durationThread = {};
}

// If a 20 second cooldown began along with a 5 second duration, 15 are left here; with 15 as the
// new maximum the dial starts full, not at three quarters.
void SkillButton::FinishDurationActiveSkill() {
    durationThread = {};
    // The cooldown has been running meanwhile. What is left of it becomes a whole turn of the dial.
    if (cooldownThread)
        cooldownThread.SetMaxCooldown(cooldownThread.GetTimeRemaining());
}

void SkillButton::ActiveSkillFinish() {
    isCastSkill = false;
    cooldownThread = {};
}

void SkillButton::StartDay() {
    // Disposing comes first, since the call below empties both members and the timers could then
    // no longer be reached from here.
    cooldownThread.Dispose();
    durationThread.Dispose();
    ActiveSkillFail();
}

} // namespace duskhold
