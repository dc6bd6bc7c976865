// The relics: what each does on the field by night, the held counts that a use lowers and a purchase or a reward
// raises, the sources that a battle lists, and the relics' table.
#include "battle/allies/troops/troop.h"
#include "battle/core/battle_manager.h"
#include "battle/core/effects/effect.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/text/localization.h"
#include "engine/draw/picture.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/relics.h"
#include "platform/preferences.h"
#include "support/battle_test.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace duskhold;

// A kind's number is also its row's id, so the cast is all the lookup needs. The table's test at
// the end of the relics' tests holds the rows to that.
const RelicConfig& Row(RelicType type) {
    return RelicAdventureService::GetRelicConfig(static_cast<int>(type));
}

int Held(RelicType type) {
    return AdventureService::GetRelicNumber(static_cast<int>(type));
}

// A type with no list at all counts as 0, so a test can expect 0 after the services are gone
// without caring whether the list was emptied or dropped.
std::size_t RelicSources() {
    const std::vector<ISource*>* sources = SourceService::GetSourceListWithType(SourceType::Relic);
    return sources ? sources->size() : 0;
}

const SpawnDataConfig Goblin{.enemies = {{11001, 1, 1, 0, 1, 0}}};

/// A night of a campaign battle with the relics' services running, as an adventure battle has them.
class Relics : public BattleTest {
protected:
    // The battle has to stand before the relics' services start in it. Two of each relic are then
    // put in stock, and the tests count down from there: 1 after one use, 0 after two, and a third
    // use is refused.
    void SetUp() override {
        StartBattle(PlainStage, Waves());
        RelicAdventureService::Init();
        for (const RelicConfig& row : RelicAdventureService::GetAllRelicConfig())
            AdventureService::AddRelic(row.id, 2);
    }
    // The services go first, while the battle that they work in is still there. One test has
    // already called OnDestroy by this point, so it has to bear a second call.
    void TearDown() override {
        RelicAdventureService::OnDestroy();
        BattleTest::TearDown();
    }

    /// Enemies of these kinds, well away from the hero and the castle so that nothing else hits them for a while.
    static std::vector<CharacterPtr> Far(const std::vector<int>& kinds) {
        std::vector<CharacterPtr> enemies;
        // Places are reckoned from the castle: 18 to one side, and 3 apart along the other axis,
        // so three kinds stand at 0, 3 and 6. A second call starts again at 0.
        const engine::Vec2 castle = BattleManager::MainBuilding()->Position();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            enemies.push_back(EnemyService::SpawnEnemy(kinds[i], 1, castle + engine::Vec2{18, 3.f * i}));
        Game::Step();
        return enemies;
    }
    // True means that a relic was spent. By day, or with none held, the answer is false and the
    // count stays as it was.
    static bool Use(RelicType type) { return RelicAdventureService::UseOne(static_cast<int>(type)); }
    /// Nights that stay open.
    virtual std::vector<SpawnDataConfig> Waves() { return {QuietWave(), QuietWave()}; }
};

/// Nights that end as soon as their one goblin falls.
class RelicsOverNights : public Relics {
    // SetUp asks for the waves through the virtual call, so this override alone changes the battle
    // that the base fixture starts.
    std::vector<SpawnDataConfig> Waves() override { return {Goblin, Goblin, Goblin}; }
};

