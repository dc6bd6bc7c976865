#include "support/game_test.h"

namespace test {
namespace {

/// A window as a player meets it, reached by a few lines of a play script. Each is looked over at 1280 x 720, where
/// design pixels are the screen's own, for parts that overlap, parts cut by the edge and texts too small to read.
struct Window {
    const char* name;
    const char* script;
};

void PrintTo(const Window& window, std::ostream* out) {
    *out << window.name;
}

constexpr const char* ManyItems = R"(item 1001 Common 6
                                     item 1003 Rare 3
                                     item 2001 Epic 2
                                     item 3002 Common 3
                                     item 4003 Unique 1)";

const Window Windows[] = {
    {"equipment_at_the_start", "open screen_item_inventory\nwait 1.5"},
    {"equipment_full", "{items}\nopen screen_item_inventory\nwait 1.5"},
    {"item_that_cannot_be_paid",
     "{items}\nopen screen_item_inventory\nwait 1.5\ntap item_3\nuntil screen_item_upgrade\nwait 1"},
    {"fusion", "{items}\nopen screen_item_inventory\nwait 1.5\ntap fusion_btn\nuntil screen_item_fusion\nwait 1"},
    {"treasury", "give WeaponScroll 3\ntap treasury_btn\nwait 1.5"},
    {"settings", "tap setting_btn\nwait 1"},
    {"daily_quests", "open screen_quest\nwait 1.5"},
    {"world_map", "tap world_map_btn\nuntil screen_world_map\nwait 2"},
    {"battle_effects", "battle 101001\ntap button_sources\nwait 1"},
    {"new_feature", "battle 101001\ntap button_pause\ntap home_btn\nuntil screen_noti_unlock_feature\nwait 1"},
};

class TidyWindows : public GameTest, public testing::WithParamInterface<Window> {};

TEST_P(TidyWindows, AtTheDesignSize) {
    Game::BootToHome();
    std::string script = GetParam().script;
    if (const auto at = script.find("{items}"); at != std::string::npos)
        script.replace(at, 7, ManyItems);
    RunScript("ready\n" + script + "\ntidy");
}

INSTANTIATE_TEST_SUITE_P(Windows, TidyWindows, testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
