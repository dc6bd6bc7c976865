/*
 * Runs the hazards and towers that stories stand on the map. A hazard's look is hidden on attach
 * and shown by Reveal, and its active flag doubles as the revealed state. A tower registers its
 * building on creation, listens for nightfall while enabled and removes the building on
 * destruction. Nightfall clears the kill count and the rest marker, then starts the attack again.
 */
#include "battle/story/story_logic.h"

#include "battle/buildings/building_service.h"
#include "battle/buildings/towers/tower_attacks.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold {

void StoryArea::OnAttach() {
    if (look)
        look->SetActive(false);
}

void StoryArea::Reveal() const {
    if (look)
        look->SetActive(true);
}

bool StoryArea::IsRevealed() const {
    return look && look->ActiveSelf();
}

void StoryTower::OnCreate() {
    if (stopAttack)
        stopAttack->SetActive(false);
    if (!tower)
        return;
    // StartNight and SetTowerBuild look the building up by this id, so it is given before
    // registration.
    tower->uniqueId = BattleManager::NewUniqueId();
    BuildingService::AddBuilding(*tower, 1);
    basicAtk = tower->Owner().GetInChildren<BuildingTowerBasicAttack>(engine::Search::IncludeInactive);
}

void StoryTower::OnEnable() {
    BattleBus().Listen(Battle::StartNight, this, &StoryTower::StartNight);
}

void StoryTower::OnDisable() {
    BattleBus().Stop(Battle::StartNight, this, &StoryTower::StartNight);
    HideTower();
}

void StoryTower::OnDestroy() {
    if (tower)
        BuildingService::RemoveBuilding(*tower);
}

void StoryTower::StartNight() {
    count = 0;
    if (stopAttack)
        stopAttack->SetActive(false);
    // OnCreate sets the attack only after its own check of the tower, so this first test also
    // covers reading the tower's id.
    if (!basicAtk || !BuildingService::GetBuilding(tower->uniqueId))
        return;
    basicAtk->Owner().SetActive(true);
    basicAtk->SetBattle();
}

void StoryTower::StopAttack() {
    count = 0;
    HideTower();
    if (stopAttack)
        stopAttack->SetActive(true);
}

void StoryTower::HideTower() {
    if (basicAtk)
        basicAtk->StopAttack();
}

void StoryTower::SetTowerBuild(int level) {
    if (const BuildingPtr building = tower ? BuildingService::GetBuilding(tower->uniqueId) : nullptr)
        building->buildingPack.level = level;
}

bool StoryTower::IsStopped() const {
    return stopAttack && stopAttack->ActiveSelf();
}

} // namespace duskhold
