// The records of a late game, printed as they are visited, are the texts that the parser library prints of the same
// values, and read back to the same records.
#include "core/player/data_player.h"
#include "driver/bot.h"
#include "support/game_test.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace duskhold;

class RecordText : public GameTest {};

TEST_F(RecordText, OfEveryModuleOfALateGameIsTheLibrarysAndReadsBack) {
    Game::BootToHome();
    Bot::Outfit(Bot::Gear::Earned, 212001);
    std::size_t bytes = 0;
    for (DataPlayerBase* module : DataPlayer::GetRegisteredModules()) {
        const std::string text = module->GetDataJson();
        bytes += text.size();
        const std::string library = nlohmann::ordered_json::parse(text).dump();
        EXPECT_EQ(text, library) << engine::EnumName(module->type);
        module->SynchronizeData(text);
        EXPECT_EQ(module->GetDataJson(), text) << engine::EnumName(module->type);
    }
    // A late game's records, not a fresh start's.
    EXPECT_GT(bytes, 20000u);
}

} // namespace
} // namespace test
