#include "battle/core/units/hp_bar.h"

#include "engine/draw/sprites.h"

namespace duskhold {
namespace {

/// The share of the trail that goes in a second.
constexpr float LerpSpeed = 3;
/// World units: 12 design pixels at the camera's usual zoom, readable in a crowd.
constexpr float Thickness = 0.3f;

} // namespace

void HPBarController::UpdateValue(float fraction) {
    bar->fill = engine::Clamp01(fraction);
}

float HPBarController::Value() const {
    return bar->fill;
}

void HPBarController::OnUpdate() {
    bar->lag = engine::Lerp(bar->lag, bar->fill, engine::Time::Delta(engine::TimeBase::Game) * LerpSpeed);
}

void HPBarController::OnDisable() {
    bar->fill = bar->lag = 1;
}

HPBarController& BuildHpBar(engine::Object& parent, float width, bool isFoe) {
    engine::Object& object = parent.AddChild("hp_bar");
    object.SetActive(false);
    auto& bar =
        object.Add<engine::Bar>(engine::Vec2{width, Thickness}, engine::Color::Rgb(isFoe ? 0xf2694e : 0x7ddb4f));
    bar.lag = 1;
    return object.Add<HPBarController>(bar);
}

} // namespace duskhold
