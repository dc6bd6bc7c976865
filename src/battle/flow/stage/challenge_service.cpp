/*
 * Turns the stage's challenge configs into live objects and keeps them until the next Init or
 * Remove. Init looks up each config's row in the level table, Make picks the class for its id, and
 * the list owns the result. A buff then acts through battle events, while the silver challenge
 * writes a term of the economy directly and must take it back. Descriptions are built from the
 * table alone, so they need no Init.
 */
#include "battle/flow/stage/challenge_service.h"

#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_observer.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "core/sources/source.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_service.h"

#include <fmt/format.h>

namespace duskhold::ChallengeService {
namespace {

struct ChallengeInfoConfig {
    ChallengeId challengeId = ChallengeId::None;
    std::vector<ChallengeLevelConfig> levelConfigs;
};
BOOST_DESCRIBE_STRUCT(ChallengeInfoConfig, (), (challengeId, levelConfigs))

struct ChallengeInfoCollection {
    static constexpr std::string_view file = "Collection/gameplay/challenge/challenge_info_config";

    std::vector<ChallengeInfoConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(ChallengeInfoCollection, (), (dataGroups))

/// By itself it is only listed, as `MoreEnemy` is, whose enemies are in the stage's waves.
class ChallengeBase : public ISource {
public:
    explicit ChallengeBase(ChallengeConfig config) : config(config) {}

    std::string GetIconPath() const final { return fmt::format("Graphics/IconCards/{}", Number()); }
    std::string GetLocalizeName() const final {
        return Localization::Get("mutator", fmt::format("challenge_{}", Number()));
    }
    std::string GetLocalizeDes() const final { return GetDescription(config, "c93f57"); }
    SourceType GetSourceType() const final { return SourceType::Challenge; }

private:
    // The enum's value is part of the icon path and the text keys, so renumbering ChallengeId
    // would point both at other entries.
    int Number() const { return static_cast<int>(config.challengeId); }

    ChallengeConfig config;
};

/// Strengthens every enemy that comes during a night, for its whole life.
class ChallengeBuff final : public ChallengeBase {
public:
    // One modifier is made here, with this challenge as its source, and the same one is given to
    // each enemy.
    ChallengeBuff(ChallengeConfig config, RPGStatType statType, RPGStatModType modType, float amount)
        : ChallengeBase(config), statType(statType), statModifier(U::GetRpgStatModifier(modType, amount, this)) {
        // Spawns are heard only from StartNight to FinishNight. An enemy announced outside that
        // span, such as during the fade into night, gets no bonus.
        BattleBus().Listen(Battle::StartNight, this,
                           [this] { BattleBus().Listen(Battle::EnemySpawn, this, &ChallengeBuff::EnemySpawn); });
        BattleBus().Listen(Battle::FinishNight, this,
                           [this] { BattleBus().Stop(Battle::EnemySpawn, this, &ChallengeBuff::EnemySpawn); });
    }

private:
    void EnemySpawn(const UnitPtr& enemy) {
        if (enemy)
            BattleManager::BonusStats(enemy, statType, statModifier);
    }

    RPGStatType statType;
    ModifierPtr statModifier;
};

/// `change` is negative: at -0.3 a won wave pays 70 %.
class ChallengeSilver final : public ChallengeBase {
public:
    ChallengeSilver(ChallengeConfig config, float change) : ChallengeBase(config) {
        // The table holds a signed change and the economy the share taken off, so -0.3 is stored
        // as 0.3. It is set on construction, before AddSource.
        EconomyInGameService::Terms().reductionWaveBonus = -change;
    }
    // The term lives in the economy service and outlasts this object, so it has to be put back to
    // 0 by hand.
    void RemoveSource() override {
        ChallengeBase::RemoveSource();
        EconomyInGameService::Terms().reductionWaveBonus = 0;
    }
};

// `a` is the number from the level's row. An id without a case gives null, which Init passes over.
std::unique_ptr<ChallengeBase> Make(ChallengeConfig config, float a) {
    const auto buff = [&](RPGStatType stat, RPGStatModType modType = RPGStatModType::BasePercent) {
        return std::make_unique<ChallengeBuff>(config, stat, modType, a);
    };
    switch (config.challengeId) {
    case ChallengeId::HpUp: return buff(RPGStatType::Health);
    case ChallengeId::AttackUp: return buff(RPGStatType::Attack);
    case ChallengeId::MoveUp: return buff(RPGStatType::MoveSpeed);
    // Asks for BaseAdd where the other buffs take BasePercent, so its `a` is not on the same scale
    // as theirs.
    case ChallengeId::HpRegenUp: return buff(RPGStatType::HealthRegen, RPGStatModType::BaseAdd);
    case ChallengeId::SilverDropDown: return std::make_unique<ChallengeSilver>(config, a);
    case ChallengeId::MoreEnemy: return std::make_unique<ChallengeBase>(config);
    default: return nullptr;
    }
}

std::vector<std::unique_ptr<ChallengeBase>> allChallengeList;

} // namespace

void Init() {
    // The old challenges must go before new ones are made: a ChallengeSilver removed later would
    // reset the term its successor had just set. It also leaves the list empty in modes other than
    // the campaign.
    Remove();
    if (ModeService::GetModeType() != ModeType::Campaign)
        return;
    for (const ChallengeConfig& config : WorldMapService::GetCurrentWorldMapConfig().challengeConfigs) {
        // A config whose id and level have no row is skipped, and the rest are still made.
        const ChallengeLevelConfig* row = GetChallengeLevelConfig(config.challengeId, config.level);
        if (auto challenge = row ? Make(config, row->a) : nullptr)
            allChallengeList.emplace_back(std::move(challenge))->AddSource();
    }
}

void Remove() {
    // The list is emptied before the first RemoveSource, so a second Remove finds nothing to do.
    // The objects live in the temporary until the loop ends and are then destroyed.
    for (const auto& challenge : std::exchange(allChallengeList, {}))
        challenge->RemoveSource();
}

// Both id and level must match exactly; there is no falling back to a nearby level, and the first
// match wins. The pointer leads into the loaded table, so the caller does not own it.
const ChallengeLevelConfig* GetChallengeLevelConfig(ChallengeId id, int level) {
    for (const ChallengeInfoConfig& group : ResLoader::Load<ChallengeInfoCollection>().dataGroups)
        for (const ChallengeLevelConfig& row : group.levelConfigs)
            if (group.challengeId == id && row.level == level)
                return &row;
    return nullptr;
}

std::string GetDescription(const ChallengeConfig& challenge, std::string_view highlight) {
    const std::string text =
        Localization::Get("mutator", fmt::format("mutator_{}", static_cast<int>(challenge.challengeId)));
    const ChallengeLevelConfig* row = GetChallengeLevelConfig(challenge.challengeId, challenge.level);
    // Without a row there are no numbers to fill in, so the text is returned with its places as
    // they are.
    if (!row)
        return text;
    return Format(text, U::GetValueLocalize(row->a, row->aType, highlight),
                  U::GetValueLocalize(row->b, row->bType, highlight),
                  U::GetValueLocalize(row->c, row->cType, highlight));
}

} // namespace duskhold::ChallengeService
