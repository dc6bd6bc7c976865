/*
 * Drives a map character through battle events and the active state of its owner object. Creation
 * registers it, subscribes it and hides it; a show event bearing its index gives it a look and
 * activates it, and later events hide it or check its offer again. Enabling and disabling carry
 * the arrow along, while the late update times the chatter and the trigger callbacks open the pick
 * screen.
 */
#include "battle/story/on_map/npc_collision.h"

#include "battle/buildings/building_container.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/core/units/unit_queries.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/chatting.h"
#include "battle/flow/hud/indicators.h"
#include "battle/story/story_templates.h"
#include "battle/story/views/pick_story_screen.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "ui/theme/theme.h"
#include "ui/windows/battle_pause.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

constexpr engine::Name HeroTag = "Hero";
constexpr engine::Name TalkState = "Talk";
/// Where the arrow points: at the character's middle rather than its feet.
constexpr engine::Vec2 ArrowAim{0, 0.8f};

bool IsBattleScene() {
    const std::string& scene = engine::Scene::ActiveName();
    return scene == SceneConstant::BattleHome || scene == SceneConstant::Adventure;
}

// Tests a single point, with the edges counted as outside: on a screen 1920 wide, x = 0 and x =
// 1920 are both off. Without a main camera nothing is on screen, so no line is said.
bool IsOnScreen(engine::Vec2 world) {
    const auto camera = engine::Camera::Main();
    if (!camera)
        return false;
    const engine::Vec2 point = camera->WorldToScreen(world);
    const engine::Vec2 screen = engine::Screen::Size();
    return point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
}

} // namespace

void NpcCollision::OnAttach() {
    if (const auto collider = Owner().Get<engine::Collider>())
        collider->Report({this, GetLife()}, engine::MaskOf(GameLayers::Hero));
}

void NpcCollision::OnCreate() {
    canRunLogic = IsBattleScene();
    // The first child shows only outside battle; in battle the look made by `SetEnable` stands
    // instead.
    if (!Owner().Children().empty())
        Owner().Children().front()->SetActive(!canRunLogic);
    if (!canRunLogic)
        return;
    canShow = true;
    // Registered before listening, since the handlers compare `index` with the offer's, and its
    // initial 0 could pass for another character's.
    index = StoryService::AddNpc(unit);
    unit->uniqueId = StoryService::CharacterUniqueId(index);
    BattleBus().Listen(StoryService::ShowCharacter, this, &NpcCollision::OnShowCharacter);
    // Until the layout puts the hero at the castle, it stands wherever it was made, which may be on a character.
    BattleBus().Listen(Battle::SetHeroPositionDone, this, [this] { isHeroPlaced = true; });
    BattleBus().Listen(Battle::FinishDay, this, [this] { Owner().SetActive(false); });
    BattleBus().Listen(Battle::FinishNight, this, &NpcCollision::OnFinishNight);
    BattleBus().Listen(StoryEvent::PickStoryFromNpcSuccess, this, &NpcCollision::OnFinishNight);
    // Hidden last, with the listeners already in place: they are what activates it again.
    Owner().SetActive(false);
}

void NpcCollision::OnEnable() {
    // `canRunLogic` is false until `OnCreate` sets it, so an enable before that makes no arrow.
    if (!canRunLogic || !Owner().IsActive())
        return;
    // Made once and reused; if there is no indicator manager yet, the next enable tries again.
    if (!arrow)
        if (const auto indicators = EnemyIndicatorManager::Instance())
            arrow = indicators->AddChild<ObjectIndicator>("traveller_arrow").OnlyWhileAway();
    if (!arrow)
        return;
    // The scroll is the stories button's, which lists what the character offers once it is taken.
    arrow->SetData(Owner().Position() + ArrowAim, Theme::Glyph("scroll"));
    arrow->Show();
}

void NpcCollision::OnDisable() {
    if (arrow)
        arrow->Hide();
}

void NpcCollision::OnDestroy() {
    // The arrow is a child of the indicator layer, not of this object, so it has to be destroyed
    // by hand.
    if (arrow)
        arrow->Owner().Destroy();
}

void NpcCollision::OnShowCharacter(int npcIndex) {
    if (const StoryPrepare* offer = StoryService::CurrentStoryPrepare(); offer && npcIndex == index)
        SetEnable(*offer);
}

void NpcCollision::SetEnable(const StoryPrepare& storyPrepare) {
    if (visual)
        visual->Destroy();
    // A class without a look of its own falls back to the default one; if that is missing too, the
    // character is still activated, without a new look.
    std::string path = StoryTemplates::CharacterLook(storyPrepare.theme, storyPrepare.group, storyPrepare.classId);
    if (!engine::Templates::Exists(path))
        path = StoryTemplates::DefaultCharacterLook;
    if (engine::Templates::Exists(path))
        visual = engine::Templates::Instantiate(path, &Owner());
    Owner().SetActive(true);
}

void NpcCollision::OnFinishNight() {
    Run(ShowIfStillOffered());
}

engine::Task<> NpcCollision::ShowIfStillOffered() {
    // The offer is read a frame after the event, not in the middle of its delivery, where the
    // outcome could depend on the order of the listeners.
    co_await engine::WaitFrames(1);
    const StoryPrepare* offer = StoryService::CurrentStoryPrepare();
    Owner().SetActive(offer && StoryService::IsActive(unit->uniqueId) && index == offer->npcIndex);
}

void NpcCollision::OnLateUpdate() {
    if (!canRunLogic)
        return;
    const UnitPtr& hero = BattleManager::MainHero();
    // `canShow` starts true, so the first line comes as soon as the hero is on screen, without
    // waiting out the interval.
    if (canShow && hero && hero->HasObject() && IsOnScreen(hero->UnitTransform().Position())) {
        Chat();
        canShow = false;
        return;
    }
    deltaTime += static_cast<float>(engine::Time::Delta(engine::TimeBase::Game));
    if (deltaTime > ChatInterval) {
        canShow = true;
        deltaTime = 0;
    }
}

void NpcCollision::Chat() {
    ChattingService::ShowDialog(ChattingType::Npc, unit->unitId, chattingPoint, ChatSeconds);
    if (const auto animator = visual ? visual->GetInChildren<engine::Animator>() : engine::Ref<engine::Animator>())
        animator->Play(TalkState);
}

void NpcCollision::OnTriggerEnter(engine::Collider& other) {
    if (count >= 1 || !isHeroPlaced || other.Owner().Tag() != HeroTag)
        return;
    // A window that is open or on its way would refuse the pick screen, and leave the game paused.
    if (UILoader::IsInTransition() || UILoader::Modals()->Count() > 0)
        return;
    // Counted only once every check has passed: an entry turned away above leaves `count` at 0,
    // and the next entry can still open the screen.
    ++count;
    BattleBus().Emit(Battle::PausedGame);
    // Sent before the modal is shown, because the pick screen reads the unit from this event as it
    // opens.
    BattleBus().Emit(StoryEvent::PickStoryFromNpc, unit);
    UILoader::ShowModal(ModalKey::PickStory);
}

void NpcCollision::OnTriggerExit(engine::Collider&) {
    // Back to 0 rather than one less, so a single exit is enough for the next entry to count as
    // the first.
    count = 0;
}

} // namespace duskhold
