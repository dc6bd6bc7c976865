#include "app/player_modules.h"

#include "core/economy/player_money.h"
#include "core/player/player_setting.h"
#include "core/time/player_time.h"

namespace duskhold {

void LoadPlayerModules() {
    using DataPlayer::Module;
    DataPlayer::InitNew({
        Module<PlayerMoney>,
        Module<PlayerSetting>,
        Module<PlayerNewSpeedGame>,
        Module<PlayerTime>,
    });
}

} // namespace duskhold