// Follows one kind through its whole stock: refused by day, used twice by night, refused again at
// zero. The refused uses must leave the count, the event and the flag for writing untouched.
TEST_F(Relics, ByDayATapUsesNothingAndByNightOneIsUsedAtOnce) {
    EXPECT_FALSE(Use(RelicType::AncientDrum));
    EXPECT_EQ(Held(RelicType::AncientDrum), 2);
    EXPECT_FALSE(RelicAdventureService::UseRelic());

    BeginNight();
    // This is a reference to a running count, not a copy, which is why the same name reads 1 after
    // the first use and 2 at the end.
    const int& announced = CountOf(RelicAdventureService::UseRelicEvent);
    const std::vector<CharacterPtr> enemies = Far({11001, 11006, 11001});
    EXPECT_TRUE(Use(RelicType::AncientDrum));
    EXPECT_EQ(Held(RelicType::AncientDrum), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(RelicAdventureService::UseRelic()) << "the lowered count is still to be written";
    for (const CharacterPtr& enemy : enemies)
        EXPECT_TRUE(EffectInGameService::IsCC(*enemy)) << "every enemy on the field is stunned";
    // It appears at the very spot where the first enemy was put, so what spares it is its time of
    // arrival and not its distance.
    const CharacterPtr late = Far({11001}).front();
    EXPECT_FALSE(EffectInGameService::IsCC(*late)) << "one that comes later is not";

    // The drum's value a is its stun in seconds. The extra 0.3 lets the effect run out before the
    // check.
    Game::Wait(Row(RelicType::AncientDrum).a + 0.3f);
    for (const CharacterPtr& enemy : enemies)
        EXPECT_FALSE(EffectInGameService::IsCC(*enemy)) << "for its seconds only";

    EXPECT_TRUE(Use(RelicType::AncientDrum));
    EXPECT_FALSE(Use(RelicType::AncientDrum)) << "none left";
    EXPECT_EQ(Held(RelicType::AncientDrum), 0);
    EXPECT_EQ(announced, 2);
}

TEST_F(Relics, TheSealBurnsEachEnemyByItsOwnHealth) {
    BeginNight();
    const std::vector<CharacterPtr> enemies = Far({11001, 11006});
    // The two kinds must differ widely in health. With similar ones, a burn of a fixed amount
    // would pass the check below just as well as a burn by share.
    ASSERT_GT(enemies[1]->MaxHealth(), 5 * enemies[0]->MaxHealth());
    ASSERT_TRUE(Use(RelicType::FireSeal));
    constexpr float Seconds = 2;
    Game::Wait(Seconds);
    const RelicConfig& seal = Row(RelicType::FireSeal);
    for (const CharacterPtr& enemy : enemies) {
        const float lost = enemy->MaxHealth() - enemy->CurrentHealth();
        // The seal's a is the share of full health lost per second. With a share of 0.1 and a
        // health of 100, two seconds should cost 20, give or take 6. The margin is 0.6 of one
        // second's burn, so a whole second too few (10) or too many (30) still fails.
        EXPECT_NEAR(lost, seal.a * enemy->MaxHealth() * Seconds, seal.a * enemy->MaxHealth() * 0.6f);
    }
}

// For the flag, b is the share added to health and c the seconds that it lasts. The bonus goes to
// those present at the moment of use.
TEST_F(Relics, TheFlagStrengthensThoseOnTheFieldForItsSeconds) {
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, hero->Position() + engine::Vec2{1, 0});
    ASSERT_TRUE(troop);
    Game::Step();
    // These are taken before the use, because both the raised values and the return to normal are
    // measured against them.
    const float heroHealth = hero->GetStat(RPGStatType::Health), troopHealth = troop->GetStat(RPGStatType::Health);
    const float troopDamage = troop->GetStat(RPGStatType::MeleeDamage);
    const RelicConfig& flag = Row(RelicType::JusticeFlag);

    ASSERT_TRUE(Use(RelicType::JusticeFlag));
    Game::Step();
    EXPECT_NEAR(hero->GetStat(RPGStatType::Health), heroHealth * (1 + flag.b), heroHealth * 0.01f);
    EXPECT_NEAR(troop->GetStat(RPGStatType::Health), troopHealth * (1 + flag.b), troopHealth * 0.01f);
    EXPECT_GT(troop->GetStat(RPGStatType::MeleeDamage), troopDamage) << "a troop's attack is its damage";
    // Being of the same kind as the first troop, it can be compared with that troop's health from
    // before the flag.
    const CharacterPtr late = BattleManager::SpawnAlly(21001, hero->Position() + engine::Vec2{-1, 0});
    Game::Step();
    EXPECT_FLOAT_EQ(late->GetStat(RPGStatType::Health), troopHealth) << "troops that come later get nothing";

    // Once the flag's seconds are over the values must be back exactly, with no rest of the bonus
    // left in them.
    Game::Wait(flag.c + 0.3f);
    EXPECT_FLOAT_EQ(hero->GetStat(RPGStatType::Health), heroHealth);
    EXPECT_FLOAT_EQ(troop->GetStat(RPGStatType::Health), troopHealth);
    EXPECT_FLOAT_EQ(troop->GetStat(RPGStatType::MeleeDamage), troopDamage);
}

