/*
 * Tests when the packs of the campaign's maps open, how they are ordered and noted, and whether
 * their cards can be read. The rule tests share a fixture that puts four packs into the shop and
 * writes the next stage straight into the player's map data, from which the service works out what
 * is open. The card test stands outside the fixture and draws the packs that the shop itself
 * holds, in eleven languages.
 */
#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "driver/game.h"
#include "driver/layout_check.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "meta/campaign/player_world_map.h"
#include "meta/shop/shop_fixture.h"
#include "meta/shop/shop_service.h"
#include "meta/shop/views/chapter_pack_views.h"
#include "support/game_test.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace test;
namespace Family = ShopFamilies;

class ChapterPacks : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        std::vector<PackTemplateConfig> chapters;
        // Deliberately out of order, so that a sorted result must come from the service and not
        // from the table.
        for (const int id : {1003, 1001, 1002, 2001})
            chapters.push_back(ShopPack(id, {{PurchaseType::IAP, 1}}, Reward::Money(MoneyType::Gem, 10)));
        ShopHolds({{Family::ChapterPack.collection, engine::ToJson(ShopOffers(std::move(chapters)))}});
    }
    static void NextStage(int stage) { DataPlayer::GetModule<PlayerWorldMap>().dataBase.nextStageMax = stage; }
    static std::vector<int> Order() {
        std::vector<int> ids;
        for (const PackTemplateConfig& pack : ShopService::ChapterPacks())
            ids.push_back(pack.id);
        return ids;
    }
};

TEST_F(ChapterPacks, AMapsPackOpensOnceTheNextStageLiesBeyondItAndSellsOnlyThen) {
    // Stage 102005 lies in world 1, map 2. Map 1 is behind it, so 1001 is open, while 1002 is the
    // map still being played.
    NextStage(102005);
    EXPECT_TRUE(ShopService::IsOpenPackChapter(1001));
    EXPECT_FALSE(ShopService::IsOpenPackChapter(1002));
    EXPECT_FALSE(ShopService::IsOpenPackChapter(2001));
    EXPECT_FALSE(ShopService::TakePack(Family::ChapterPack, 1002, PurchaseType::IAP)) << "a closed pack is not sold";
    EXPECT_TRUE(ShopService::TakePack(Family::ChapterPack, 1001, PurchaseType::IAP));

    // Stage 212005 lies in world 2, map 12, with no stage beyond it. By the usual rule 2012 would
    // stay closed for ever, so the last stage is an exception.
    NextStage(212005);
    EXPECT_TRUE(ShopService::IsOpenPackChapter(2012)) << "at the campaign's last stage, the last map's pack opens";
    EXPECT_TRUE(ShopService::IsOpenPackChapter(1002));
}

TEST_F(ChapterPacks, PacksForSaleComeFirstThenTheOthersEachByTheirIds) {
    // The next stage is in map 3, so 1001 and 1002 are for sale and 1003 and 2001 are closed. Once
    // 1001 is bought it joins the closed ones, again sorted by id, which gives 1002 and then 1001,
    // 1003, 2001.
    NextStage(103001);
    EXPECT_THAT(Order(), testing::ElementsAre(1001, 1002, 1003, 2001));
    EXPECT_TRUE(ShopService::TakePack(Family::ChapterPack, 1001, PurchaseType::IAP));
    EXPECT_THAT(Order(), testing::ElementsAre(1002, 1001, 1003, 2001)) << "a pack used up moves behind";
}

TEST_F(ChapterPacks, AMapsFirstPassIsNotedForItsWorld) {
    auto& module = DataPlayer::GetModule<PlayerChapterPack>();
    // The number 2030051 must be noted as world 2, map 3, and world 1 must stay without that map.
    AppBus().Emit(PlayerWorldMap::PassedMapWithStage, 2030051);
    EXPECT_TRUE(module.GetDict(2).ValueOr(3));
    EXPECT_FALSE(module.GetDict(1).ValueOr(3));
    AppBus().Emit(PlayerWorldMap::PassedMapWithStage, 301005);
    EXPECT_TRUE(module.GetDict(3).empty()) << "a third world is kept nowhere";
    // Looks into the saved text as well, so a trace of world 3 cannot hide behind an empty answer.
    EXPECT_EQ(module.GetDataJson().find("3010"), std::string::npos);
}

TEST(ChapterPackCards, NameEveryMapWholeAndAtItsSizeOnTheirCardsInEveryLanguage) {
    Game::BootToHome();
    auto& page = engine::Scene::Create("page").Add<engine::Canvas>(CanvasOrder::Screens + 1).AddChild("row").AsRow();
    // Faults are collected over all languages and packs and reported together, so one run shows
    // every card that needs work.
    std::vector<std::string> faults;
    for (const char* culture : {"en", "de", "es", "fr", "id", "ja", "ko", "ru", "th", "vi", "zh-CN"}) {
        Localization::SetCulture(culture);
        for (const PackTemplateConfig& pack : ShopService::ChapterPacks()) {
            page.RemoveChildren();
            page.AddChild<ChapterPackView>("card", pack.id);
            Game::Step();
            const std::string name = fmt::format("chapter_{}", pack.id);
            // A long name takes a second line before it shrinks to look smaller than its neighbours'.
            engine::Label& title = *engine::Scene::Find(name)->Find("face")->GetInChildren<engine::Label>();
            const float oneLine = title.DrawnSize() * title.Style().lineHeight;
            // A title fails when it is drawn below 80% of its size and still fills one line. With
            // size 40, drawn at 30 and a line height of 1.2, one line is 36 high: a title 36 high
            // fails, one 72 high has used its second line and passes.
            if (title.DrawnSize() < 0.8f * title.Style().size && title.ScreenRect().height < 1.5f * oneLine)
                faults.push_back(fmt::format("{} {} drawn at {} of {}", culture, title.GetText(), title.DrawnSize(),
                                             title.Style().size));
            for (const std::string& fault :
                 test::Layout::Faults({.parts = {name}, .within = {name}, .worldTexts = false}))
                faults.push_back(fmt::format("{} {}", culture, fault));
        }
    }
    Localization::SetCulture("en");
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace duskhold
