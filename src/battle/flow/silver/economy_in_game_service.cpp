/*
 * Keeps one purse for the whole battle and tells the bus whenever the silver held changes. Every
 * gain goes through AddCoin, so the total and the wave's gain stay in step with it. Init must come
 * before the terms are set, as it resets them too.
 */
#include "battle/flow/silver/economy_in_game_service.h"

#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold::EconomyInGameService {
namespace {

struct Purse {
    WaveTerms terms;
    float coinInGamePlay = 0;
    float coinGainInGamePlay = 0;
    float coinPerWaveGain = 0;
    float coinSpent = 0;
};

Purse purse;

void Announce() {
    BattleBus().Emit(OnUpdateCoin, purse.coinInGamePlay);
}

void ResetCoin() {
    purse = {};
    Announce();
}

void StartNight() {
    // Cleared at nightfall and not at dawn, so the gain of a night can still be read on the day
    // after.
    purse.coinPerWaveGain = 0;
}

} // namespace

WaveTerms& Terms() {
    return purse.terms;
}

void Init() {
    ResetCoin();
    BattleBus().Listen(Battle::StartNight, StartNight);
}

void Destroy() {
    BattleBus().Stop(Battle::StartNight, StartNight);
    ResetCoin();
}

void AddCoin(float coin) {
    purse.coinInGamePlay += coin;
    purse.coinGainInGamePlay += coin;
    purse.coinPerWaveGain += coin;
    Announce();
}

void SubCoin(float coin) {
    purse.coinSpent += coin;
    // Holding 10 and paying 12 leaves 0, with 12 added to the spent total.
    purse.coinInGamePlay = std::max(0.f, purse.coinInGamePlay - coin);
    Announce();
}

void TopUpTo(float silver) {
    if (const float missing = silver - purse.coinInGamePlay; missing > 0)
        AddCoin(missing);
}

void AddCoinWinWave(float silver) {
    if (!purse.terms.CanClaimSilverWaveBonus)
        return;
    const float amount = GetLastBonusWavePercent() * silver;
    AddCoin(amount);
    BattleBus().Emit(Battle::AddCoinWinWave, amount);
}

float GetLastBonusWavePercent() {
    // A reduction of 0.25 turns 20 silver into 15, and -0.5 turns it into 30. Above 1 the share
    // stays at 0, so a won wave never takes silver away.
    return std::max(0.f, 1 - purse.terms.reductionWaveBonus);
}

float GetCoin() {
    return purse.coinInGamePlay;
}

float CoinGainInGamePlay() {
    return purse.coinGainInGamePlay;
}

float CoinSpent() {
    return purse.coinSpent;
}

float CoinPerWaveGain() {
    return purse.coinPerWaveGain;
}

} // namespace duskhold::EconomyInGameService
