#include "battle/story/hud/story_tooltip.h"

#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/hud/indicators.h"
#include "battle/story/story_service.h"
#include "core/events/events.h"
#include "core/text/format.h"
#include "meta/campaign/mode_service.h"
#include "tutorial/tutorial_container.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float ListWidth = 460;
constexpr float FrameSize = Theme::IconSize::Medium + 8;
/// Below the button, and below the name of the stage under the wave counter.
constexpr float PanelDrop = 48;

constexpr Localization::Table TooltipText{"story_event"};

bool TutorialIsOpen() {
    return TutorialContainer::GetTutorial(Location::Campaign1).has_value() ||
           TutorialContainer::GetTutorial(Location::Campaign2).has_value();
}

} // namespace

void ScrollerStoryTooltip::OnAttach() {
    Image& panel = Theme::Panel(*this);
    panel.Width(ListWidth).Padding({16, 14, 16, 16}).Gap(Theme::Gap::Small);
    Theme::Heading(panel, TooltipText("story_tooltip_title")).Named("title");
    list = panel.AddChild("list").AsColumn(Theme::Gap::Small).FillX();
}

void ScrollerStoryTooltip::Refresh() {
    list->RemoveChildren();
    const auto& stories = StoryService::StoryList();
    for (const std::unique_ptr<StoryBase>& story : stories)
        AddStoryTooltipView(*story);
    if (stories.empty())
        Theme::Caption(*list, TooltipText("story_tooltip_empty")).Named("empty").Wrap();
}

void ScrollerStoryTooltip::AddStoryTooltipView(const StoryBase& story) {
    Widget& row = Theme::Row(*list, Theme::Gap::Medium).Named("story").Align(Anchor::Left);
    Image& frame = Theme::Icon(row, Format("Graphics/IconRarity/icon_rarity_{0}", story.GetRarity()), FrameSize);
    Theme::Icon(frame, story.GetIconPath()).Named("icon");
    Widget& texts = Theme::Column(row, 0).Align(Anchor::Left);
    Theme::Heading(texts, story.GetLocalizeName()).Named("name").AlignLeft();
    Theme::Caption(texts, story.GetDescription()).Named("description").AlignLeft().Wrap();
}

void ButtonShowStoryTooltip::OnAttach() {
    Theme::RoundButton(*this, "button_stories", Theme::Glyph("scroll")).OnClick([this] { ShowStoryTooltip(); });
    storyToolTip = AddChild<ScrollerStoryTooltip>("story_tooltip")
                       .At(Anchor::BottomRight, {0, PanelDrop})
                       .Pivot(Anchor::TopRight)
                       .Hidden();
}

void ButtonShowStoryTooltip::OnCreate() {
    Hide();
    Run(ShowAfterTutorials());
    BattleBus().Listen(Battle::StopFight, this, [this] {
        if (IsOpen())
            ShowStoryTooltip();
    });
}

void ButtonShowStoryTooltip::OnLateUpdate() {
    // The hero rides on with the list open, and may come to a plot: the trait picker that opens there takes the
    // list's place rather than standing over it.
    if (!IsOpen())
        return;
    if (const auto picker = PickStraitManager::Existing(); picker && picker->IsOpen())
        storyToolTip->Hide();
}

Task<> ButtonShowStoryTooltip::ShowAfterTutorials() {
    co_await WaitRealSeconds(1);
    Show(ModeService::CanShowStory() && !TutorialIsOpen());
}

void ButtonShowStoryTooltip::ShowStoryTooltip() {
    const bool closing = IsOpen();
    // The list is read at a glance while the battle goes on: it pauses nothing, and the stick and the hero stay the
    // player's. Only the trait picker, which would stand in its place, closes as its own back key closes it.
    if (const auto picker = PickStraitManager::Existing(); picker && picker->IsOpen())
        picker->OnPressPop();
    // The enemies' markers, which go on moving while the list is read, keep clear of it as of every other control.
    if (const auto indicators = EnemyIndicatorManager::Instance(); indicators && !keptClear) {
        indicators->KeepClearOf(storyToolTip);
        keptClear = true;
    }
    storyToolTip->Show(!closing);
}

} // namespace duskhold
