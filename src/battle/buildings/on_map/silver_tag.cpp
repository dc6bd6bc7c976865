#include "battle/buildings/on_map/silver_tag.h"

#include "battle/flow/silver/economy_in_game_service.h"
#include "engine/draw/screen.h"
#include "ui/theme/theme.h"

namespace duskhold {
namespace {

/// World units.
constexpr float CoinSize = 0.6f;
constexpr float Gap = 0.1f;
constexpr float PillHeight = 0.8f;
constexpr float PillMargin = 0.2f;

} // namespace

void SilverTag::OnAttach() {
    pill = Owner().Add<engine::Sprite>(kind == Kind::Price ? Theme::PartPath("pill") : "", engine::DrawLayer::Overlay);
    coin = Owner().AddChild("coin").Add<engine::Sprite>(SilverIcon, engine::DrawLayer::Overlay);
    coin->size = {CoinSize, CoinSize};
    label = Owner().AddChild("amount").Add<engine::WorldText>("", engine::TextStyle{.size = 21});
    coin->order = label->order = 1;
}

void SilverTag::Set(std::string_view amount, bool isBad) {
    // It reads from the left on a mirrored gate too.
    if (Owner().Scale().x < 0)
        Owner().SetLocalScale(Owner().LocalScale() * engine::Vec2{-1, 1});

    engine::TextStyle style = label->text.Style();
    style.color = isBad ? Theme::Colors::Bad : kind == Kind::Income ? Theme::Colors::Good : engine::Color{};
    label->text.SetStyle(style);
    label->text.Set(amount);

    const float textWidth = label->text.Measure().x / engine::PixelsPerUnit;
    const float width = CoinSize + Gap + textWidth;
    coin->Owner().SetLocalPosition({(CoinSize - width) / 2, 0});
    label->Owner().SetLocalPosition({(width - textWidth) / 2, 0});
    pill->size = {width + 2 * PillMargin, PillHeight};
}

} // namespace duskhold
