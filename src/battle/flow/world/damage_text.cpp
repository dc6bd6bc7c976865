/*
 * Pops up a coloured number or word that swells, rises and shrinks away in game time. Enabling the
 * object starts its life timer, InitData then fills in the text and starts the tweens, and
 * disabling it clears everything for the next use from the pool.
 */
#include "battle/flow/world/damage_text.h"

#include "battle/flow/battle_world.h"
#include "core/data/paths.h"
#include "core/objects/pool_service.h"

#include "engine/anim/tween.h"
#include "engine/draw/sprites.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

// Both scale sequences add up to this, 0.2 + 0.3 + 0.1 and 0.5 + 0.1, so change them together, or
// the text is cut off or lingers unseen.
constexpr float LifeSpan = 0.6f;

} // namespace

void DmgTextController::OnAttach() {
    text = Owner().Add<WorldText>();
    Owner().SetLocalScale(0);
}

void DmgTextController::OnEnable() {
    Run(HideLater());
}

Task<> DmgTextController::HideLater() {
    co_await WaitGameSeconds(LifeSpan);
    Owner().SetActive(false);
}

// This can come before the life span is over. A timer or tween left running would then hide or
// move the text in its next use, and the zero scale keeps it unseen until InitData grows it.
void DmgTextController::OnDisable() {
    StopRoutines();
    Tweens::KillAll(&Owner());
    Owner().SetLocalScale(0);
}

// Amounts below 1 keep one decimal, so 0.4 shows as "0.4" and not as "0"; larger ones are rounded
// and grouped, so 1234.4 shows as "1,234".
void DmgTextController::InitData(float damage, HealChangeTypes kind) {
    Show(damage < 1 ? fmt::format("{:.1f}", damage) : fmt::format("{}", fmt::group_digits(RoundToInt(damage))), kind,
         2);
    Tweens::Sequence(&Owner(), {Tweens::Scale(Owner(), 2, GameSeconds(0.2f)).SetEase(Ease::OutBack),
                                Tweens::Scale(Owner(), 1, GameSeconds(0.3f)).SetEase(Ease::OutBack),
                                Tweens::Scale(Owner(), 0, GameSeconds(0.1f))});
}

void DmgTextController::InitData(std::string_view words, HealChangeTypes kind) {
    Show(words, kind, 0.5f);
    Tweens::Sequence(&Owner(), {Tweens::Scale(Owner(), 1, GameSeconds(0.5f)).SetEase(Ease::OutBack),
                                Tweens::Scale(Owner(), 0, GameSeconds(0.1f))});
}

// The rise is in world units and takes the whole life span: 2 for numbers, 0.5 for words.
void DmgTextController::Show(std::string_view words, HealChangeTypes kind, float rise) {
    text->text.Set(words);
    text->text.SetStyle({.color = GetColor(kind)});
    Tweens::Move(Owner(), Position() + Vec2{0, rise}, GameSeconds(LifeSpan));
}

// Kinds without a case of their own get the default-constructed colour.
Color DmgTextController::GetColor(HealChangeTypes kind) {
    switch (kind) {
    case HealChangeTypes::CritDamage: return Color::Rgb(0xff0000);
    case HealChangeTypes::Regend: return Color::Rgb(0x00ff00);
    case HealChangeTypes::DamageUnDefined: return Color::Rgb(0xffeb04);
    case HealChangeTypes::Shield: return Color::Rgb(0xff00ff);
    default: return {};
    }
}

void BattleWorld::ShowNumber(Vec2 at, float amount, HealChangeTypes kind) {
    // When the pool yields no text, the number is simply not shown.
    if (const auto text = PoolService::Spawn<DmgTextController>(PathResourceUtils::dmgTxt, {.position = at}))
        text->InitData(amount, kind);
}

} // namespace duskhold
