#include "app/features.h"

#include "app/battle_scene.h"
#include "app/battle_services.h"
#include "app/home_layout.h"
#include "app/home_scene_init.h"
#include "app/start_up.h"
#include "app/ui_links.h"
#include "battle/flow/views/flow_templates.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "engine/scene/scene.h"
#include "meta/campaign/views/campaign_templates.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
#include "meta/mail/views/screen_mail.h"
#include "meta/quests/quest_service.h"
#include "meta/quests/views/screen_quest.h"
#include "online/cloud_utility.h"
#include "online/tracking_service.h"
#include "online/views/ad_interlude.h"
#include "tutorial/views/home_steps.h"
#include "tutorial/views/tutorial_campaign.h"
#include "tutorial/views/tutorial_view.h"
#include "ui/ui_templates.h"
#include "ui/version/force_update_service.h"

namespace duskhold {

void ConnectFeatures() {
    TrackingService::ConnectCore();
    QuestService::ConnectCore();
    ItemService::ConnectCore();
    ConnectUiLinks();
    AppBus().Listen(
        RemoteConfig::InitRemoteConfig, +[] { ForceUpdateService::ShowIfOutdated(CloudUtility::AppVersionRemote); });
    ConnectBattleServices();
}

void RegisterTemplates() {
    RegisterUiTemplates();
    RegisterAdInterlude();
    RegisterFlowTemplates();
    RegisterCampaignTemplates();
    RegisterMailScreens();
    RegisterQuestScreens();
    RegisterItemScreens();
    RegisterHomeScreen();
    RegisterTutorialViews();
    RegisterBattleSteps();
    RegisterHomeSteps();
}

void RegisterScenes() {
    engine::Scene::Register(SceneConstant::LoaderScene, BuildLoaderScene);
    engine::Scene::Register(SceneConstant::SplashScene, BuildSplashScene);
    engine::Scene::Register(SceneConstant::HomeScene, BuildHomeScene);
    engine::Scene::Register(SceneConstant::BattleHome, BuildBattleScene);
}

} // namespace duskhold
