/*
 * Turns stage results into unlocked features by a config table, keeps that state in the player's
 * PlayerFeature module, and opens the pop-ups that announce it. A result enters through
 * CheckUnlockFeature or CheckUnlockFeature2, is filtered by condition flags, and reaches
 * SetUnlockFeature, which saves and emits the event. An unlock does not queue its pop-up by
 * itself: a listener such as FeatureAdventureHeroMode does that, and DequeueUnlockFeature then
 * opens one at a time.
 */
#include "meta/campaign/feature_service.h"

#include <deque>

#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "core/util/ids.h"
#include "engine/base/scope_exit.h"
#include "meta/campaign/player_feature.h"
#include "ui/widgets/feature_lock.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::FeatureService {
namespace {

struct UnlockFeatureConfigData {
    FeatureType feature{};
    std::string nameObject;
};
BOOST_DESCRIBE_STRUCT(UnlockFeatureConfigData, (), (feature, nameObject))

struct NotiUnlockFeatureCollection {
    static constexpr std::string_view file = "Collection/unlock_feature/noti_unlock_feature_collection";

    std::vector<UnlockFeatureConfigData> dataGroups;
};
BOOST_DESCRIBE_STRUCT(NotiUnlockFeatureCollection, (), (dataGroups))

constexpr int winFlag = static_cast<int>(Condition::Win);
constexpr int playFlag = static_cast<int>(Condition::Play);

// Held in memory only and not saved with the module, unlike the list of showed features.
std::deque<FeatureType> queueFeature;
bool isDequeuing = false;

PlayerFeature& Module() {
    return DataPlayer::GetModule<PlayerFeature>();
}

const std::vector<UnlockFeatureData>& UnlockTable() {
    return ResLoader::Load<UnlockFeatureConfig>().dataGroups;
}

void SaveAndAnnounce() {
    Module().Save();
    AppBus().Emit(FeatureLock::UnlockFeature);
}

/// The rewards of the entries that ask for nothing beyond `flags`.
std::vector<FeatureUnlockReward> RewardsWithin(const UnlockFeatureData& group, int flags) {
    std::vector<FeatureUnlockReward> rewards;
    // An entry passes when its condition has no bit outside flags. A win gives 2 | 4 = 6, which
    // lets both kinds through; a mere play gives 4, and a Win entry then leaves 2 & ~4 = 2 and is
    // skipped.
    for (const ConditionData& entry : group.datas)
        if ((static_cast<int>(entry.condition) & ~flags) == 0)
            rewards.insert(rewards.end(), entry.unlockRewards.begin(), entry.unlockRewards.end());
    return rewards;
}

void Unlock(const UnlockFeatureData& group, Condition result) {
    for (const FeatureUnlockReward& reward :
         RewardsWithin(group, result == Condition::Win ? winFlag | playFlag : playFlag))
        SetUnlockFeature(reward.featureType);
}

bool IsScreenFree() {
    const auto modals = UILoader::Modals();
    return !modals || modals->Count() == 0;
}

/// The stage that unlocks the feature; -1 when none does.
int GetStageUnlockFeature(FeatureUnlockReward reward) {
    // With ~0 no bit lies outside the flags, so every entry counts whatever its condition. A
    // reward matches only if both its featureType and its id are equal.
    for (const UnlockFeatureData& group : UnlockTable())
        if (std::ranges::count(RewardsWithin(group, ~0), reward) > 0)
            return group.stage;
    return -1;
}

} // namespace

bool IsUnlockFeature(FeatureType feature) {
    // The first question about a feature records it as locked and saves, without an event; later
    // ones only read.
    auto& unlocked = Module().dataBase.unlockFeatures;
    if (!unlocked.contains(feature)) {
        unlocked[feature] = false;
        Module().Save();
    }
    return unlocked.at(feature);
}

void SetUnlockFeature(FeatureType feature, bool isUnlock) {
    // A feature without an entry starts as false, and the |= keeps an open one open when isUnlock
    // is false. The save and the event follow even if nothing changed, so listeners must bear
    // repeats: a result with three rewards emits three times.
    Module().dataBase.unlockFeatures[feature] |= isUnlock;
    SaveAndAnnounce();
}

void LockFeature(FeatureType feature) {
    Module().dataBase.unlockFeatures[feature] = false;
    auto& showed = Module().dataBase.showedFeature;
    if (const auto first = std::ranges::find(showed, feature); first != showed.end())
        showed.erase(first);
    SaveAndAnnounce();
}

void CheckUnlockFeature(int stage, Condition result) {
    for (const UnlockFeatureData& group : UnlockTable())
        if (group.stage == stage)
            Unlock(group, result);
}

