/*
 * Joins the features to the core, the shared windows and the engine through four lists.
 * ConnectFeatures fills links and subscribes to application events, and CheckLinks then collects
 * the names of links still empty. RegisterTemplates and RegisterScenes tell the engine which
 * builders belong to which screens and scenes. The links have to be connected before they are
 * checked, or those that ConnectFeatures fills would be reported too.
 */
#include "app/features.h"
#include "battle/editor/views/map_editor_scene.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/battle_scene.h"
#include "app/battle_services.h"
#include "app/home_layout.h"
#include "app/home_scene_init.h"
#include "app/start_up.h"
#include "app/ui_links.h"
#include "battle/flow/views/flow_templates.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "core/economy/resource.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/scenes/scene_constant.h"
#include "core/time/time_manager.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/relics.h"
#include "meta/adventure/views/adventure_info_screens.h"
#include "meta/adventure/views/adventure_screens.h"
#include "meta/campaign/views/campaign_templates.h"
#include "meta/cards/card_service.h"
#include "meta/cards/views/card_screens.h"
#include "meta/cheat/views/screen_cheat.h"
#include "meta/free_reward/views/screen_free_reward.h"
#include "meta/gacha/gacha_service.h"
#include "meta/gacha/views/gacha_screens.h"
#include "meta/idle/views/idle_screens.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
#include "meta/mail/views/screen_mail.h"
#include "meta/online_reward/views/wheel_screens.h"
#include "meta/quests/quest_service.h"
#include "meta/quests/views/screen_quest.h"
#include "meta/rating/views/screen_rating.h"
#include "meta/shop/limited_packs.h"
#include "meta/shop/views/adventure_pack_views.h"
#include "meta/shop/views/growth_fund_views.h"
#include "meta/shop/views/offer_views.h"
#include "meta/shop/views/pack_windows.h"
#include "online/cloud_utility.h"
#include "online/tracking_service.h"
#include "online/views/account_views.h"
#include "online/views/ad_interlude.h"
#include "tutorial/views/home_steps.h"
#include "tutorial/views/tutorial_campaign.h"
#include "tutorial/views/tutorial_view.h"
#include "ui/links.h"
#include "ui/ui_templates.h"
#include "ui/version/force_update_service.h"
#include "ui/widgets/notification.h"

namespace duskhold {

void ConnectFeatures() {
    TrackingService::ConnectCore();
    QuestService::ConnectCore();
    ItemService::ConnectCore();
    CardService::ConnectCore();
    GachaService::ConnectCore();
    ConnectUiLinks();
    AdventureService::ConnectCore();
    // The unary plus turns the lambda into a plain function pointer, which works because it
    // captures nothing. AppVersionRemote is read when the event arrives, so the comparison uses
    // the value of that moment and not the one at start-up.
    AppBus().Listen(
        RemoteConfig::InitRemoteConfig, +[] { ForceUpdateService::ShowIfOutdated(CloudUtility::AppVersionRemote); });
    AppBus().Listen(RemoteConfig::InitRemoteConfig, AdventureService::ReadRemoteConfig);
    // A function placed directly in a link of the core, which lets the core call the adventure
    // without including its header.
    CoreLinks::Adventure().ticketsAway = AdventureService::AddTicketsOffline;
    // Each synchronisation of the clock may start a limited offer, if none runs.
    AppBus().Listen(
        TimeManager::ConnectTimeSuccess,
        +[] { AppBus().Emit(LimitedPacks::CheckLimitedOffersRunning, ShopService::CheckLimitedOffersRunning()); });
    // Also queues the battle's own templates for later registration, which is why effects, hits,
    // buildings, troops and enemies are missing from RegisterTemplates.
    ConnectBattleServices();
}

// Gathers the names from four places before it judges, so that one run reports them all. With two
// empty links, a and b, the message ends in "a, b"; with none, the function returns quietly.
void CheckLinks() {
    std::vector<std::string> unconnected = CoreLinks::Unconnected();
    // The temporary list's strings are moved to the end of the vector, so the report keeps the
    // order core, shared windows, notifications, gacha.
    std::ranges::move(UiLinks::Unconnected(), std::back_inserter(unconnected));
    std::ranges::move(NotificationFactory::Unconnected(), std::back_inserter(unconnected));
    std::ranges::move(GachaService::Unconnected(), std::back_inserter(unconnected));
    if (unconnected.empty())
        return;
    // A link left empty answers a default and does nothing, which would pass for a rule of the game: no build goes on.
    throw std::logic_error(fmt::format("links that nothing connects: {}", fmt::join(unconnected, ", ")));
}

// A new screen needs its call here before it can be made by its path. The battle's templates take
// the deferred way through ConnectBattleServices instead.
void RegisterTemplates() {
    RegisterUiTemplates();
    RegisterAdInterlude();
    RegisterAccountScreens();
    RegisterFlowTemplates();
    RegisterCampaignTemplates();
    RegisterMailScreens();
    RegisterQuestScreens();
    RegisterItemScreens();
    RegisterCardScreens();
    RegisterGachaScreens();
    RegisterPackWindows();
    RegisterGrowthFundScreens();
    RegisterIdleScreens();
    RegisterAdventureScreens();
    RelicAdventureService::RegisterRelicTemplates();
    RegisterAdventurePackScreens();
    RegisterAdventureInfoScreens();
    RegisterWheelScreens();
    RegisterFreeRewardScreens();
    RegisterRatingScreens();
    RegisterCheatScreens();
    RegisterStatInspector();
    RegisterOfferScreens();
    RegisterHomeScreen();
    RegisterTutorialViews();
    RegisterBattleSteps();
    RegisterHomeSteps();
    RegisterEquipmentSteps();
}

// Ties a scene's name to the function that fills its root object. A name that Scene::Load is given
// has to be among these: the home scene's builder, for example, loads MapEditor when an editor run
// comes back.
void RegisterScenes() {
    engine::Scene::Register(SceneConstant::LoaderScene, BuildLoaderScene);
    engine::Scene::Register(SceneConstant::SplashScene, BuildSplashScene);
    engine::Scene::Register(SceneConstant::HomeScene, BuildHomeScene);
    // The campaign's battle goes by the name BattleHome, not to be confused with HomeScene above,
    // which holds the main menu.
    engine::Scene::Register(SceneConstant::BattleHome, BuildBattleScene);
    engine::Scene::Register(SceneConstant::Adventure, BuildAdventureScene);
    engine::Scene::Register(SceneConstant::MapEditor, BuildMapEditorScene);
    engine::Scene::Register(SceneConstant::PlayEditor, BuildPlayEditorScene);
    engine::Scene::Register(SceneConstant::VfxEditor, BuildVfxEditorScene);
}

} // namespace duskhold
