/*
 * Measures the card inventory's layout at several window shapes. Each run boots at one size, fills
 * the collection, equips one card and opens the screen, then compares rectangles in screen space:
 * the first row of the list must be whole, the second must peek in, and the slots must stay inside
 * their well above the list. Drawn supplies the extent of a card or slot together with its labels
 * and images.
 */
#include "engine/ui/scroll_view.h"
#include "meta/cards/card_service.h"
#include "meta/cards/views/card_face.h"
#include "meta/cards/views/card_screens.h"
#include "support/game_test.h"
#include "ui/windows/ui_loader.h"

#include <algorithm>

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

/// Everything that a widget and what lies in it show, on the screen.
Rect Drawn(Widget& widget) {
    // The widget's own rectangle is the start, and each active label or image can only stretch it:
    // a name that ends 12 below the card moves the bottom edge down by 12. Inactive parts are
    // skipped because they show nothing.
    Rect all = widget.ScreenRect();
    for (const Ref<Widget>& part : widget.Owner().GetAllInChildren<Widget>())
        if (part->Owner().IsActive() && (part->Owner().Get<Label>() || part->Owner().Get<Image>()))
            all = Rect::Between(Vec2{std::min(all.x, part->ScreenRect().x), std::min(all.y, part->ScreenRect().y)},
                                Vec2{std::max(all.Max().x, part->ScreenRect().Max().x),
                                     std::max(all.Max().y, part->ScreenRect().Max().y)});
    return all;
}

class CardScreen : public GameTest, public testing::WithParamInterface<platform::Window::Size> {};

TEST_P(CardScreen, TheOwnedCardsShowAWholeRowAndTheStartOfTheNextUnderTheSlots) {
    Game::BootToHome({.size = GetParam(), .language = "de"});
    // Owned cards carry their progress bars under their names, and one equipped fills its slot's foot.
    for (int id = 50001; id <= 50010; ++id)
        CardService::AddCard(id, 3);
    CardService::Equip(0, 50001);
    UILoader::ShowModal(ModalKey::CardInventory);
    Game::Until(ModalKey::CardInventory);
    Game::Wait(1);

    const Ref<Object> screen = Scene::Find(ModalKey::CardInventory);
    const std::vector<Ref<ScrollView>> lists = screen->GetAllInChildren<ScrollView>();
    ASSERT_EQ(lists.size(), 1u);
    const Rect shown = lists[0]->ScreenRect();
    std::vector<Ref<CardView>> cards = lists[0]->Owner().GetAllInChildren<CardView>();
    ASSERT_GT(cards.size(), 10u);
    // Sorting by top edge puts a card of the highest row in front, whatever order the children
    // come in.
    std::ranges::sort(cards, {}, [](const Ref<CardView>& card) { return card->ScreenRect().y; });
    const float firstTop = cards.front()->ScreenRect().y;
    // Despite its name, firstRow holds the cards after the first row: partition moves the cards
    // within 1 of the top to the front and returns the rest. Its begin() is therefore where the
    // first row ends, which the loop below relies on.
    const auto firstRow = std::ranges::partition(
        cards, [&](const Ref<CardView>& card) { return std::abs(card->ScreenRect().y - firstTop) < 1; });
    ASSERT_FALSE(firstRow.empty()) << "the list holds one row only";
    for (auto card = cards.begin(); card != firstRow.begin(); ++card) {
        const Rect whole = Drawn(**card);
        EXPECT_GE(whole.y, shown.y - 0.5f);
        EXPECT_LE(whole.Max().y, shown.Max().y + 0.5f) << "the first row is cut at " << shown.Max().y;
    }
    // Of the next row, the top of the cards with their stars.
    const float nextTop =
        std::ranges::min(firstRow, {}, [](const Ref<CardView>& card) { return card->ScreenRect().y; })->ScreenRect().y;
    // At least 30 of the next row must lie above the list's lower edge.
    EXPECT_LE(nextTop, shown.Max().y - 30) << "the next row does not show";
    // The slots above keep their own room, and no equipped card's name or bar hangs out of their well.
    const Rect well = screen->Find("slot_well")->Get<Widget>()->ScreenRect();
    EXPECT_LE(well.Max().y, shown.y);
    for (const Ref<CardEquipmentView>& slot : screen->GetAllInChildren<CardEquipmentView>()) {
        const Rect whole = Drawn(*slot);
        EXPECT_LE(whole.Max().y, well.Max().y + 0.5f) << slot->Owner().GetName();
    }
    // A picture is written only when CARD_SHOTS names a folder; the width in its name keeps the
    // shapes apart.
    if (const char* folder = std::getenv("CARD_SHOTS"))
        Player::Shot(std::string(folder) + "/cards_" + std::to_string(GetParam().width) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Shapes, CardScreen,
                         testing::Values(platform::Window::Size{1280, 720}, platform::Window::Size{1024, 768},
                                         platform::Window::Size{2560, 1080}),
                         [](const testing::TestParamInfo<platform::Window::Size>& info) {
                             // Names each run by its shape, such as 1280x720; the names must
                             // differ, or the suite cannot be registered.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace duskhold
