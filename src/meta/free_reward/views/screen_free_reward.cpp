/*
 * Draws the ladder as one card per configured row, with a progress bar below. OnAttach builds the
 * widgets once and keeps them in `rows`; UpdateView then sets their state from the service's
 * counter. It runs on each enable, after a payout and on the daily reset. A click only calls
 * Claim, and the cards change when the success event comes back.
 */
#include "meta/free_reward/views/screen_free_reward.h"

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/time/player_time.h"
#include "meta/free_reward/free_reward_service.h"
#include "ui/economy/icon_view.h"
#include "ui/widgets/progress_view.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr Localization::Table FreeText{"free_reward"};

} // namespace

void ScreenFreeRewards::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "freereward"), Theme::WindowWidth::Large);
    Theme::Text(window, FreeText("description"));
    Widget& grid = Theme::Grid(window, FreeRewardService::LadderLength, Theme::Gap::Small);
    for (const FreeRewardsData& data : FreeRewardService::Rows()) {
        Row row{data.id};
        row.card = Theme::Card(grid);
        row.card->AsColumn(Theme::Gap::Small).Width(164).Height(250);
        // Ids start at 0 while the caption counts from 1, so row 0 is shown as video 1.
        Theme::Caption(*row.card, Localization::Get("free_reward", "video_count", data.id + 1));
        row.icon = row.card->AddChild<IconView>("icon", Theme::IconSize::Large);
        row.nameTxt = Theme::Caption(*row.card).MaxWidth(148);
        // The click handler outlives this loop, so it captures a copy of the id and not a
        // reference to `data` or the local `row`.
        const int id = data.id;
        row.watchAdsBtn = Theme::Button(*row.card, fmt::format("watch_ads_{}", id), Localization::Get("common", "free"),
                                        Theme::Tone::Violet)
                              .SetIcon(Theme::Glyph("video"))
                              .Small()
                              .OnClick([this, id] { FreeRewardService::Claim(id, this); });
        // Button, lock and check are all created on every card; UpdateView leaves just one of them
        // visible.
        row.hide = Theme::Icon(*row.card, Theme::Glyph("lock"), Theme::IconSize::Small);
        row.claimed = Theme::Icon(*row.card, Theme::Glyph("check"), Theme::IconSize::Small);
        rows.push_back(row);
    }
    Widget& foot = Theme::Row(window, Theme::Gap::Large);
    slider = Theme::ProgressBar(foot, Theme::Tone::Gold).Width(560);
    sliderTxt = Theme::Value(*slider);
    foot.AddChild<TimeToNextReset>("time", ResetPeriod::Day);
}

void ScreenFreeRewards::OnEnable() {
    AppBus().Listen(FreeRewardService::WatchRewardSuccess, this, &ScreenFreeRewards::UpdateView);
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &ScreenFreeRewards::UpdateView);
    // Nothing is heard while the window is disabled, so it catches up here. On a daily reset,
    // UpdateView needs the counter already set back by PlayerFreeRewards.
    UpdateView();
}

void ScreenFreeRewards::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenFreeRewards::UpdateView() {
    const int index = FreeRewardService::GetFreeAdsCount();
    for (const Row& row : rows) {
        const FreeRewardsData* data = nullptr;
        // A card keeps only its id, so its data is looked up afresh; a card whose id is no longer
        // found keeps its last look.
        for (const FreeRewardsData& candidate : FreeRewardService::Rows())
            if (candidate.id == row.id)
                data = &candidate;
        if (!data)
            continue;
        // Asked for again on each update, because the reward depends on the highest stage reached.
        const Resource resource = FreeRewardService::GetReward(*data).GetResource();
        row.icon->SetData(resource, false);
        row.nameTxt->SetText(resource.GetNameLocalize());
        // With a count of 2, rows 0 and 1 are grey and checked, row 2 is gold with the button, and
        // rows from 3 on are plain and locked.
        const bool current = index == row.id;
        row.watchAdsBtn->Show(current);
        row.hide->Show(index < row.id);
        row.claimed->Show(row.id < index);
        row.icon->SetClaimLabel(row.id < index);
        Theme::SetCardKind(*row.card, current          ? Theme::CardKind::Gold
                                      : row.id < index ? Theme::CardKind::Grey
                                                       : Theme::CardKind::Plain);
    }
    const int length = FreeRewardService::LadderLength;
    // The casts avoid integer division, and both outputs stop at the ladder's length: a count of 3
    // gives 0.5 and "3/6", a count of 8 gives 1 and "6/6".
    slider->SetValue(std::min(1.f, static_cast<float>(index) / static_cast<float>(length)));
    sliderTxt->SetText(fmt::format("{}/{}", std::min(index, length), length));
}

void RegisterFreeRewardScreens() {
    UILoader::Register<ScreenFreeRewards>(ModalKey::FreeReward);
}

} // namespace duskhold
