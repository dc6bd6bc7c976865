/// The shop's pack faces: one pack on the shared buy face, a row of a family's packs, the milestone track of a
/// family's one-press takes, and the shop's page of daily, weekly and monthly packs.
#pragma once

#include "engine/ui/controls.h"
#include "meta/shop/shop_service.h"
#include "ui/widgets/lists.h"

namespace duskhold {

class PurchaseTemplate;
class ButtonContainer;

/// One pack of a family, held by its id and looked up again at each refresh. A press takes the option on show.
class PackView final : public engine::WidgetOf<PackView> {
public:
    PackView(const PackFamily& family, int id) : family(family), id(id) {}

    void SetData(int packId);
    void UpdateView();
    /// Closes the window that holds the pack once the reward screen of this view's take has closed, and then sends
    /// `closed`; for the pack windows that go once their pack is taken.
    PackView& ClosesWindow(std::optional<engine::Event<>> closed = {}) {
        return closesWindow = true, afterClose = closed, *this;
    }
    /// Shows the amount of the first reward in large figures, for the packs that are one amount of money.
    PackView& ShowsValue();
    /// For a family with rules of its own: a press takes the pack through `take`, and the pack can be had only while
    /// `open` holds as well as its options allow.
    using Taker = std::function<bool(int id, PurchaseType type, const RewardToken& source)>;
    PackView& TakesWith(Taker take, std::function<bool(int id)> open) {
        return taker = std::move(take), opens = std::move(open), *this;
    }
    /// Heads the card with the time until the pack renews, for a family that renews at a time.
    PackView& ShowsRenewal();
    /// Narrower or wider than the shop's cards.
    PackView& CardWidth(float width);

    const PackFamily& family;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Take(PurchaseType type);
    void Pop(const RewardToken& token);

    int id;
    bool closesWindow = false;
    std::optional<engine::Event<>> afterClose;
    Taker taker;
    std::function<bool(int id)> opens;
    engine::Ref<engine::Image> card, picture;
    engine::Ref<engine::Label> value, firstTxt;
    engine::Ref<engine::Widget> renews;
    engine::Ref<engine::Widget> first, cover;
    engine::Ref<PurchaseTemplate> face;
};

/// Every pack of a family, in order, or those that `packs` answers; a word says when there is none on offer.
class PackList final : public engine::WidgetOf<PackList> {
public:
    using Packs = std::function<const std::vector<PackTemplateConfig>*()>;
    explicit PackList(const PackFamily& family, Packs packs = {}) : family(family), packs(std::move(packs)) {}

    void InitOrUpdateView();
    /// Its cards in order, the hidden ones too.
    std::vector<engine::Ref<engine::Widget>> Cards() const;
    /// Its cards show their amounts in large figures.
    PackList& ShowsValues() { return showsValues = true, *this; }
    PackList& ShowsRenewal() { return showsRenewal = true, *this; }
    /// Narrower cards than the shop's.
    PackList& CardWidth(float width) { return cardWidth = width, *this; }

    const PackFamily& family;

private:
    void OnAttach() override;
    void OnEnable() override;

    Packs packs;
    bool showsValues = false;
    bool showsRenewal = false;
    float cardWidth = 0;
    ReusedViews<PackView> views;
    engine::Ref<engine::Label> empty;
};

/// One milestone: a chest with its threshold, that opens once reached, and what it holds.
class MilestoneView final : public engine::WidgetOf<MilestoneView> {
public:
    MilestoneView(const PackFamily& family, TotalPurchasedDWMConfig config, int startPoint)
        : family(family), config(std::move(config)), startPoint(startPoint) {}

    void UpdateView();

private:
    void OnAttach() override;

    const PackFamily& family;
    TotalPurchasedDWMConfig config;
    int startPoint;
    engine::Ref<engine::Widget> chest, claimed;
};

/// The track of a family's milestones, with its bar and count.
class MilestoneTrack final : public engine::WidgetOf<MilestoneTrack> {
public:
    explicit MilestoneTrack(const PackFamily& family) : family(family) {}

    void InitOrUpdateView();

private:
    void OnAttach() override;
    void OnEnable() override;

    const PackFamily& family;
    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Label> total;
    std::vector<engine::Ref<MilestoneView>> rows;
};

/// Adds the tab of the daily, weekly and monthly packs to the shop's tab bar, over its page in `pages`.
void AddPeriodicPacksTab(ButtonContainer& tabs, engine::Widget& pages);

} // namespace duskhold
