/// A coin and an amount, floating over the map: the price on a slot, the income over a house. A tag that the screen's
/// edge, the top bar or a control would cut slides clear, as long as part of its place is on the screen.
#pragma once

#include "engine/draw/sprites.h"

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
    void OnAttach() override;
    void OnEndOfFrame() override;

    const Kind kind;
    /// What slides: the pill, the coin and the amount.
    engine::Ref<engine::Object> face;
    engine::Ref<engine::Sprite> pill;
    engine::Ref<engine::Sprite> coin;
    engine::Ref<engine::WorldText> label;
};

} // namespace duskhold
