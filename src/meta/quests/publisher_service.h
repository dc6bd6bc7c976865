/// Where the rest of the game posts what the player has done, for the quests to count.
///
/// A counting subject carries its amount in `value`. A reaching subject carries 1, and the level, rarity or count that
/// was reached in `conditions`.
#pragma once

#include <vector>

#include "core/base/enums.h"

namespace duskhold {

// The numbers are saved. An enemy's subject is its unit id.
// clang-format off
#define DUSKHOLD_SUBJECT_TYPES(X) \
    X(None, 0) \
    X(Login, 1) \
    X(CompleteCampaignEasy, 2) \
    X(CompleteCampaignHard, 3) \
    X(CompleteCampaignNightmare, 4) \
    X(PlayCampaign, 5) \
    X(CampaignWin, 6) \
    X(UpgradeCardReachLevel, 7) \
    X(OwnedCardReachRarity, 8) \
    X(AllCardEquipReachRarity, 9) \
    X(UpgradeEquipmentReachLevel, 10) \
    X(EquipmentReachRarity, 11) \
    X(AllEquipmentReachRarity, 12) \
    X(UpgradeHeroReachLevel, 13) \
    X(HeroReachRarity, 14) \
    X(SpawnTroopInBattle, 15) \
    X(KillEnemyTotal, 16) \
    X(GachaCardCount, 18) \
    X(GachaEquipmentCount, 19) \
    X(CompleteDailyQuest, 21) \
    X(UpgradeCard, 22) \
    X(UpgradeEquipment, 23) \
    X(UpgradeHero, 24) \
    X(ReceiveIdleReward, 25) \
    X(UpgradeArtifact, 26) \
    X(UpgradeWeapon, 27) \
    X(UpgradeMount, 28) \
    X(SpendGold, 29) \
    X(SpendGem, 30) \
    X(EarnGold, 31) \
    X(EarnGem, 32) \
    X(UpgradeBuilding, 33) \
    X(UpgradeBuildingReachLevel, 34) \
    X(WatchAds, 35) \
    X(WatchQuestAds, 36) \
    X(KillEnemy11001, 11001) \
    X(KillEnemy11002, 11002) \
    X(KillEnemy12001, 12001) \
    X(KillEnemy13001, 13001) \
    X(KillEnemy14001, 14001) \
    X(KillEnemy15001, 15001) \
    X(KillEnemy16001, 16001) \
    X(KillEnemy17001, 17001) \
    X(KillEnemy18001, 18001) \
    X(KillEnemy19001, 19001)
// clang-format on
ENGINE_ENUM_FROM_LIST(SubjectType, DUSKHOLD_SUBJECT_TYPES)

/// A quest of one kind advances by the subject of the same name.
using QuestType = SubjectType;

namespace PublisherService {

/// How many condition values the subject is posted with: none for a counting subject, one or two for a reaching one.
/// A quest of that kind names as many conditions.
std::size_t ConditionCount(SubjectType subject);

/// Each list that holds an unfinished quest of the subject saves itself.
void NotifyListener(SubjectType subject, int value = 1, QuestLocation location = QuestLocation::All,
                    const std::vector<float>& conditions = {});

} // namespace PublisherService

/// What happens many times in a battle is summed in memory, and posted when the battle is torn down.
namespace QuestService {

void AddQuestCache(SubjectType subject, int count = 1);
void AddQuestEnemyDieCache(int unitId, int count = 1);
void NotifyQuestCache();

} // namespace QuestService
} // namespace duskhold
