#include "app/start_up.h"

#include "app/features.h"
#include "app/player_modules.h"
#include "app/screen_init.h"
#include "battle/editor/map_editor_file.h"
#include "battle/editor/map_editor_service.h"
#include "core/base/game_constant.h"
#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/objects/singleton.h"
#include "core/player/data_player.h"
#include "core/player/setting_service.h"
#include "core/scenes/scene_constant.h"
#include "core/sound/sound_manager.h"
#include "core/text/localization.h"
#include "core/time/delay_service.h"
#include "core/time/thread_service.h"
#include "core/time/time_manager.h"
#include "engine/application.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cheat/cheat_service.h"
#include "meta/items/item_service.h"
#include "meta/mail/mail_service.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/quests/quest_service.h"
#include "meta/rating/rating_service.h"
#include "meta/shop/shop_service.h"
#include "online/ads_service.h"
#include "online/cloud_save.h"
#include "online/login_manager.h"
#include "online/tracking_service.h"
#include "online/views/ad_interlude.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "tutorial/player_tutorial.h"
#include "tutorial/tutorial_container.h"
#include "ui/scenes/scene_overlays.h"
#include "ui/widgets/debug_console.h"
#include "ui/widgets/touch_highlight.h"

#include <filesystem>

namespace duskhold {
namespace {

/// The root that outlives every scene, and takes the static services down when the application quits.
class DontDestroy final : public SingletonBehaviour<DontDestroy> {
public:
    /// What the root is called once it has started, so that a designer finds it among the scene's objects.
    static constexpr std::string_view RootName = "CHEAT--------DONT DESTROY";
    /// The designers' log on the screen, off until the cheat panel shows it.
    engine::Ref<engine::Object> Debugger;

private:
    void OnFirstFrame() override {
        Owner().SetName(std::string(RootName));
        Debugger = engine::Scene::Find(DebugConsole::ObjectName, engine::Search::IncludeInactive);
        if (Debugger)
            Debugger->SetActive(false);
    }
    void OnApplicationQuit() override {
        TutorialContainer::ClearData();
        // A spin that the wheel had no time to finish is paid before anything goes.
        LuckyWheelService::FinishSpin({}, false);
        RatingService::Destroy();
        ResLoader::OnDestroy();
        FeatureService::Destroy();
        // The switches of the run go off with it, so that the next run in this process starts as a fresh one does.
        CheatService::Destroy();
        ShopService::ResetRunFlags();
        MapEditorService::ReleaseBorders();
        U::OnDestroy();
    }
};

/// The services come up in groups, a frame or two apart, so that the splash keeps moving.
engine::Task<> InitAfterSceneLoad() {
    co_await engine::WaitFrames(1);
    DebugConsole::Create();
    DontDestroy::Instance();
    CreateScreenInit();

    co_await engine::WaitFrames(1);
    TouchHighlight::Instance();
    TimeManager::Instance();
    WorldMapService::InitData();

    co_await engine::WaitFrames(1);

    co_await engine::WaitFrames(2);
    SoundManager::Initialize();

    co_await engine::WaitFrames(1);

    co_await engine::WaitFrames(2);
    TutorialContainer::Init();
    engine::Application::SetTargetFrameRate(120);

    co_await engine::WaitFrames(1);
    platform::Window::KeepScreenAwake();

    co_await engine::WaitFrames(1);
    engine::Application::SetRunInBackground(true);
}

/// The levels that items of an older save had of their own come back as a mail, in the player's language.
void SendLevelRefund(std::vector<Reward> refund) {
    if (refund.empty())
        return;
    U::InitLocalization();
    MailService::AddMail(Localization::Get("mail", "mail_level_down_title"),
                         Localization::Get("mail", "mail_level_down_des"), MailStatus::CanOpen, std::move(refund));
}

engine::Task<> StartLogic() {
    LoadPlayerModules();
    LoginManager::Start();
    CloudStorageManager::Instance();
    TrackingService::Init();
    AdsService::Init(MakeInterludeNetwork());
    MoneyService::IsInitData = true;

    co_await engine::WaitFrames(5);
    engine::RunInApp(InitAfterSceneLoad());
    QuestService::SyncQuest();
    RatingService::Init();
    SendLevelRefund(ItemService::Init());
    // A spin whose run ended before the wheel stopped is paid now.
    LuckyWheelService::FinishSpin({}, false);

    co_await engine::WaitFrames(1);
    MoneyService::StartThread();
    U::InitLocalization();
    TimeManager::Instance().AddStaminaOffline();
}

engine::Task<> InitializeGame() {
    engine::Log::SetEnabled(false);
    co_await engine::WaitRealSeconds(U::Seconds(GameConstant::PREPARE_TIME_INIT));
    co_await StartLogic();
}

} // namespace

void StartGame() {
    engine::Assets::SetRoot(platform::Paths::ShippedData());
    ConnectFeatures();
    RegisterTemplates();
    CheckLinks();
    RegisterScenes();
    LoadPlayerModules();
    engine::Scene::Load(SceneConstant::LoaderScene);
}

std::string OpenEditorOn(const std::string& map) {
    MapEditorService::EditedMap& edited = MapEditorService::Edited();
    edited.editorRun = true;
    edited.name = map.empty() ? std::string("map_new") : std::filesystem::path(map).stem().string();
    const bool exists = !map.empty() && (engine::Assets::Exists(PathResourceUtils::pathMap + map) ||
                                         std::filesystem::is_regular_file(map));
    if (exists) {
        std::string error;
        edited.map = MapEditorFile::Read(map, error);
        if (!edited.map)
            return error;
        if (std::filesystem::is_regular_file(map))
            edited.savePath = map;
    }
    return {};
}

std::string StartEditor(const std::string& map) {
    engine::Assets::SetRoot(platform::Paths::ShippedData());
    if (std::string problem = OpenEditorOn(map); !problem.empty())
        return problem;
    StartGame();
    // The editor's battles teach nothing.
    auto& tutorial = DataPlayer::GetModule<PlayerTutorial>();
    tutorial.PassAll();
    tutorial.Save();
    return {};
}

void BuildLoaderScene(engine::Object&) {
    engine::Scene::Load(SceneConstant::SplashScene);
}

void BuildSplashScene(engine::Object&) {
    ScreenSplash::Create();
    engine::RunInApp(InitializeGame());
}

} // namespace duskhold
