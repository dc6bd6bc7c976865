/// The pick screen, which opens over the paused battle when the hero rides into the story character: one card for
/// each option of the character's offer, taken with a button or after a video, and the rerolls beneath, once for a
/// video and then twice for gems.
#pragma once

#include <functional>

#include "battle/story/story_service.h"
#include "engine/base/event.h"
#include "ui/economy/money_bar.h"
#include "ui/screen.h"

namespace duskhold {

/// One card frame, for one rarity.
class PickStoryTemplate final : public engine::WidgetOf<PickStoryTemplate, engine::Image> {
public:
    explicit PickStoryTemplate(int rarity) : WidgetOf(CardFramePath(rarity)), rarity(rarity) {}

    /// "Graphics/StoryCard/card_frame_<rarity>".
    static std::string CardFramePath(int rarity);

    void SetData(const std::string& iconPath, const std::string& description, const std::string& name);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> desLocalize;
    engine::Ref<Theme::TextButton> clickBtn;
    engine::Ref<Theme::TextButton> clickAdsBtn;
    engine::Ref<engine::Label> nameTxt;
    /// Leaves the card's texts as they are.
    bool ignoreTxt = false;

private:
    void OnAttach() override;

    int rarity;
};

/// One option slot: a frame for each rarity, of which the option's own shows.
class PickStoryView final : public engine::WidgetOf<PickStoryView> {
public:
    /// With the slot's place.
    using OnSuccess = std::function<void(int)>;

    /// Fills the slot with `subConfig`, the option as the offer drew it, and shows it in the frame of `rarity`.
    void SetData(int slot, int offerTheme, int offerGroup, int offerClass, int characterId,
                 const StorySubSubConfig& subConfig, OnSuccess success, int offerRarity);
    /// Shows the current values again.
    void PickTemplate();

    const StorySubSubConfig& SubConfig() const { return subConfig; }
    /// Null while it shows nothing.
    const engine::Ref<PickStoryTemplate>& Template() const { return template_; }

    PickStoryType pickType = PickStoryType::Free;
    std::vector<engine::Ref<PickStoryTemplate>> templates;
    StoryType storyType = StoryType::None;
    int id = 0;
    int uniqueId = 0;
    int theme = 0, group = 0, classId = 0, index = 0, rarity = 0, version = 0;

private:
    void OnAttach() override;
    void Success();

    OnSuccess onSuccess;
    StorySubSubConfig subConfig;
    engine::Ref<PickStoryTemplate> template_;
};

class ScrollerPickStory final : public ModalCommon {
public:
    /// Gems a reroll costs.
    static constexpr int Gem = StoryService::Gem;

    /// Whether the cards are still coming; rerolls wait for them.
    bool IsRunning() const { return isRunning; }
    const std::vector<engine::Ref<PickStoryView>>& Slots() const { return pickStoryViews; }

    /// A switch for designers: with `amount` above 0 and below the options' count, only the first `amount` show.
    bool isTest = false;
    int amount = 0;
    /// Real seconds between two cards.
    float delayTime = 0.15f;

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshButtons();
    engine::Task<> LayoutCards();
    /// Takes the option of that slot.
    void Pick(int slot);
    engine::Task<> Take(StoryPrepare offer, StorySubSubConfig row, int characterId, engine::Ref<Unit> character);
    void RerollWithAds();
    void RerollWithGems();
    void Relayout();

    std::vector<engine::Ref<PickStoryView>> pickStoryViews;
    bool isRunning = false;
    engine::Ref<MoneyBarRequireView> requireView;
    engine::Ref<Theme::TextButton> gemRerollBtn;
    engine::Ref<Theme::TextButton> adsRerollBtn;
    Resource require;
    std::vector<engine::Ref<engine::Widget>> posList;
    /// What the cards on show were drawn from.
    StoryPrepare offer;
    engine::Ref<Unit> character;
};

} // namespace duskhold

namespace duskhold::StoryEvent {

/// An option was taken, just before the game goes on.
inline constexpr engine::Event<> PickStoryFromNpcSuccess = "PickStoryFromNpcSuccess";

} // namespace duskhold::StoryEvent
