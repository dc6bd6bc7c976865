/*
 * Gathers the makers of the progress modules into one list and hands it to DataPlayer. The general
 * modules are named here, while the shop and the growth funds supply lists of their own, which are
 * appended after them.
 */
#include "app/player_modules.h"

#include "core/economy/player_money.h"
#include "core/player/player_setting.h"
#include "core/time/player_time.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/campaign/player_feature.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/research/player_building_research.h"
#include "meta/cards/player_card.h"
#include "meta/free_reward/free_reward_service.h"
#include "meta/gacha/player_gacha.h"
#include "meta/idle/player_idle_reward.h"
#include "meta/items/player_item.h"
#include "meta/mail/player_mail.h"
#include "meta/online_reward/player_online_reward.h"
#include "meta/quests/player_quests.h"
#include "meta/rating/rating_service.h"
#include "meta/shop/growth_fund.h"
#include "meta/shop/shop_service.h"
#include "online/player_account.h"
#include "online/player_ads.h"
#include "online/player_save_load.h"
#include "tutorial/player_tutorial.h"

namespace duskhold {

// Runs twice in one start: StartGame calls it before the first scene, and StartLogic again after
// the splash's wait. The second call loads from the store once more, so a change made in between
// lasts only if it was saved. StartEditor relies on this: it passes the tutorial and saves it at
// once.
void LoadPlayerModules() {
    using DataPlayer::Module;
    // A new module type has to be added here, or to one of the two service lists below, to be made
    // with the rest.
    std::vector<DataPlayer::ModuleMaker> modules{
        Module<PlayerMoney>,
        Module<PlayerSetting>,
        Module<PlayerNewSpeedGame>,
        Module<PlayerTime>,
        Module<PlayerTutorial>,
        Module<PlayerWorldMap>,
        Module<PlayerFeature>,
        Module<PlayerBuildingResearch>,
        Module<PlayerDailyQuest>,
        Module<PlayerWeeklyQuest>,
        Module<PlayerAchievement>,
        Module<PlayerItem>,
        Module<PlayerItemLevel>,
        Module<PlayerCard>,
        Module<PlayerGacha>,
        Module<PlayerGachaCard>,
        Module<PlayerAds>,
        Module<PlayerMail>,
        Module<PlayerIdleRewardMode>,
        Module<PlayerLuckyWheel>,
        Module<PlayerPlayReward>,
        Module<PlayerFreeRewards>,
        Module<PlayerRating>,
        Module<PlayerSaveLoad>,
        Module<PlayerAccount>,
        Module<PlayerAdventureMode>,
    };
    for (DataPlayer::ModuleMaker shop : ShopService::Modules())
        modules.push_back(shop);
    for (DataPlayer::ModuleMaker fund : GrowthFundService::Modules())
        modules.push_back(fund);
    // The list is given away here, so nothing may read it afterwards.
    DataPlayer::InitNew(std::move(modules));
}

} // namespace duskhold
