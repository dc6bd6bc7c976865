#include "app/home_scene_init.h"
#include "battle/editor/map_editor_service.h"
#include "core/scenes/scene_constant.h"

#include "app/home_layout.h"

#include <algorithm>

#include "core/base/game_constant.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/time/delay_service.h"
#include "core/time/time_manager.h"
#include "engine/ui/input.h"
#include "meta/adventure/adventure_service.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_service.h"
#include "meta/rating/rating_service.h"
#include "meta/shop/limited_packs.h"
#include "meta/shop/shop_service.h"
#include "online/cloud_utility.h"
#include "platform/preferences.h"
#include "tutorial/tutorial_container.h"
#include "ui/theme/theme.h"
#include "ui/version/force_update_service.h"
#include "ui/widgets/feature_lock.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

/// Stops at the first place that has a step open, and puts that step on screen when `show` says so.
bool CheckTutorials(bool show) {
    return std::ranges::any_of(HomePlaces,
                               [show](Location place) { return TutorialContainer::CheckTutorial(place, show); });
}

class HomeSceneInit final : public engine::Component {
    void OnCreate() override {
        CheckFirst();
        engine::Time::SetScale(1);
        if (ForceUpdateService::ShowIfOutdated(CloudUtility::AppVersionRemote))
            return;

        Run(Init());
        AppBus().Listen(ScreenNotiUnlockFeature::PopUnlockFeature, this, &HomeSceneInit::ShowNextUnlockOrTutorial);
        // A clock synchronised while the home screen is up starts every limited offer that has not started.
        AppBus().Listen(TimeManager::ConnectTimeSuccess, this,
                        [] { AppBus().Emit(LimitedPacks::ForceStartLimitedPack); });
        // The last step passed here, the back key closes windows again.
        AppBus().Listen(TutorialContainer::CompleteTutorial, this, [] {
            if (const auto backKey = BackKeyManager::Instance())
                backKey->HaveTutorial = false;
        });
        SoundManager::Play(MusicType::main);
    }

    static void CheckFirst() {
        if (platform::Preferences::GetInt(GameConstant::PlayFirst) == 0) {
            platform::Preferences::SetInt(GameConstant::PlayFirst, 1);
            MoneyService::AddMaxStamina();
        }
        FeatureService::CheckUnlockFeature(WorldMapService::GetStageMaxReached(), BestResult());
        CardService::CheckOpenSlots();
    }

    static Condition BestResult() {
        const StageStatus status = WorldMapService::GetStageStatus(WorldMapService::GetStageMaxReached());
        return status == StageStatus::Passed ? Condition::Win : Condition::Play;
    }

    void ShowNextUnlock() { Run(FeatureService::DequeueUnlockFeature()); }
    void ShowNextUnlockOrTutorial() { Run(UnlockOrTutorial()); }

    /// An unlock's pop-up comes first; a tutorial step of the home screen only when there is none, then the way back
    /// to the node map after an adventure battle, the cloud save's questions (which progress to keep, an unreadable
    /// copy, a password again), the rating prompt, and the shop's offer of the moment only when none of them is.
    static engine::Task<> UnlockOrTutorial() {
        if (co_await FeatureService::DequeueUnlockFeature() || co_await TutorialAtRest())
            co_return;
        if (!BackToAdventure() && !CloudUtility::AskAtHome() && !RatingService::ShowRating())
            ShopService::ShowAutoOffer();
    }

    /// A step that comes up by itself waits, as a window does, until the screen has settled, so that it never takes
    /// a tap begun before it showed; it still comes before everything but an unlock's pop-up.
    static engine::Task<bool> TutorialAtRest() {
        if (!CheckTutorials(false))
            co_return false;
        co_await engine::WaitUntil([] { return UILoader::IsSettled() || !SceneConstant::IsInHomeScene(); });
        co_return SceneConstant::IsInHomeScene() && CheckTutorials(true);
    }

    static bool BackToAdventure() {
        if (!AdventureService::IsInAdventureMode() || !UILoader::ShowModalByItself(ModalKey::ScreenAdventureMode))
            return false;
        AdventureService::SetInAdventureMode(false);
        return true;
    }

    engine::Task<> Init() {
        // While a tutorial waits, it and not the back key decides what closes.
        if (const auto backKey = BackKeyManager::Instance())
            backKey->HaveTutorial = CheckTutorials(false);
        const engine::InputHold noInput;
        co_await UILoader::ShowScreen("screen_main_menu");
        co_await engine::WaitRealSeconds(0.5f);
        FeatureService::CheckUnlockFeature2(WorldMapService::GetStageMaxReached(), BestResult());
        ShowNextUnlockOrTutorial();
        AppBus().Listen(FeatureLock::UnlockFeature, this, &HomeSceneInit::ShowNextUnlock);
    }
};

} // namespace

void BuildHomeScene(engine::Object& scene) {
    // A run of the map editor goes back to it from wherever the game would go home.
    if (MapEditorService::Edited().editorRun) {
        engine::Scene::Load(SceneConstant::MapEditor);
        return;
    }
    // What is seen while there is no menu: between two of them, and behind the forced update.
    Theme::Backdrop(scene.AddChild("landscape").Add<engine::Canvas>(CanvasOrder::Scene), HomeBackdrop());
    scene.Add<HomeSceneInit>();
}

} // namespace duskhold