// Picks the doubles out of the relics at work, passing over other kinds and any Relic4 without an
// ally. The pointers are shared, so a test can still ask a double whether it is dead after its
// relic has left the list.
std::vector<std::shared_ptr<TroopsDataContainer>> Clones() {
    std::vector<std::shared_ptr<TroopsDataContainer>> clones;
    for (const std::unique_ptr<RelicBase>& relic : RelicAdventureService::activeRelics())
        if (const auto* clone = dynamic_cast<const Relic4*>(relic.get()); clone && clone->Ally())
            clones.push_back(clone->Ally());
    return clones;
}

TEST_F(Relics, EachDoubleLastsItsOwnSecondsAndTakesItsRelicWithIt) {
    BeginNight();
    const RelicConfig& row = Row(RelicType::KingClone);
    ASSERT_TRUE(Use(RelicType::KingClone));
    Game::Wait(1);
    ASSERT_TRUE(Use(RelicType::KingClone));
    Game::Step(2);
    const auto clones = Clones();
    ASSERT_EQ(clones.size(), 2u) << "a relic lives on after its use, as long as its double";
    EXPECT_EQ(clones[0]->UnitId(), Relic4::CloneId);
    EXPECT_GE(clones[0]->MaxHealth(), BattleManager::MainHero()->GetStat(RPGStatType::Health) * row.a)
        << "its gear, the hero's, comes on top";
    EXPECT_EQ(RelicSources(), 6u) << "the four of the table, and the two at work";

    // The doubles were called about a second apart. After this wait the first is about b + 0.5
    // seconds old and the second about b - 0.5, so exactly one has passed its limit of b seconds.
    Game::Wait(row.b - 0.5f);
    EXPECT_EQ(Clones().size(), 1u) << "the first has had its seconds";
    EXPECT_TRUE(clones[0]->IsDie());
    EXPECT_FALSE(clones[1]->IsDie());
    EXPECT_EQ(RelicSources(), 5u);

    // The second double still had about half a second to go, so the end of its relic here comes
    // from its death and not from its time.
    Kill(clones[1]);
    Game::Step(2);
    EXPECT_TRUE(Clones().empty()) << "one that falls early ends its relic at once";
    EXPECT_EQ(RelicSources(), 4u);
}

// The double is modelled on the hero, so this covers a use at a moment when there is none. The use
// still answers true and costs a relic.
TEST_F(Relics, WithoutAHeroTheDoubleCallsNobody) {
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    BattleManager::SetMainHero(nullptr);
    const std::size_t allies = BattleManager::AllyList().size();
    ASSERT_TRUE(Use(RelicType::KingClone));
    Game::Step(2);
    // The hero is put back before the checks, so a failing one cannot leave the battle without its
    // hero for the teardown.
    BattleManager::SetMainHero(hero);
    EXPECT_EQ(Held(RelicType::KingClone), 1) << "the relic is spent all the same";
    EXPECT_EQ(BattleManager::AllyList().size(), allies);
    EXPECT_TRUE(Clones().empty());
    EXPECT_EQ(RelicSources(), 4u) << "and its use is over at once";
}

