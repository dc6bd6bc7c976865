/// The two lists of a battle: who has dealt how much damage, and which bonuses and challenges are at work.
#pragma once

#include "battle/core/statistic_service.h"
#include "core/sources/source.h"
#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

/// The rows with their shares of the total, which are 0 while nothing has been dealt.
std::vector<DealDamageStatistic> WithShares(std::vector<DealDamageStatistic> rows);

/// As things stood when it was made.
class ScrollerDealDamageInGame final : public engine::WidgetOf<ScrollerDealDamageInGame> {
    void OnAttach() override;
};

/// The sources of one kind at a time. The game is paused while it is open.
class ScreenAllSourceOwn final : public ModalCommon {
    void OnAttach() override;
    void OnCreate() override;
    void OnDestroy() override;
    void ShowKind(SourceType sourceType);

    /// Those of the tabs, in order.
    std::vector<SourceType> kinds;
    /// Over the list, where the tabs show only their pictures.
    engine::Ref<engine::Label> kindName;
    engine::Ref<engine::ScrollView> list;
};

} // namespace duskhold

namespace duskhold::Battle {

/// The tab picked in the list of the battle's sources.
inline constexpr engine::Event<SourceType> UpdateSourceType = "UpdateSourceType";

} // namespace duskhold::Battle
