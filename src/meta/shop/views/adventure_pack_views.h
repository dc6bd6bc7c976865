/// The adventure's pack lists: the wares of a shop node, the passes, and the hero packs with their window
/// ("screen_adventure_hero_pack").
#pragma once

#include <optional>

#include "meta/shop/adventure_packs.h"
#include "meta/shop/views/pack_views.h"
#include "ui/screen.h"

namespace duskhold {

/// The packs of one shop node. They are laid out once the list has started up and knows its shop, whichever comes
/// first.
class ScrollerAdventurePack final : public engine::WidgetOf<ScrollerAdventurePack> {
public:
    /// `canPlay` is not used.
    void SetData(int shopId, bool canPlay);
    void InitOrUpdateView();
    /// A pack of the shop can still be taken.
    bool CanPurchase() const;

private:
    void OnEnable() override;

    std::optional<int> shopId;
    bool started = false;
    engine::Ref<PackList> packs;
};

/// One pass, offered or not as the passes' rules say.
class AdventurePassPackView final : public engine::WidgetOf<AdventurePassPackView> {
public:
    explicit AdventurePassPackView(int id) : id(id) {}

    void SetData(int passId);
    void UpdateView();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    int id;
    engine::Ref<PackView> pack;
};

/// Every pass, each showing itself while it is offered.
class ScrollerAdventurePassPack final : public engine::WidgetOf<ScrollerAdventurePassPack> {
public:
    void InitOrUpdateView();

private:
    void OnAttach() override;
    void OnEnable() override { InitOrUpdateView(); }

    ReusedViews<AdventurePassPackView> views;
};

/// One hero pack, locked while its hero is not owned: its rewards show, a grey locked button stands where Collect
/// would, and a press on it says where the hero is won.
class AdventureHeroPackView final : public engine::WidgetOf<AdventureHeroPackView> {
public:
    explicit AdventureHeroPackView(int id) : id(id) {}

    void SetData(int packId);
    /// Locked or open; ask the rule that the take asks, `AdventurePacks::IsHeroPackLocked`.
    void SetState(bool isLock);
    /// The lock's toast.
    void ShowNoti();

private:
    void OnAttach() override;
    void OnEnable() override;

    int id;
    bool isLocked = true;
    engine::Ref<PackView> pack;
};

/// The hero packs of the map's hero nodes, in map order.
class ScrollerAdventureHeroPack final : public engine::WidgetOf<ScrollerAdventureHeroPack> {
public:
    void InitOrUpdateView();

private:
    void OnAttach() override;
    void OnEnable() override { InitOrUpdateView(); }

    ReusedViews<AdventureHeroPackView> views;
};

class ScreenAdventureHeroPack final : public ModalCommon {
    void OnAttach() override;
};

void RegisterAdventurePackScreens();

} // namespace duskhold