TEST_F(RelicsOverNights, ADoubleStillStandingAtTheNightsEndLeavesNoSourceNorListenerBehind) {
    BeginNight();
    ASSERT_TRUE(Use(RelicType::KingClone));
    Game::Step(2);
    ASSERT_EQ(Clones().size(), 1u);
    // The active list owns the relic, and this reference is read again after the night is won. It
    // holds because a finished relic is only marked as removed at first and leaves the list with
    // the next use, as the size of 1 further down shows.
    const RelicBase& used = *RelicAdventureService::activeRelics().back();
    WinNight();
    EXPECT_TRUE(used.IsRemoved());
    EXPECT_EQ(RelicSources(), 4u) << "only the table's own stay listed";

    BeginNight();
    ASSERT_TRUE(Use(RelicType::KingClone));
    Game::Step(2);
    ASSERT_EQ(RelicAdventureService::activeRelics().size(), 1u) << "the old one went with the new use";
    // Called here with a double still standing, so the services have to clear away a relic in the
    // middle of its work.
    RelicAdventureService::OnDestroy();
    EXPECT_EQ(RelicSources(), 0u) << "nor at the battle's end";
    EXPECT_TRUE(RelicAdventureService::activeRelics().empty());
}

TEST_F(Relics, EveryRelicOfTheTableIsListedHeldOrNot) {
    // SetUp gave two of relic 1, so this takes its count to 0. It must still head the list of
    // sources.
    AdventureService::SubRelicNumber(1, 2);
    const std::vector<ISource*>* sources = SourceService::GetSourceListWithType(SourceType::Relic);
    ASSERT_TRUE(sources);
    ASSERT_EQ(sources->size(), RelicAdventureService::GetAllRelicConfig().size());
    EXPECT_EQ(sources->front()->GetLocalizeName(), Localization::Get("relic", "name_1"));
    EXPECT_EQ(sources->front()->GetIconPath(), "Graphics/IconRelics/1");
    // A second Init has to replace the entries of the first. If it merely added its own, the count
    // would be 8.
    RelicAdventureService::Init();
    EXPECT_EQ(RelicSources(), 4u) << "a new battle lists them anew";
}

// Without a battle nobody stocks the relics, so the counts in these tests start from 0.
class RelicStock : public GameTest {
protected:
    void SetUp() override { Game::BootToHome(); }
};

TEST_F(RelicStock, ABuyPaysItsGemsAndAGrantLandsInTheRelics) {
    int announced = 0;
    engine::Lifetime listening;
    AppBus().Listen(AdventureService::BoughtRelic, &listening, [&] { ++announced; });
    const float price = Row(RelicType::FireSeal).gemPrice;
    // One gem over the price pays for one relic and leaves 1, which is too little for a second.
    // The refused buy must then change neither the balance nor the count.
    MoneyService::SetOne(MoneyType::Gem, price + 1);
    EXPECT_TRUE(AdventureService::BuyRelic(2));
    EXPECT_EQ(Held(RelicType::FireSeal), 1);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), 1);
    EXPECT_FALSE(AdventureService::BuyRelic(2)) << "too few gems";
    EXPECT_EQ(Held(RelicType::FireSeal), 1);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), 1);
    EXPECT_EQ(announced, 1);

    // A grant raises the same event as a buy, and once for the whole reward: three relics take the
    // count of events from 1 to 2.
    RewardsService::RecieveManyRewards({Reward{ResourceType::Relic, 4, 3}}, {.source = "test"});
    EXPECT_EQ(Held(RelicType::KingClone), 3);
    EXPECT_EQ(announced, 2);
    // The extra brackets are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ((Resource{ResourceType::Relic, 4, 1}.GetNameLocalize()), RelicAdventureService::GetNameLocalize(4));
}

/// The count of the drums as the adventure's record was last written.
int StoredDrums() {
    // Reads the stored text and not the service's own count, so the two can be compared. The
    // record must have been written before, since parse throws on text that is not JSON. Just the
    // drums' own entry, under their id 1, may be missing, and then counts as 0.
    const nlohmann::json record = nlohmann::json::parse(platform::Preferences::GetString("PlayerAdventureMode"));
    return record["inventoryAdventureRelics"].value("1", 0);
}