void CheckUnlockFeature2(int stage, Condition result) {
    // Lower stages count as won whatever the result. For stage 5 and Play, stage 4 gives its Win
    // and Play rewards, but stage 5 only those of Play.
    for (const UnlockFeatureData& group : UnlockTable())
        if (group.stage <= stage)
            Unlock(group, group.stage < stage ? Condition::Win : result);
}

std::string GetUnlockCondition(FeatureUnlockReward reward) {
    const int stage = GetStageUnlockFeature(reward);
    return Localization::Get("common", "unlock_feature_require", U::GetMap(stage), U::GetStageId(stage));
}

std::vector<FeatureUnlockReward> GetFeatureUnlockReward(int stage) {
    const auto group = std::ranges::find(UnlockTable(), stage, &UnlockFeatureData::stage);
    // Only the Win bit is passed, so a Play entry leaves 4 & ~2 = 4 and drops out. A stage that is
    // not in the table gives an empty list.
    return group == UnlockTable().end() ? std::vector<FeatureUnlockReward>{} : RewardsWithin(*group, winFlag);
}

const UnlockFeatureData* GetNextUnlockFeatures(int stage) {
    const UnlockFeatureData* next = nullptr;
    // The whole table is scanned for the lowest fitting stage, so its order does not matter, and
    // groups without rewards are passed over. The answer points into the loaded table and must not
    // outlive it.
    for (const UnlockFeatureData& group : UnlockTable())
        if (group.stage >= stage && (!next || group.stage < next->stage) &&
            !RewardsWithin(group, winFlag | playFlag).empty())
            next = &group;
    return next;
}

std::string GetTargetNameForUnlockFeature(FeatureType feature) {
    const auto& rows = ResLoader::Load<NotiUnlockFeatureCollection>().dataGroups;
    const auto row = std::ranges::find(rows, feature, &UnlockFeatureConfigData::feature);
    return row == rows.end() ? "" : row->nameObject;
}

bool IsShowedFeature(FeatureType feature) {
    return std::ranges::count(Module().dataBase.showedFeature, feature) > 0;
}

void AddFeatureShowed(FeatureType feature) {
    Module().dataBase.showedFeature.push_back(feature);
    Module().Save();
}

bool ContainInQueueFeature(FeatureType feature) {
    return std::ranges::count(queueFeature, feature) > 0;
}

void AddQueueUnlockFeature(FeatureType feature) {
    // Adds without looking for a duplicate, so callers ask ContainInQueueFeature first.
    queueFeature.push_back(feature);
}

engine::Task<bool> DequeueUnlockFeature() {
    if (isDequeuing)
        co_return false;
    // Raised before the first wait, since other code runs while this coroutine is suspended and a
    // second request could open the same front feature.
    isDequeuing = true;
    // Lowers the flag at every co_return, and also if the coroutine is destroyed while it waits.
    const engine::ScopeExit done([] { isDequeuing = false; });

    // It opens by itself: after any other window, and at a quiet moment, so that it never takes a tap begun before it.
    const auto busy = [] { return !IsScreenFree() || UILoader::IsShowingByItself(); };
    // Looks again every 0.1 real seconds, and stops waiting once the queue is empty or the home
    // scene is left.
    while (!queueFeature.empty() && busy() && SceneConstant::IsInHomeScene())
        co_await engine::WaitRealSeconds(0.1f);
    // The loop can end with a window still open, outside the home scene, or with an emptied queue,
    // on which front() would be undefined.
    if (queueFeature.empty() || busy())
        co_return false;

    // The feature is copied but stays queued while its window opens, so ContainInQueueFeature
    // still finds it and it is not added again.
    const FeatureType feature = queueFeature.front();
    const bool opened = co_await UILoader::OpenByItself(ModalKey::NotiUnlockFeature,
                                                        UILoader::HandOver(NotiUnlockFeatureProperty{feature}));
    // A failed opening leaves the feature in place for the next request. It is erased by value,
    // because the queue may have changed during the wait.
    if (opened)
        std::erase(queueFeature, feature);
    co_return opened;
}

void UnlockAllFeature() {
    // Writes the entries directly instead of calling SetUnlockFeature, so that there is one save
    // and one event for them all.
    for (const FeatureType feature : EnumService::Values<FeatureType>()) {
        Module().dataBase.unlockFeatures[feature] = true;
        Module().dataBase.showedFeature.push_back(feature);
    }
    SaveAndAnnounce();
}

void LockAllFeature() {
    Module().dataBase.unlockFeatures.clear();
    Module().dataBase.showedFeature.clear();
    SaveAndAnnounce();
}

void Destroy() {
    queueFeature.clear();
    isDequeuing = false;
}

} // namespace duskhold::FeatureService
