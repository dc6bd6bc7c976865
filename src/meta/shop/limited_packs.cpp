/*
 * Runs each timed offer's window from its saved finish time: 0 before the start, then running
 * until that moment, then over. Bus events reach a module through its listeners; they start the
 * window or, on a new day, clear it. The `ShopService` queries go through `LimitedPacks::Module`
 * to the same record, and the triggering listener asks them in turn which kind may start.
 */
#include "meta/shop/limited_packs.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"

namespace duskhold {

namespace {

/// Below this the clock is not synchronised.
constexpr std::int64_t SyncedTime = 1000;

} // namespace

void PlayerLimitedPackBase::SetFinishTime() {
    // A finish time stays set after the window is over, so a repeated start neither prolongs nor
    // reopens it; only `ResetCooldown` clears it.
    if (dataBase.finishTime > SyncedTime)
        return;
    const std::int64_t now = TimeService::GetCurrentTime();
    if (now <= SyncedTime)
        return;
    // With now 10000, a duration of 3600 and a cooldown of 86400, the window ends at 13600 and the
    // refresh is due after 100000.
    dataBase.finishTime = now + static_cast<std::int64_t>(ConditionService::GetDurationPack(offerType));
    if (const std::int64_t cooldown = ConditionService::GetCooldown(offerType); cooldown >= 1)
        dataBase.refreshPack = dataBase.finishTime + cooldown;
    Save();
}

bool PlayerLimitedPackBase::IsRunning() const {
    // The last second still belongs to the window: at 13600 it runs, at 13601 `IsExpired` takes
    // over.
    return !dataBase.isPurchased && dataBase.finishTime != 0 && TimeService::GetCurrentTime() <= dataBase.finishTime;
}

bool PlayerLimitedPackBase::IsExpired() const {
    return dataBase.finishTime != 0 && TimeService::GetCurrentTime() > dataBase.finishTime;
}

void PlayerLimitedPackBase::SetPurchasePack(int id, PurchaseType type, int count) {
    if (type == PurchaseType::IAP)
        dataBase.isPurchased = true;
    PlayerPackBaseGeneric::SetPurchasePack(id, type, count);
}

void PlayerLimitedPackBase::CheckLimitedOffersRunning(int running) {
    if (running != -1)
        return;
    const int trigger = ShopService::CheckTriggerLimitedPack();
    // Each module hears the same event, so each asks for the kind to start and acts only when it
    // is its own.
    if (trigger == static_cast<int>(offerType) && dataBase.finishTime <= SyncedTime && !dataBase.isPurchased)
        SetFinishTime();
}

void PlayerLimitedPackBase::ResetCooldown() {
    if (!ConditionService::GetLoop(offerType))
        return;
    const std::int64_t now = TimeService::GetCurrentTime();
    if (now <= SyncedTime)
        return;
    // The comparison is strict, and a kind without a cooldown holds 0 here and so passes on each
    // new day. Clearing the record does not open a window; that waits for the next start event.
    if (dataBase.refreshPack < now) {
        dataBase.isPurchased = false;
        dataBase.finishTime = 0;
        dataBase.refreshPack = 0;
        Reset();
    }
}

void PlayerLimitedPackBase::StartListening() {
    AppBus().Listen(LimitedPacks::ForceStartLimitedPack, this, [this] { ForceStart(); });
    AppBus().Listen(LimitedPacks::CheckLimitedOffersRunning, this, &PlayerLimitedPackBase::CheckLimitedOffersRunning);
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, [this] { ResetCooldown(); });
}

namespace LimitedPacks {

const LimitedKind* Find(OfferType offerType) {
    const auto found = std::ranges::find(Kinds, offerType, &LimitedKind::offerType);
    return found == Kinds.end() ? nullptr : &*found;
}

PlayerLimitedPackBase* Module(const LimitedKind& kind) {
    // The cast also gives null for a module of another type, so callers must check the result.
    return dynamic_cast<PlayerLimitedPackBase*>(DataPlayer::GetModule(kind.family->module));
}

const LimitedKind* OnOffer() {
    const int running = ShopService::CheckLimitedOffersRunning();
    // When the first running kind fails its condition, later running kinds are not tried.
    if (running == -1 || !ConditionService::OfferIsValid(static_cast<OfferType>(running)))
        return nullptr;
    return Find(static_cast<OfferType>(running));
}

std::unique_ptr<DataPlayerBase> MakeModule(const PackFamily& family) {
    // Families are matched by address: pass the row of `ShopFamilies` itself, as a copy would not
    // be found and would throw.
    const auto kind = std::ranges::find(Timed, &family, &LimitedKind::family);
    if (kind == Timed.end())
        throw std::logic_error(fmt::format("{} is not a timed limited offer", family.collection));
    return std::make_unique<PlayerLimitedPackBase>(family.module, kind->offerType);
}

} // namespace LimitedPacks

namespace ShopService {

int CheckLimitedOffersRunning() {
    for (const LimitedKind& kind : LimitedPacks::Timed)
        if (LimitedPackIsRunning(kind))
            return static_cast<int>(kind.offerType);
    return -1;
}

int CheckTriggerLimitedPack() {
    for (const LimitedKind& kind : LimitedPacks::Timed)
        if (IsTriggerLimitedPack(kind))
            return static_cast<int>(kind.offerType);
    return -1;
}

bool LimitedPackIsRunning(const LimitedKind& kind) {
    const PlayerLimitedPackBase* module = LimitedPacks::Module(kind);
    return module && module->IsRunning();
}

bool IsPurchasedLimitedPack(const LimitedKind& kind) {
    const PlayerLimitedPackBase* module = LimitedPacks::Module(kind);
    return module && module->IsPurchased();
}

bool IsTriggerLimitedPack(const LimitedKind& kind) {
    const PlayerLimitedPackBase* module = LimitedPacks::Module(kind);
    // A kind already running still passes here, which keeps later kinds from being named while its
    // condition row holds.
    if (!module || module->IsPurchased() || module->IsExpired())
        return false;
    return ConditionService::OfferIsValidInCsv(kind.offerType);
}

std::int64_t GetLimitedPackDuration(const LimitedKind& kind) {
    const std::int64_t now = TimeService::GetCurrentTime();
    const PlayerLimitedPackBase* module = LimitedPacks::Module(kind);
    if (now <= SyncedTime || !module)
        return 0;
    // With an end of 13600 and now 10000 this gives 3600; a window not yet started gives minus the
    // current time.
    return module->GetFinishTime() - now;
}

} // namespace ShopService

} // namespace duskhold
