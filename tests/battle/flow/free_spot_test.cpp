#include "battle/flow/hud/free_spot.h"
#include "engine/base/random.h"

#include <optional>

#include <gtest/gtest.h>

namespace test {
namespace {

using duskhold::FreeSpot;
using engine::Rect;
using engine::Vec2;

Vec2 Inside(Vec2 point, const Rect& area) {
    return {std::max(area.x, std::min(point.x, area.Max().x)), std::max(area.y, std::min(point.y, area.Max().y))};
}

/// Every spot against a side of something, tried in turn: what the answer must be, found the long way.
Vec2 TriedInTurn(Vec2 wanted, Vec2 size, const Rect& frame, const std::vector<Rect>& taken) {
    const Rect room = Rect::Between(frame.Min() + size / 2, frame.Max() - size / 2);
    wanted = Inside(wanted, room);
    std::vector<float> xs{wanted.x};
    std::vector<float> ys{wanted.y};
    for (const Rect& other : taken) {
        xs.insert(xs.end(), {other.x - size.x / 2 - 1, other.Max().x + size.x / 2 + 1});
        ys.insert(ys.end(), {other.y - size.y / 2 - 1, other.Max().y + size.y / 2 + 1});
    }
    std::optional<Vec2> best;
    for (const float x : xs)
        for (const float y : ys) {
            const Vec2 spot = Inside({x, y}, room);
            if (best && DistanceSquared(spot, wanted) >= DistanceSquared(*best, wanted))
                continue;
            if (std::ranges::none_of(taken,
                                     [&](const Rect& other) { return other.Overlaps(Rect::Around(spot, size)); }))
                best = spot;
        }
    return best.value_or(wanted);
}

TEST(FreeSpot, TakesTheNearestSpotClearOfEverythingAndTheFirstOfThoseAsNear) {
    const Rect frame{0, 0, 400, 300};
    const Vec2 size{40, 20};
    struct Case {
        const char* name;
        Vec2 wanted;
        std::vector<Rect> taken;
        Vec2 spot;
    };
    const std::vector<Case> cases{
        {"clear where wanted", {100, 100}, {{300, 200, 10, 10}}, {100, 100}},
        {"kept inside the frame", {-50, 500}, {}, {20, 290}},
        // Above and below a box are as near, and nearer than its sides for a wide label: the top comes first.
        {"as near above and below", {200, 150}, {{190, 140, 20, 20}}, {200, 129}},
        {"nowhere clear", {200, 150}, {{-10, -10, 420, 320}}, {200, 150}},
        {"out from under a stack", {200, 150}, {{100, 100, 200, 30}, {100, 130, 200, 30}}, {200, 171}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Vec2 spot = FreeSpot(each.wanted, size, frame, each.taken);
        EXPECT_EQ(spot, each.spot);
        EXPECT_EQ(spot, TriedInTurn(each.wanted, size, frame, each.taken));
    }
}

// The markers and the price tags stand where this puts them, and a press on the screen finds them there, so a crowded
// screen must give the same spot, to the last bit, as trying every spot would.
TEST(FreeSpot, GivesWhatTryingEverySpotGivesOnCrowdedScreens) {
    engine::Generator chance(11);
    const Rect frame{0, 40, 1280, 680};
    for (int trial = 0; trial < 200; ++trial) {
        // Boxes on a coarse grid meet and line up, and so make spots that are exactly as near; the others do not.
        const bool onGrid = trial % 2 == 0;
        const auto coordinate = [&](float most) {
            return onGrid ? static_cast<float>(chance.Range(0, static_cast<int>(most / 20))) * 20
                          : chance.Range(-40.f, most);
        };
        std::vector<Rect> taken(static_cast<std::size_t>(chance.Range(1, 60)));
        for (Rect& box : taken)
            box = {coordinate(1280), coordinate(720), onGrid ? 40.f : chance.Range(4.f, 160.f),
                   onGrid ? 20.f : chance.Range(4.f, 90.f)};
        const Vec2 size = onGrid ? Vec2{40, 20} : Vec2{chance.Range(10.f, 120.f), chance.Range(10.f, 80.f)};
        const Vec2 wanted{coordinate(1280), coordinate(720)};
        ASSERT_EQ(FreeSpot(wanted, size, frame, taken), TriedInTurn(wanted, size, frame, taken)) << "trial " << trial;
    }
}

// The search looks near the wanted spot first and farther only when it finds nothing as near: a screen packed with
// boxes but for a few gaps puts the answer at any distance, near or across the screen.
TEST(FreeSpot, FindsTheNearestGapOnAPackedScreenHoweverFar) {
    // Boxed in by thin walls but for the corners, which are near enough across and along to be looked at first; the
    // spot just past the top wall lies straight out, farther across or along than the corners but nearer.
    const std::vector<Rect> boxedIn{
        {185, 185, 28, 28}, {214, 186, 2, 28}, {184, 186, 2, 28}, {186, 184, 28, 2}, {186, 214, 28, 2}};
    EXPECT_EQ(FreeSpot({200, 200}, {10, 10}, {0, 0, 400, 400}, boxedIn), Vec2(200, 179));
    EXPECT_EQ(TriedInTurn({200, 200}, {10, 10}, {0, 0, 400, 400}, boxedIn), Vec2(200, 179));

    engine::Generator chance(5);
    const Rect frame{0, 0, 160, 90};
    for (int trial = 0; trial < 40; ++trial) {
        const bool onGrid = trial % 2 == 0;
        const Vec2 cell{20, 10};
        // From no gap at all to a few.
        const int gaps = trial % 5;
        std::vector<Rect> taken;
        for (float y = frame.y - 5; y < frame.Max().y; y += cell.y)
            for (float x = frame.x - 5; x < frame.Max().x; x += cell.x)
                if (chance.Range(0, 90) >= gaps)
                    taken.push_back({onGrid ? x : x + chance.Range(-2.f, 2.f), y, cell.x, cell.y});
        const Vec2 size = onGrid ? Vec2{14, 7} : Vec2{chance.Range(6.f, 16.f), chance.Range(4.f, 9.f)};
        const Vec2 wanted{chance.Range(0.f, 160.f), chance.Range(0.f, 90.f)};
        ASSERT_EQ(FreeSpot(wanted, size, frame, taken), TriedInTurn(wanted, size, frame, taken)) << "trial " << trial;
    }
}

// A marker keeps its answer while its question stays the same: a change to any part of it must be answered afresh.
TEST(FreeSpot, AKeptAnswerGoesWithAnyChangeToTheQuestion) {
    struct Question {
        const char* change;
        Vec2 wanted;
        Vec2 size;
        Rect frame;
        std::vector<Rect> taken;
    };
    const Question first{"none", {200, 150}, {40, 20}, {0, 0, 400, 300}, {{190, 140, 20, 20}}};
    std::vector<Question> questions{first, first, first, first, first};
    questions[1].change = "where it is wanted", questions[1].wanted.x = 210;
    questions[2].change = "its size", questions[2].size.y = 30;
    questions[3].change = "the frame", questions[3].frame.height = 140;
    questions[4].change = "what is taken", questions[4].taken.push_back({150, 110, 100, 20});
    duskhold::KeptSpot kept;
    for (const Question& question : questions) {
        SCOPED_TRACE(question.change);
        kept.Find(first.wanted, first.size, first.frame, first.taken);
        const Vec2 fresh = FreeSpot(question.wanted, question.size, question.frame, question.taken);
        EXPECT_EQ(kept.Find(question.wanted, question.size, question.frame, question.taken), fresh);
        if (question.change != first.change)
            EXPECT_NE(fresh, FreeSpot(first.wanted, first.size, first.frame, first.taken));
    }
}

} // namespace
} // namespace test
