/// The saved side of the shop: the takes of each pack family, the count of packs taken with one press, and the
/// counters of watched videos by key. Every write saves at once; reads never save.
#pragma once

#include "core/player/data_player.h"
#include "meta/shop/pack_data.h"

namespace duskhold {

/// When a family's counts start over.
/// `Season`: when the adventure's season starts again.
enum class PackReset { Never, Daily, Weekly, Monthly, Season };

/// What the shop asks of a family's module, whatever its record.
class PlayerPackBase {
public:
    virtual ~PlayerPackBase() = default;

    // The reads add nothing to the record: a window that only shows a pack leaves the save as it found it.

    /// While some option is below its limit. A limit of 0 counts as 1 here; a pack without options is never active.
    bool IsActivePack(int id, const PackTemplateConfig& config) const {
        return !IsPurchasedPack(id, config.purchaseList);
    }
    /// Every option has been taken up to its limit (0 counting as 1).
    bool IsPurchasedPack(int id, const std::vector<PackData>& options) const;
    /// The times that option was taken; 0 for one never taken.
    int GetPurchasePackCount(int id, PurchaseType type) const;
    /// The saved count of that option, to be written: made with 0 when missing.
    PackData& GetCurrentPurchaseType(int id, PurchaseType type);
    void PurchasePack(int id, PurchaseType type) { SetPurchasePack(id, type, 1); }
    /// Adds `count` takes of the option.
    virtual void SetPurchasePack(int id, PurchaseType type, int count);
    /// Summed over every pack of the family.
    int GetPurchaseCount(PurchaseType type) const;
    bool IsPurchasedMaximum(int id, PurchaseType type, int maximum) const {
        return GetPurchasePackCount(id, type) >= maximum;
    }
    void SetClaimedReward(int key, bool flag);
    /// False for a key never stored.
    bool GetClaimedReward(int key) const;
    /// Clears the counts and the claims, unless the family never starts over.
    void Reset();
    virtual bool IsReset() const { return true; }

protected:
    virtual PackBaseData& Packs() = 0;
    const PackBaseData& Packs() const { return const_cast<PlayerPackBase*>(this)->Packs(); }
    virtual void SavePacks() = 0;
    /// Runs after the clearing of `Reset`.
    virtual void OnReset() {}
};

template <class Record>
class PlayerPackBaseGeneric : public DataPlayerBaseGeneric<Record>, public PlayerPackBase {
public:
    using DataPlayerBaseGeneric<Record>::DataPlayerBaseGeneric;

protected:
    PackBaseData& Packs() override { return this->dataBase; }
    void SavePacks() override { this->Save(); }
};

/// The module of a family that has nothing but counts. Its key and reset come from the family's row.
class PlayerPack final : public PlayerPackBaseGeneric<PackBaseData> {
public:
    PlayerPack(DataPlayerType key, PackReset reset) : PlayerPackBaseGeneric(key), reset(reset) {}

    bool IsReset() const override { return reset != PackReset::Never; }
    const PackReset reset;

private:
    void StartListening() override;
};

struct FirstPurchasedData : PackBaseData {
    bool isClaimed = false;
};
BOOST_DESCRIBE_STRUCT(FirstPurchasedData, (PackBaseData), (isClaimed))

/// The first-purchase bonus: never starts over.
class PlayerFirstPurchased final : public PlayerPackBaseGeneric<FirstPurchasedData> {
public:
    PlayerFirstPurchased() : PlayerPackBaseGeneric(DataPlayerType::PlayerFirstPurchased) {}

    bool GetIsClaimed() const { return dataBase.isClaimed; }
    /// A free take claims the bonus.
    void SetPurchasePack(int id, PurchaseType type, int count) override;
    bool IsReset() const override { return false; }
};

struct StarterPackData : PackBaseData {
    /// Taken with one press, for good.
    bool isPurchased = false;
};
BOOST_DESCRIBE_STRUCT(StarterPackData, (PackBaseData), (isPurchased))

/// The starter pack: never starts over.
class PlayerStarterPack final : public PlayerPackBaseGeneric<StarterPackData> {
public:
    PlayerStarterPack() : PlayerPackBaseGeneric(DataPlayerType::PlayerStarterPack) {}

    bool IsPurchased() const { return dataBase.isPurchased; }
    /// A one-press take marks it taken.
    void SetPurchasePack(int id, PurchaseType type, int count) override;
    bool IsReset() const override { return false; }
};

struct ChapterPackData : PackBaseData {
    /// The maps of the first world and of the second that the player has completed.
    engine::OrderedMap<int, bool> mapOpenDict;
    engine::OrderedMap<int, bool> mapOpenDict2;
};
BOOST_DESCRIBE_STRUCT(ChapterPackData, (PackBaseData), (mapOpenDict, mapOpenDict2))

/// The chapter packs, one for each map: their takes never start over, and the maps completed are noted as they are.
class PlayerChapterPack final : public PlayerPackBaseGeneric<ChapterPackData> {
public:
    PlayerChapterPack() : PlayerPackBaseGeneric(DataPlayerType::PlayerChapterPack) {}

    bool IsReset() const override { return false; }
    /// Notes the map of the stage whose first pass completed it, and saves. A stage of another world notes nothing.
    void OpenMap(int stage);
    /// The maps of a world; another world's is empty and kept nowhere.
    engine::OrderedMap<int, bool>& GetDict(int world);

private:
    void StartListening() override;
    engine::OrderedMap<int, bool> none;
};

struct DataSaveShop {
    /// Pack options taken with one press, over the whole game.
    int purchaseIap = 0;
};
BOOST_DESCRIBE_STRUCT(DataSaveShop, (), (purchaseIap))

class PlayerShop final : public DataPlayerBaseGeneric<DataSaveShop> {
public:
    PlayerShop() : DataPlayerBaseGeneric(DataPlayerType::PlayerShop) {}

    int GetPurchaseIapCount() const { return dataBase.purchaseIap; }
    /// Also tells analytics the new count.
    void AddPurchaseIapCount();
};

struct ItemCountAds {
    std::string key;
    int number = 0;
    /// Carried in the save; the game never writes it.
    int limit = 0;
};
BOOST_DESCRIBE_STRUCT(ItemCountAds, (), (key, number, limit))

struct PlayerCountItemAdsSaveLoad {
    std::vector<ItemCountAds> itemCountAds;
};
BOOST_DESCRIBE_STRUCT(PlayerCountItemAdsSaveLoad, (), (itemCountAds))

/// Videos watched, by key.
class PlayerCountItemAds final : public DataPlayerBaseGeneric<PlayerCountItemAdsSaveLoad> {
public:
    PlayerCountItemAds() : DataPlayerBaseGeneric(DataPlayerType::PlayerCountItemAds) {}

    int GetNumber(const std::string& key) const;
    void CountAds(const std::string& key);
    /// Saves whether or not the key exists.
    void ResetCount(const std::string& key);
};

} // namespace duskhold
