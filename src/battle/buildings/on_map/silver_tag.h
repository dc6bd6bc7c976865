/// A coin and an amount, floating over the map: the price on a slot, the income over a house. A tag that the screen's
/// edge, the top bar, a control or another tag would cut slides clear, as long as part of its place is on the screen.
#pragma once

#include "battle/flow/hud/free_spot.h"
#include "engine/base/roster.h"
#include "engine/draw/sprites.h"

#include <optional>

namespace duskhold {

class SilverTag final : public engine::Component {
public:
    /// A price lies on a dark pill.
    enum class Kind { Price, Income };

    explicit SilverTag(Kind kind) : kind(kind) {}

    /// `isBad` marks a price that is too high, or an income that was lost.
    void Set(std::string_view amount, bool isBad);
    const std::string& Amount() const { return label->text.Get(); }

private:
    friend class engine::Roster<SilverTag>;

    void OnAttach() override;
    void OnEnable() override { engine::Roster<SilverTag>::Get().Join(*this); }
    void OnDisable() override;
    void OnEndOfFrame() override;

    const Kind kind;
    /// What slides: the pill, the coin and the amount.
    engine::Ref<engine::Object> face;
    engine::Ref<engine::Sprite> pill;
    engine::Ref<engine::Sprite> coin;
    engine::Ref<engine::WorldText> label;
    /// Where it stood at the end of the last frame, in screen points, while it was on the screen.
    std::optional<engine::Rect> shown;
    /// Where it was last put clear of the rest, and why.
    KeptSpot keptSpot;
    int rosterSlot = -1;
};

} // namespace duskhold
