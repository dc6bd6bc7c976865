/*
 * Builds the story characters and their looks in code and hands each builder to engine::Templates
 * under the path that names it. RegisterStoryTemplates runs through the lands for the characters
 * and through the story table for the looks, so DataManager::Stories() must be filled before it is
 * called. Both builders take their number from CharacterUnitId, which keeps the unit of a
 * character and the rig of its look the same for a land.
 */
#include "battle/story/story_templates.h"

#include "battle/core/characters/character_frame.h"
#include "battle/story/on_map/npc_collision.h"
#include "battle/story/story_config.h"
#include "battle/story/views/pick_story_screen.h"
#include "core/text/format.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig_view.h"
#include "engine/anim/tween.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene.h"

namespace duskhold::StoryTemplates {
namespace {

using engine::Object;

/// The lands that have a character of their own; any other has land 0's.
constexpr int LandCount = 6;
constexpr int FirstCharacter = 60001;
/// How near the hero must ride, about the character's feet.
constexpr float TouchRadius = 0.9f;
constexpr engine::Vec2 ChattingPoint{0, 2.7f};
constexpr engine::Color MarkColor = engine::Color::Rgb(0xffd45e);
constexpr engine::Vec2 MarkRadii{0.95f, 0.48f};
constexpr float MarkBreath = 1.15f;

// Themes 0 to 5 stay as they are, while -1 and 6 both give 0, so CharacterUnitId stays within
// 60001 to 60006.
int LandOf(int theme) {
    return theme >= 0 && theme < LandCount ? theme : 0;
}

std::vector<engine::Clip> Clips() {
    engine::Clip idle{.state = "Idle", .motion = "idle", .length = 2};
    engine::Clip talk{.state = "Talk", .motion = "talk", .length = 2.4f, .loop = false, .next = "Idle"};
    return {idle, talk};
}

void BuildLook(Object& root, int theme) {
    // A wide gold ring on an ink band, which breathes, so that the character reads on every land's ground: its
    // colours alone would melt into some of them.
    Object& mark = AddGroundMark(root, "story_mark", MarkRadii, MarkColor);
    // Each leg takes 0.9 game seconds and then turns back, so a whole breath takes 1.8 and widens
    // the ring from 0.95 to about 1.09.
    engine::Tweens::Scale(mark, MarkBreath, engine::GameSeconds(0.9f))
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::Forever, engine::LoopKind::Yoyo);
    Object& body = root.AddChild("body");
    auto& animator = body.Add<engine::Animator>(Clips(), engine::TimeBase::Game);
    body.Add<engine::RigView>(Format("Graphics/Rigs/unit_{0}", CharacterUnitId(theme)), animator);
    root.Add<engine::SortingGroup>();
}

void BuildCharacter(Object& root, int theme) {
    root.SetName("story_character");
    root.SetLayer(static_cast<int>(GameLayers::Attack));
    // Seen only outside a battle, where the map is laid out.
    root.AddChild("marker").Add<engine::Ellipse>(engine::Vec2{0.6f, 0.3f}, MarkColor.WithAlpha(0.5f), MarkColor);
    Object& chattingPoint = root.AddChild("chatting_point");
    chattingPoint.SetLocalPosition(ChattingPoint);
    root.Add<engine::Collider>(engine::Shape::Circle(TouchRadius));
    // The unit and the chatting point are made first because NpcCollision is built from both.
    Unit& unit = root.Add<Unit>(CharacterUnitId(theme));
    root.Add<NpcCollision>(unit, chattingPoint);
}

} // namespace

std::string Character(int theme) {
    return Format("GamePlay/Story/Npc/story_npc_{0}", LandOf(theme));
}

// The theme goes in as it is, unlike in Character: theme 7 has its looks under "story_7_", though
// BuildLook gives them the rig of unit 60001.
std::string CharacterLook(int theme, int group, int classId) {
    return Format("GamePlay/Story/Event/story_{0}_{1}_{2}", theme, group, classId);
}

int CharacterUnitId(int theme) {
    return FirstCharacter + LandOf(theme);
}

void RegisterStoryTemplates() {
    UILoader::Register<ScrollerPickStory>(ModalKey::PickStory);
    // The land is captured by value, since the builder may run after this turn of the loop is
    // over.
    for (int land = 0; land < LandCount; ++land)
        engine::Templates::Register(Character(land), [land](Object& root) { BuildCharacter(root, land); });
    engine::Templates::Register(DefaultCharacterLook, [](Object& root) { BuildLook(root, 0); });
    for (const StoryConfig& theme : DataManager::Stories().dataGroups)
        for (const StoryConfigContainer& group : theme.storyConfigs)
            for (const StorySubContainer& each : group.classList)
                engine::Templates::Register(CharacterLook(theme.theme, group.group, each.classId),
                                            [land = theme.theme](Object& root) { BuildLook(root, land); });
}

} // namespace duskhold::StoryTemplates
