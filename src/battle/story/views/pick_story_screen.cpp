/*
 * Builds the pick screen and carries an offer through it. LayoutCards copies the current offer and
 * fills the slots one after another, and each slot shows the frame of its option's rarity. A press
 * goes back through Success and Pick to Take, which closes the screen before it hands the option
 * to StoryService. A reroll ends in Relayout, which deals the slots again; isRunning keeps rerolls
 * out while cards are being dealt. OnDestroy emits both unpause events, so the battle is told to
 * go on even when nothing was picked.
 */
#include "battle/story/views/pick_story_screen.h"

#include "battle/core/units/unit.h"
#include "battle/story/on_map/npc_collision.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float CardWidth = 300, CardHeight = 390;
constexpr float IconSize = 88;
/// One frame for each rarity, from Common to Divine.
constexpr int Rarities = 6;

constexpr Localization::Table PickText{"story_event"};

} // namespace

std::string PickStoryTemplate::CardFramePath(int rarity) {
    return Format("Graphics/StoryCard/card_frame_{0}", rarity);
}

void PickStoryTemplate::OnAttach() {
    // As tall as the tallest of the three at the least, and taller when a narrow screen wraps the text more.
    Width(CardWidth).MinSize(0, CardHeight).AsColumn(Theme::Gap::Small).Padding({24, 68, 24, 24}).Align(Anchor::Top);
    AddChild<Image>("jewel", Format("Graphics/StoryCard/card_jewel_{0}", rarity)).At(Anchor::Top, {0, -6});
    Theme::Tag(*this, Localization::Get("rarity", Format("rarity_{0}", rarity)), Theme::RarityTone(rarity))
        .Named("rarity")
        .At(Anchor::Top, {0, 38});
    icon = Theme::Icon(*this, {}, IconSize).Named("icon");
    nameTxt = Theme::Heading(*this).Named("name");
    desLocalize = Theme::Caption(*this).Named("description");
    desLocalize->Wrap();
    Theme::Spacer(*this);
    clickBtn = Theme::Button(*this, "take_btn", PickText("story_take"), Theme::Tone::Green);
    clickAdsBtn = Theme::Button(*this, "take_ads_btn", PickText("story_take"), Theme::Tone::Violet)
                      .SetIcon(Theme::Glyph("video"));
}

void PickStoryTemplate::SetData(const std::string& iconPath, const std::string& description, const std::string& name) {
    // The switch covers the two texts only; the icon is replaced either way.
    if (!ignoreTxt) {
        desLocalize->SetText(description);
        nameTxt->SetText(name);
    }
    icon->SetPicture(iconPath);
}

void PickStoryView::OnAttach() {
    AsColumn(0).FillY();
    for (int each = 0; each < Rarities; ++each) {
        // The frames go in by rising rarity, so templates[2] is the frame of rarity 2.
        // PickTemplate relies on that order.
        PickStoryTemplate& frame = AddChild<PickStoryTemplate>(Format("card_{0}", each), each).Hidden();
        frame.clickBtn->OnClick([this] { Success(); });
        frame.clickAdsBtn->OnClick([this] {
            // The video ends some time after the press, and the slot may be gone by then, so the
            // callback holds a Ref and tests it first.
            StoryService::WatchVideoForOption([slot = Ref(this)] {
                if (slot)
                    slot->Success();
            });
        });
        templates.push_back(frame);
    }
}

void PickStoryView::SetData(int slot, int offerTheme, int offerGroup, int offerClass, int characterId,
                            const StorySubSubConfig& row, OnSuccess success, int offerRarity) {
    id = slot;
    theme = offerTheme;
    group = offerGroup;
    classId = offerClass;
    uniqueId = characterId;
    subConfig = row;
    onSuccess = std::move(success);
    rarity = offerRarity;
    index = row.Index();
    version = row.Version();
    storyType = row.GetStoryType();
    pickType = row.storyPick;
    PickTemplate();
}

void PickStoryView::PickTemplate() {
    if (templates.empty()) {
        Log::Error("templates null");
        return Hide();
    }
    // A negative rarity shows the Common frame. A rarity past the last frame, such as 6, matches
    // none: the loop hides all six, and template_ keeps the frame of the earlier fill, or stays
    // null on a first fill, which hides the slot.
    const int shown = std::max(rarity, 0);
    engine::Ref<PickStoryTemplate> found;
    for (int each = 0; each < std::ssize(templates); ++each) {
        templates[each]->Show(each == shown);
        if (each == shown)
            found = templates[each];
    }
    if (found)
        template_ = found;
    if (!template_) {
        Log::Error("template null");
        return Hide();
    }
    // Needed when the earlier frame is used again, because the loop above has just hidden it.
    template_->Show();
    template_->clickBtn->Show(pickType == PickStoryType::Free);
    template_->clickAdsBtn->Show(pickType == PickStoryType::Ads);
    template_->SetData(StoryText::IconPath(storyType), subConfig.GetLocalizeStory(), StoryText::Name(storyType));
    Show();
}

void PickStoryView::Success() {
    if (onSuccess)
        onSuccess(id);
}

