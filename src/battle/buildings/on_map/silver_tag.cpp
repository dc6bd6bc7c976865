#include "battle/buildings/on_map/silver_tag.h"

#include "battle/flow/hud/indicators.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "engine/draw/camera.h"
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
    face = Owner().AddChild("face");
    pill = face->Add<engine::Sprite>(kind == Kind::Price ? Theme::PartPath("pill") : "", engine::DrawLayer::Overlay);
    coin = face->AddChild("coin").Add<engine::Sprite>(SilverIcon, engine::DrawLayer::Overlay);
    coin->size = {CoinSize, CoinSize};
    label = face->AddChild("amount").Add<engine::WorldText>("", engine::TextStyle{.size = 21});
    coin->order = label->order = 1;
}

void SilverTag::OnEndOfFrame() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Affine place = Owner().WorldTransform();
    const float perUnit = camera->Projection().xAxis.Length() * std::abs(place.xAxis.Length());
    const engine::Vec2 size = engine::Vec2{pill->size.x, PillHeight} * perUnit;
    const engine::Vec2 home = camera->WorldToScreen(place.origin);
    const engine::Rect screen = engine::Rect::Between({}, engine::Screen::Size());
    if (!screen.Overlaps(engine::Rect::Around(home, size)) || label->text.Get().empty()) {
        shown.reset();
        face->SetPosition(place.origin);
        return;
    }
    // The tags that went before in this frame stand where they will be drawn, the others where they were drawn last.
    // The list is the same few rectangles for every tag, kept from tag to tag so that a frame allocates nothing.
    static std::vector<engine::Rect> others;
    others.clear();
    engine::Roster<SilverTag>::Get().ForEach([&](SilverTag& other) {
        if (&other != this && other.shown)
            others.push_back(*other.shown);
    });
    const engine::Vec2 at = EnemyIndicatorManager::ClearSpot(keptSpot, home, size, others);
    shown = engine::Rect::Around(at, size);
    face->SetPosition(at == home ? place.origin : camera->ScreenToWorld(at));
}

void SilverTag::OnDisable() {
    engine::Roster<SilverTag>::Get().Leave(*this);
    shown.reset();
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
