// The tiers that only hand their values on, each started on the hero by itself and heard on his bus: what it sends,
// with which of its values, and when. The tier or weapon that hears it acts on what it reads, so a value in the wrong
// place, a missing template key or a send before its listener exists changes what the item does.
#include <variant>

#include "meta/perks/perk_announcements.h"
#include "meta/perks/perks_battle.h"

namespace test {
namespace {

using namespace duskhold;
using namespace UnitEventName;

constexpr int AtNightfall = -1;

struct Case {
    std::string name;
    int itemId;
    Rarity rarity;
    std::variant<engine::Event<PerkDataDelivery>, engine::Event<>> event;
    /// Frames after the tier's start, 0 within it, or at every nightfall.
    int frames;
    /// Of the tier's own values a, b and c, those that the record carries; the rest are 0.
    int values = 0;
    bool withTemplate = false;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class PerkAnnouncement : public PerksBattle, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override { StartWearing({}, true); }
    void TearDown() override {
        if (tier)
            tier->Remove();
        PerksBattle::TearDown();
    }

    /// Starts the tier on the hero with values of its own, and counts what it sends from then on.
    void Start() {
        const Case& row = GetParam();
        tier = PerkCatalogue::Tier(row.itemId, row.rarity);
        ASSERT_TRUE(tier);
        config.rarityUnlock = row.rarity;
        for (const float value : Sent)
            config.statConfigs.push_back({"value", "", value});
        if (const auto* bare = std::get_if<engine::Event<>>(&row.event))
            Hero()->Observer().Listen(*bare, &listening, [this] { heard.push_back({frame, {}}); });
        else
            Hero()->Observer().Listen(std::get<engine::Event<PerkDataDelivery>>(row.event), &listening,
                                      [this](const PerkDataDelivery& record) { heard.push_back({frame, record}); });
        tier->Init(Hero(), config);
    }
    void Step(int frames) {
        for (int each = 0; each < frames; ++each) {
            ++frame;
            Game::Step();
        }
    }

    static constexpr float Sent[] = {0.11f, 0.22f, 0.33f};

    std::unique_ptr<PerkRarityLogicBase> tier;
    ItemPerkConfig config;
    engine::Lifetime listening;
    int frame = 0;
    std::vector<std::pair<int, PerkDataDelivery>> heard;
};

TEST_P(PerkAnnouncement, SendsItsValuesWhenItsTextSays) {
    const Case& row = GetParam();
    Start();
    const int until = row.frames == AtNightfall ? 8 : row.frames + 3;
    Step(until);
    if (row.frames == AtNightfall) {
        EXPECT_TRUE(heard.empty()) << "nothing by day";
        BeginNight();
        Step(8);
    }
    ASSERT_EQ(heard.size(), 1u) << "once";
    if (row.frames != AtNightfall)
        EXPECT_EQ(heard.front().first, row.frames) << "frames after its start";
    const PerkDataDelivery& record = heard.front().second;
    const float carried[] = {record.a, record.b, record.c};
    for (int letter = 0; letter < 3; ++letter)
        EXPECT_EQ(carried[letter], letter < row.values ? Sent[letter] : 0) << "value " << char('a' + letter);
    EXPECT_EQ(record.templateKey, row.withTemplate ? tier->PrefabKey() : "");
}

const Case cases[] = {
    {"Rare1013TheWeaponsStun", 1013, Rarity::Rare, PerkEvent::Perk1013Rare, 2, 3},
    {"Unique1006TheWeaponsFreezeChance", 1006, Rarity::Unique, PerkEvent::Perk1006UniqueSkill, 2, 1},
    {"Unique1007TheWeaponsCriticalChance", 1007, Rarity::Unique, PerkEvent::Perk1007Unique, 2, 1},
    {"Unique1009TheAurasBurn", 1009, Rarity::Unique, PerkEvent::Perk1009Unique, 2, 1, true},
    {"Unique3002VanguardsOfTheGrass", 3002, Rarity::Unique, PerkEvent::Perk3002UniqueActive, 5, 0},
    {"Divine1002ASecondStrike", 1002, Rarity::Divine, PerkEvent::Perk1002DivineActive, 1, 1},
    {"Divine1006ALongerFreeze", 1006, Rarity::Divine, PerkEvent::Perk1006Divine, 5, 1},
    {"Divine1007ALongerSlow", 1007, Rarity::Divine, PerkEvent::Perk1007Divine, 2, 1},
    {"Divine1009TheStunOfAll", 1009, Rarity::Divine, PerkEvent::Perk1009Divine, 2, 1, true},
    {"Divine2001MoreForTheBadlyHurt", 2001, Rarity::Divine, PerkEvent::Perk2001DivineActive, 0, 2},
    {"Divine2002ShieldsBesideTheHero", 2002, Rarity::Divine, PerkEvent::Perk2002DivineActive, 0},
    {"Divine2006BoltsInARow", 2006, Rarity::Divine, PerkEvent::Perk2006DivineActive, 5, 3},
    {"Divine2007MoreHealing", 2007, Rarity::Divine, PerkEvent::Perk2007DivineActive, 5, 1},
    {"Divine2012AVolley", 2012, Rarity::Divine, PerkEvent::Perk2012DivineActive, AtNightfall, 3},
    {"Divine3002MoreHealingInTheGrass", 3002, Rarity::Divine, PerkEvent::Perk3002DivineActive, 5, 1},
    {"Divine3007MoreAtLowHealth", 3007, Rarity::Divine, PerkEvent::Perk3007DivineActive, AtNightfall, 2},
    {"Divine4002MoreWolves", 4002, Rarity::Divine, PerkEvent::Perk4002DivineActive, 0, 1},
    {"Divine4003TheWarBandsAura", 4003, Rarity::Divine, PerkEvent::Perk4003DivineActive, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, PerkAnnouncement, testing::ValuesIn(cases), NameOf);

} // namespace
} // namespace test