void ScrollerPickStory::OnAttach() {
    auto& window =
        Theme::Window(*this, PickText("story_pick_title"), Theme::WindowWidth::Large, {.ribbon = Theme::Tone::Violet});
    Theme::Text(window, PickText("story_pick_hint")).Named("hint");
    Widget& cards = Theme::Row(window, Theme::Gap::Large).Named("cards");
    // posList and pickStoryViews grow together, so one index serves both. The anchor has the least
    // size of a card, which holds the place open while its slot is still hidden.
    for (int slot = 0; slot < 3; ++slot) {
        Widget& anchor = cards.AddChild(Format("pos_{0}", slot)).AsColumn(0).MinSize(CardWidth, CardHeight);
        posList.push_back(anchor);
        pickStoryViews.push_back(anchor.AddChild<PickStoryView>("slot").Hidden());
    }
    Widget& rerolls = Theme::Row(window).Named("rerolls");
    adsRerollBtn = Theme::Button(rerolls, "ads_reroll_btn", PickText("story_reroll"), Theme::Tone::Violet)
                       .SetIcon(Theme::Glyph("video"))
                       .OnClick([this] { RerollWithAds(); });
    require = StoryService::GemRerollPrice();
    auto& gems = rerolls.AddChild<PriceButton>("gem_reroll_btn", PickText("story_reroll"), Theme::Tone::Blue, true);
    gems.SetPrice(require).OnClick([this] { RerollWithGems(); });
    gemRerollBtn = gems;
    requireView = gems.Price();
}

void ScrollerPickStory::OnCreate() {
    RefreshButtons();
    Run(LayoutCards());
}

void ScrollerPickStory::OnDestroy() {
    BattleBus().Emit(Battle::UnPausedGame);
    BattleBus().Emit(Battle::UnPaused);
}

void ScrollerPickStory::RefreshButtons() {
    gemRerollBtn->Show(StoryService::CanRollWithGems());
    adsRerollBtn->Show(StoryService::CanRollWithAds());
    requireView->SetData(require);
}

Task<> ScrollerPickStory::LayoutCards() {
    // There may have been no such event yet, or its unit may have left the scene; either way no
    // card is dealt.
    const Ref<Unit>* payload = BattleBus().Last(StoryEvent::PickStoryFromNpc);
    if (!payload || !*payload)
        co_return;
    character = *payload;
    const StoryPrepare* current = StoryService::CurrentStoryPrepare();
    if (!current) {
        Log::Error("Story Prepare Error");
        co_return;
    }
    // Pick passes this copy on, so the option taken goes with the offer that its card was drawn
    // from.
    offer = current->GetCopy();
    std::vector<StorySubSubConfig> options = offer.storyList;
    if (isTest && amount > 0 && amount < std::ssize(options))
        options.resize(static_cast<std::size_t>(amount));

    // Clears the cards of an earlier deal and drops the places that stay empty: with two options,
    // pos_0 and pos_1 show and pos_2 does not.
    for (int slot = 0; slot < std::ssize(posList); ++slot) {
        posList[slot]->Show(slot < std::ssize(options));
        pickStoryViews[slot]->Hide();
    }
    // Set before the first wait, so that a reroll pressed during that frame is already refused.
    isRunning = true;
    co_await WaitFrames(1);
    // Bounded by both counts: a fourth option would get no card, and a missing third leaves its
    // slot hidden.
    for (int slot = 0; slot < std::ssize(options) && slot < std::ssize(pickStoryViews); ++slot) {
        PickStoryView& view = *pickStoryViews[slot];
        view.SetData(
            slot, offer.theme, offer.group, offer.classId, character->uniqueId, options[slot],
            [this](int picked) { Pick(picked); }, options[slot].Rarity());
        StoryService::AppendLog(Format("card {0}: story {1}, rarity {2}\n", slot,
                                       static_cast<int>(options[slot].GetStoryType()), options[slot].Rarity()));
        // The card starts at 0.6 of its size and springs slightly past 1 before it settles. The
        // tween and the wait below use real seconds, as the battle is paused behind the screen.
        view.Owner().SetLocalScale(0.6f);
        Tweens::Scale(view.Owner(), 1, RealSeconds(0.2f)).SetEase(Ease::OutBack);
        SoundManager::Play(SoundUI::sfx_ui_select);
        // The last card waits too, so with three cards at 0.15 seconds rerolls stay shut for at
        // least 0.45. A negative delay counts as 0.
        co_await WaitRealSeconds(std::max(delayTime, 0.f));
    }
    isRunning = false;
}

void ScrollerPickStory::Pick(int slot) {
    const PickStoryView& view = *pickStoryViews[slot];
    // Take goes on after the screen has closed, so it gets its arguments by value and reads no
    // member once Close is done.
    RunInApp(Take(offer, view.SubConfig(), view.uniqueId, character));
}

Task<> ScrollerPickStory::Take(StoryPrepare taken, StorySubSubConfig row, int characterId, Ref<Unit> from) {
    // However often it is pressed, the screen closes once, and only then is the story taken.
    if (!co_await Close())
        co_return;
    BattleBus().Emit(StoryEvent::PickStoryFromNpcSuccess);
    BattleBus().Emit(Battle::UnPausedGame);
    StoryService::PickStory(taken, row, characterId, from);
}

void ScrollerPickStory::RerollWithAds() {
    // A second deal started now would fill the same slots as the one still under way.
    if (isRunning)
        return;
    StoryService::RollWithAds([screen = Ref(this)] {
        if (screen)
            screen->Relayout();
    });
}

void ScrollerPickStory::RerollWithGems() {
    // isRunning is tested first, so a press during the deal never reaches RollWithGems.
    if (!isRunning && StoryService::RollWithGems())
        Relayout();
}

void ScrollerPickStory::Relayout() {
    // The roll may have changed which rerolls are left, so the buttons are brought up to date
    // before the new cards come.
    RefreshButtons();
    Run(LayoutCards());
}

} // namespace duskhold
