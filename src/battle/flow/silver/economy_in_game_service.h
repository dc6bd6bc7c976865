/// The purse of one battle. Silver pays for building, starts from nothing in every battle and is never saved.
///
/// The purse only counts: whether the player can pay is the caller's check. Amounts may be fractional.
#pragma once

#include "core/base/game_constant.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

#include <vector>

namespace duskhold {

inline constexpr char SilverIcon[] = "Graphics/IconCurrency/currency_icon_23";

/// The payload of the events on which coins fly to the hero. The coins are only a picture of a payment.
struct CoinFlyDelivery {
    /// The building that pays, or the unset number.
    int unitId = GameConstant::NULL_NUMBER;
    /// One coin leaves from each.
    std::vector<engine::Vec2> positions;
};

namespace EconomyInGameService {

/// On the battle bus after every change, with the silver now held.
inline constexpr engine::Event<float> OnUpdateCoin = "OnUpdateCoin";

/// What challenges and stories do to the silver of a won wave. Both start afresh with each battle.
struct WaveTerms {
    /// The fraction taken off it; below 0 it pays more.
    float reductionWaveBonus = 0;
    bool CanClaimSilverWaveBonus = true;
};
WaveTerms& Terms();

void Init();
void Destroy();

void AddCoin(float coin);
/// Leaves 0 at the least, but counts the whole amount as spent.
void SubCoin(float coin);
/// Adds what the purse lacks of `silver`, if it lacks anything: a tutorial that asks for a build sees to it that the
/// player can pay.
void TopUpTo(float silver);
/// Pays a won wave on the present terms, and announces what it paid.
void AddCoinWinWave(float silver);
/// The share of a wave's silver that is paid.
float GetLastBonusWavePercent();

float GetCoin();
/// Totals of this battle.
float CoinGainInGamePlay();
float CoinSpent();
/// Gained since the latest nightfall.
float CoinPerWaveGain();

} // namespace EconomyInGameService
} // namespace duskhold

namespace duskhold::Battle {

/// The silver that a won wave brings.
inline constexpr engine::Event<float> AddCoinWinWave = "AddCoinWinWave";

} // namespace duskhold::Battle
