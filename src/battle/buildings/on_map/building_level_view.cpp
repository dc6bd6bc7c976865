/*
 * Draws a building from pictures found by id, level and option, with lit windows, turning sails, a
 * gate's door and a ruin. Show picks the picture for a real level or a translucent ghost and
 * stores its path in picturePath; the door and the lights build their own paths from that. An
 * empty path means a bare plot or a ruin, and makes both leave the body alone. The measures come
 * from one table, clamped the same way as the pictures.
 */
#include "battle/buildings/on_map/building_level_view.h"

#include <fmt/format.h>

#include "battle/buildings/building_data_container.h"
#include "battle/core/hits/auto_disable.h"
#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "engine/draw/effect_view.h"

namespace duskhold {

// Boost.Describe sees only the members listed here, so a new field has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(BuildingMeasure, (), (top, muzzle, hub))

namespace {

/// Degrees a second.
constexpr float SailSpeed = -35;
constexpr float GhostOpacity = 0.6f;

struct KindMeasures {
    float halfWidth = 1;
    /// From level 1, each by option.
    std::vector<std::vector<BuildingMeasure>> levels;
};
BOOST_DESCRIBE_STRUCT(KindMeasures, (), (halfWidth, levels))

const KindMeasures& MeasuresOf(int unitId) {
    // Callers keep references into this table, so it must stay loaded while they use them.
    return ResLoader::Load<engine::OrderedMap<int, KindMeasures>>("Graphics/Buildings/measures").at(unitId);
}

/// The level and the option whose picture stands for these.
std::pair<int, int> Drawn(int unitId, int level, int pick) {
    const auto& levels = MeasuresOf(unitId).levels;
    // Levels count from 1 and options from 0. With three levels, 5 becomes 3 and 0 becomes 1;
    // option 2 of a level that has one becomes 0. The table needs at least one level, and each
    // level one option, for these bounds to hold.
    level = std::clamp(level, 1, static_cast<int>(levels.size()));
    return {level, std::clamp(pick, 0, static_cast<int>(levels[level - 1].size()) - 1)};
}

} // namespace

float BuildingMeasures::HalfWidth(int unitId) {
    return MeasuresOf(unitId).halfWidth;
}

const BuildingMeasure& BuildingMeasures::Of(int unitId, int level, int pick) {
    const auto [drawnLevel, drawnPick] = Drawn(unitId, level, pick);
    return MeasuresOf(unitId).levels[drawnLevel - 1][drawnPick];
}

void BuildingLevelView::OnAttach() {
    const float halfWidth = BuildingMeasures::HalfWidth(unitId);
    group = Owner().Add<engine::SortingGroup>();
    body = Owner().Add<engine::Sprite>("", unitId == BuildingId::Farm ? engine::DrawLayer::Decals
                                                                      : engine::DrawLayer::Standing);
    windows = Owner().Add<engine::Sprite>();
    windows->emissive = true;
    windows->order = 1;
    sails = Owner().AddChild("sails").Add<engine::Sprite>();
    sails->order = 2;

    engine::Object& lamp = Owner().AddChild("light");
    lamp.SetLocalPosition({0, halfWidth * 0.4f});
    light = lamp.Add<engine::Light>(1.8f + halfWidth * 1.4f);
    SetLights(false);
}

void BuildingLevelView::OnUpdate() {
    if (sails->picture)
        sails->Owner().SetLocalRotation(
            std::fmod(sails->Owner().LocalRotation() + SailSpeed * engine::Time::Delta(engine::TimeBase::Game), 360.f));
}

void BuildingLevelView::UpdateView(int level, int pick) {
    Show(level, pick, 1);
}

void BuildingLevelView::ShowGhost(int level, int pick) {
    Show(level, pick, GhostOpacity);
}

// Also the way back from a ruin, as it clears the flag and the smoke. The lights are not touched,
// so a caller that wants them to match the new picture calls SetLights afterwards.
void BuildingLevelView::Show(int level, int pick, float opacity) {
    isRuin = false;
    if (smoke)
        smoke->SetActive(false);
    group->color.a = opacity;
    // A standing building stays readable behind the foes that crowd in front of it; a bare plot need not.
    group->keptInSight = level > 0;
    sails->picture = {};
    if (level == 0) {
        // With no path, a later SetDoorOpen cannot paint over the plot.
        picturePath.clear();
        body->picture = engine::Picture::Find(PathOf(PathResourceUtils::iconBgSlot, unitId));
        return;
    }
    const auto [drawnLevel, drawnPick] = Drawn(unitId, level, pick);
    // For a unitId of 7 at level 2 with option 0 this gives "Graphics/Buildings/7/level_2_0", and
    // a mirrored gate adds its suffix.
    picturePath = fmt::format("Graphics/Buildings/{}/level_{}_{}{}", unitId, drawnLevel, drawnPick,
                              IsFlippedGate() ? "_flipped" : "");
    // This call draws the body, using the remembered door state, so a gate redrawn while a friend
    // stands in it remains open.
    SetDoorOpen(isDoorOpen);
    sails->picture = engine::Picture::Find(picturePath + "_sails");
    sails->Owner().SetLocalPosition(BuildingMeasures::Of(unitId, level, pick).hub);
}

void BuildingLevelView::ShowDieView() {
    isRuin = true;
    group->keptInSight = false;
    // Emptied so that friends passing a fallen gate do not bring its standing picture back.
    picturePath.clear();
    SetLights(false);
    sails->picture = {};
    body->picture =
        engine::Picture(fmt::format("Graphics/Buildings/{}/ruin{}", unitId, IsFlippedGate() ? "_flipped" : ""));
    ShowEffect("collapse", Position(), BuildingMeasures::HalfWidth(unitId));
    // Made at the first fall and kept; Show only switches it off, and a later fall switches it on
    // again.
    if (!smoke)
        smoke = Owner().AddChild("smoke", [](engine::Object& object) {
            object.Add<engine::EffectView>("smoke_ruin", engine::TimeBase::Game);
        });
    smoke->SetActive(true);
}

void BuildingLevelView::SetLights(bool on) {
    windows->picture = on && !picturePath.empty() ? engine::Picture::Find(picturePath + "_lit") : engine::Picture();
    // The lamp burns only if a lit picture was found, so a building without one stays dark. Both
    // then fade in together from zero.
    light->SetEnabled(static_cast<bool>(windows->picture));
    if (windows->picture) {
        windows->color.a = light->color.a = 0;
        engine::Tweens::Value(this, 0, 1, engine::GameSeconds(0.3f),
                              [this](float alpha) { windows->color.a = light->color.a = alpha; });
    }
}

void BuildingLevelView::SetDoorOpen(bool open) {
    // Kept even when nothing is drawn, for the next Show to use.
    isDoorOpen = open;
    if (!picturePath.empty())
        body->picture = engine::Picture(open ? picturePath + "_open" : picturePath);
}

void BuildingLevelView::Appear() {
    ShowEffect("build", Position(), BuildingMeasures::HalfWidth(unitId));
    Spring({1.2f, 0.25f}, 0.45f);
}

void BuildingLevelView::Respawn() {
    Spring({1, 0.2f}, 0.6f);
}

void BuildingLevelView::Spring(engine::Vec2 from, float seconds) {
    // An earlier spring must end first, or two would pull at the same scale. OutBack carries it a
    // little past 1 before it settles.
    spring.Kill();
    Owner().SetLocalScale(from);
    spring = engine::Tweens::Scale(Owner(), 1, engine::GameSeconds(seconds)).SetEase(engine::Ease::OutBack);
}

void BuildingLevelView::Flash() {
    // Hits during a flash are ignored rather than restarting it, so steady blows give separate
    // flashes of a quarter second.
    if (!flash.IsRunning())
        flash = engine::Tweens::Value(this, 0.35f, 0, engine::GameSeconds(0.25f),
                                      [this](float amount) { body->flash = amount; });
}

bool BuildingLevelView::IsFlippedGate() const {
    // Only the sign of x counts, so the stretch of a spring does not alter the answer.
    return unitId == BuildingId::Gate && Owner().Scale().x < 0;
}

} // namespace duskhold
