#include "app/home_scene_init.h"

#include "core/base/events.h"
#include "core/base/game_constant.h"
#include "core/economy/money_service.h"
#include "core/sound/sound_manager.h"
#include "core/time/delay_service.h"
#include "engine/base/scope_exit.h"
#include "platform/preferences.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

class HomeSceneInit final : public engine::Component {
    void OnCreate() override {
        CheckFirst();
        engine::Time::SetScale(1);

        Run(Init());
        AppBus().Listen(EventName::Time::ConnectTimeSuccess, this,
                        [] { AppBus().Emit(EventName::Shop::ForceStartLimitedPack); });
        SoundManager::Play(MusicType::main);
    }

    static void CheckFirst() {
        if (platform::Preferences::GetInt(GameConstant::PlayFirst) == 0) {
            platform::Preferences::SetInt(GameConstant::PlayFirst, 1);
            MoneyService::AddMaxStamina();
        }
    }

    engine::Task<> Init() {
        U::TurnOffEventSystem();
        const engine::ScopeExit inputBackOn(U::TurnOnEventSystem);
        co_await UILoader::ShowScreen("screen_main_menu");
        co_await DelayService::Delay(500);
    }
};

} // namespace

void BuildHomeScene(engine::Object& scene) {
    scene.Add<HomeSceneInit>();
}

} // namespace duskhold