TEST_F(RelicStock, OnlyAUseMakesTheHeldCountsWorthWriting) {
    AdventureService::AddRelic(1, 2);
    // The grant has already stored 2. This lowers the held count to 1 in memory alone, so the held
    // and the stored counts now differ.
    AdventureService::SubRelicNumber(1, 1);
    AdventureService::SaveRelicNumber();
    EXPECT_EQ(StoredDrums(), 2) << "nothing was used, so nothing was written";

    // Stands in for a use in battle, which sets the same flag. Saving then writes the count of 1
    // and clears the flag, so a further save has nothing to do until the next use.
    RelicAdventureService::SetUseRelic(true);
    AdventureService::SaveRelicNumber();
    EXPECT_FALSE(RelicAdventureService::UseRelic());
    EXPECT_EQ(StoredDrums(), 1);
}

// The table: one row for each kind, whose id is its kind's number, with an icon, a look on the field, a price, and a
// name and description in every language whose values come without a sign or a "%", which the texts supply.
TEST(RelicTable, EachKindOnceWithItsIdItsPictureAndItsTexts) {
    const std::vector<RelicConfig>& rows = RelicAdventureService::GetAllRelicConfig();
    // The battle tests above count on four sources as well, so a new row means raising their
    // numbers too.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RelicConfig& row = rows[i];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.id, static_cast<int>(row.relicType));
        // Rows count from 0 and kinds from 1: row 0 is kind 1, and row 3 is kind 4. A gap or a
        // swap in the table fails here.
        EXPECT_EQ(row.relicType, static_cast<RelicType>(i + 1)) << "in the order of the kinds";
        EXPECT_TRUE(RelicFactory().Contains(row.relicType));
        EXPECT_GT(row.gemPrice, 0);
        EXPECT_TRUE(engine::Picture::Find(Resource{ResourceType::Relic, row.id, 1}.ResourceKey()));
        // The first pair names its type and the plain braces after it take theirs from it.
        for (const auto& [value, type] :
             {std::pair(row.a, row.aType), {row.b, row.bType}, {row.c, row.cType}, {row.d, row.dType}}) {
            EXPECT_GE(value, 0);
            EXPECT_THAT(type, testing::AnyOf("", "%"));
        }
        for (const std::string_view culture : {"en", "de", "es", "fr", "id", "ja", "ko", "ru", "th", "vi", "zhcn"}) {
            SCOPED_TRACE(culture);
            Localization::SetCulture(culture);
            const std::string text = Localization::Get("relic", "relic_des_" + std::to_string(row.id));
            EXPECT_THAT(RelicAdventureService::GetNameLocalize(row.id), testing::Not(testing::StartsWith("#")));
            EXPECT_THAT(text, testing::Not(testing::StartsWith("#")));
            // The place follows a, b, c and d as 0 to 3, the numbers that the text uses for them.
            // If c is a percentage, the text must hold "{2}%" or "{2} %".
            for (int place = 0; const std::string& type : {row.aType, row.bType, row.cType, row.dType}) {
                const std::string mark = "{" + std::to_string(place++) + "}";
                if (type == "%")
                    EXPECT_THAT(text, testing::ContainsRegex("\\{" + mark.substr(1, 1) + "\\} ?%"))
                        << "the text gives the percentage's sign";
            }
            // In the finished text a value follows the ">" that closes its colour tag, so a minus
            // sign right behind one would mean a negative value was shown.
            EXPECT_THAT(row.GetLocalize(RelicAdventureService::valueColour),
                        testing::Not(testing::ContainsRegex(">-[0-9]")));
        }
    }
    // The culture is shared by the whole program, so it is set back for the tests that run after
    // this one.
    Localization::SetCulture("en");
}

} // namespace
} // namespace test
