/*
 * Draws small scenes into an offscreen window and looks at the pixels that come back. Most tests
 * use the Drawing fixture: they put objects into the scene with At and Square, or hand Renderer an
 * interface pass that paints directly, and then capture a frame. Seen finds the pixel for a place
 * in the world, while interface points are in design pixels and are halved by hand.
 * Renderer::LastFrame tells of the latest frame made, so its counts are read straight after it.
 * The tests without the fixture cover clipping sums, loading, faults and the camera.
 */
#include "engine/draw/renderer.h"

#include "engine/anim/rig.h"
#include "engine/anim/rig_view.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/effect_view.h"
#include "engine/draw/gpu/atlas.h"
#include "engine/draw/gpu/device.h"
#include "engine/draw/sprites.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "platform/window.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::IsEmpty;

constexpr Color black{0, 0, 0}, white{1, 1, 1}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

MATCHER_P(Looks, color, "") {
    *result_listener << fmt::format("which is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    // The differences of the three channels are added up, so 0.06 is the room for all of them
    // together, about 15 steps of 255. Alpha is not compared.
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06f;
}

void Step(int frames) {
    while (frames-- > 0)
        Frame::Step();
}

/// On a black ground. The window is small for speed: a real pixel is two design pixels, and a unit is 20 real ones.
class Drawing : public testing::Test {
protected:
    // The camera is a member with an initialiser, so it already exists when this body runs.
    Drawing() {
        platform::Window::UseOffscreen({640, 360});
        camera.background = black;
    }
    ~Drawing() override {
        // The renderer is shut down while the window that it draws to is still open.
        Renderer::Shutdown();
        platform::Window::Close();
    }

    static Object& At(Vec2 position, Object& parent = Scene::Root()) {
        Object& object = parent.AddChild("thing");
        // The position is one in the world even under a parent: the tests give a child its
        // parent's place plus an offset.
        object.SetPosition(position);
        return object;
    }
    static Sprite& Square(Object& object, Color color, DrawLayer layer = DrawLayer::Standing) {
        auto& sprite = object.Add<Sprite>("Graphics/Theme/white", layer);
        sprite.size = {4, 4};
        sprite.color = color;
        return sprite;
    }
    // Each call captures a new frame, so it shows the scene as it stands at that moment.
    // WorldToScreen gives design pixels, hence the halving, and rounding down picks the pixel that
    // holds the point.
    Color Seen(Vec2 world) const {
        const Vec2 pixel = camera.WorldToScreen(world) / 2;
        return Renderer::Capture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }
    static bool IsBlank(const Screenshot& shot) {
        // Four bytes make a pixel; the fourth, alpha, is passed over, so an opaque black pixel
        // still counts as blank.
        for (std::size_t i = 0; i < shot.pixels.size(); i += 4)
            if (shot.pixels[i] || shot.pixels[i + 1] || shot.pixels[i + 2])
                return false;
        return true;
    }

    Camera& camera = Scene::Create("camera").Add<Camera>();
};

TEST(Painter, SeesAnAreaOnlyWhereItsBoundsOverlapTheClip) {
    const Painter screen(Affine::From({}, 0, {1, 1}), {0, 0, 100, 100});
    // Doubled, an area that starts at 40 lands at 80, inside the clip, and one that starts at 50
    // lands at 100, on its edge. Touching the edge is not overlapping.
    const Painter doubled = screen.Within(Affine::From({}, 0, {2, 2}));
    // Turned a quarter about the middle: an area's length runs down the screen and its height to the left.
    const Painter turned = screen.Within(Affine::From({50, 50}, 90));
    const struct {
        const Painter& painter;
        Rect area;
        bool seen;
    } cases[] = {
        {screen, {99, 0, 10, 10}, true},
        {screen, {100, 0, 10, 10}, false},
        {screen, {-10, 0, 10, 10}, false},
        {screen, {0, 95, 10, 10}, true},
        {screen, {0, 100, 10, 10}, false},
        {screen, {0, -10, 10, 10}, false},
        {screen, {-50, -50, 200, 200}, true},
        {doubled, {40, 0, 10, 10}, true},
        {doubled, {50, 0, 10, 10}, false},
        {turned, {0, 0, 60, 4}, true},
        {turned, {55, 0, 10, 4}, false},
        {turned, {0, 60, 10, 4}, false},
        // Its height runs to the left, from x 2 to x -2, so it reaches into the clip.
        {turned, {0, 48, 10, 4}, true},
    };
    for (const auto& [painter, area, seen] : cases)
        EXPECT_EQ(painter.Shows(area), seen) << area.x << ", " << area.y << ", " << area.width << ", " << area.height;
    // What is faded to nothing shows nowhere, and a clip that misses the one it is cut from leaves
    // no area at all.
    EXPECT_FALSE(screen.Faded(0).Shows({0, 0, 10, 10}));
    EXPECT_FALSE(screen.Clipped({200, 200, 10, 10}).Shows({0, 0, 1000, 1000}));
}

TEST_F(Drawing, APictureIsDrawnOnlyWhereItsCornersReachIntoTheClip) {
    const Picture plain("Graphics/Theme/white");
    // The picture at its own size, stretched by the frame that it is drawn in to fill `area`.
    const auto drawnOver = [&](const Painter& painter, const Rect& area) {
        const Vec2 size = plain.Size();
        // Drawing the picture at its own pivot puts its corner at the origin of the frame, so the
        // frame alone decides where it lands: scaled to the area's size and moved to its least
        // corner.
        painter.Within({{area.width / size.x, 0}, {0, area.height / size.y}, area.Min()}).Draw(plain, plain.Pivot());
    };
    // Makes a whole frame with one picture in it and returns all of its quads, whatever they
    // belong to.
    const auto quads = [&](int frame, const Rect& area) {
        Renderer::SetInterfacePass([&](const Painter& screen) {
            // Real pixels are two design pixels, so the clip of 100 by 100 is a whole number of them.
            const Painter clipped = screen.Clipped({0, 0, 100, 100});
            const Painter frames[] = {clipped, clipped.Within(Affine::From({}, 0, {2, 2})),
                                      clipped.Within(Affine::From({50, 50}, 90))};
            drawnOver(frames[frame], area);
        });
        Renderer::Rehearse();
        return Renderer::LastFrame().quads;
    };
    // The picture lies outside the clip here, so this is what the frame holds without it.
    // Subtracting it leaves 0 or 1 for the picture itself.
    const int none = quads(0, {-100, 0, 10, 10});
    // The names are indices into `frames` and must keep its order.
    enum { plainly, doubled, turned };
    const struct {
        int frame;
        Rect area;
        bool seen;
    } cases[] = {
        {plainly, {98, 0, 10, 10}, true}, {plainly, {100, 0, 10, 10}, false}, {plainly, {-10, 0, 10, 10}, false},
        {plainly, {0, 94, 10, 10}, true}, {plainly, {0, 100, 10, 10}, false}, {plainly, {-50, -50, 200, 200}, true},
        {doubled, {40, 0, 10, 10}, true}, {doubled, {50, 0, 10, 10}, false},  {turned, {0, 0, 60, 4}, true},
        {turned, {55, 0, 10, 4}, false},  {turned, {0, 60, 10, 4}, false},    {turned, {0, 48, 10, 4}, true},
    };
    for (const auto& [frame, area, seen] : cases)
        EXPECT_EQ(quads(frame, area) - none, seen ? 1 : 0)
            << frame << ": " << area.x << ", " << area.y << ", " << area.width << ", " << area.height;
}

TEST_F(Drawing, ASliceSharesItsCornersAmongItsPartsWhereverItLiesInTheBatch) {
    Renderer::SetInterfacePass([&](const Painter& painter) {
        // Comes first so that the corners of the slices after it do not start at 0 in the batch;
        // indices that forgot where the slice begins would join it to this square.
        painter.Fill({0, 0, 10, 10}, {red});
        painter.FillRounded({100, 100, 400, 200}, 40, {green});
        // As round as it is high, with no middle row: the shape of a health bar.
        painter.FillRounded({600, 100, 400, 80}, 40, {blue});
        // Turned a quarter about (300, 500), the shape of 200 by 100 stands upright, over x 250 to
        // 350 and y 400 to 600.
        painter.Within(Affine::From({300, 500}, 90)).FillRounded({-100, -50, 200, 100}, 20, {white});
    });
    const Screenshot shot = Renderer::Capture();
    // One draw call shows that all four shapes went into the same batch.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    // The points near the corners test the rounding. For (104, 104) the arc's centre is (140,
    // 140), about 51 away and more than the radius of 40, so the ground shows through.
    const std::pair<Vec2, Color> expected[] = {
        {{300, 200}, green}, {{300, 104}, green}, {{104, 200}, green}, {{496, 200}, green}, {{300, 296}, green},
        {{104, 104}, black}, {{496, 104}, black}, {{104, 296}, black}, {{496, 296}, black}, {{800, 140}, blue},
        {{604, 140}, blue},  {{996, 140}, blue},  {{800, 104}, blue},  {{800, 176}, blue},  {{604, 104}, black},
        {{996, 176}, black}, {{300, 500}, white}, {{300, 404}, white}, {{254, 500}, white}, {{346, 500}, white},
        {{254, 404}, black}, {{346, 596}, black}, {{360, 500}, black},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(shot.At(point.x / 2, point.y / 2), Looks(color)) << point.x << ", " << point.y;
}

TEST_F(Drawing, ThePainterBlendsClipsAndFills) {
    const Picture plain("Graphics/Theme/white");
    Renderer::SetInterfacePass([&](const Painter& painter) {
        const auto cell = [](float column) { return Rect{100 * column, 0, 100, 100}; };
        painter.Fill({0, 0, 500, 100}, {red});
        // The cells are painted over the red strip. Half-faded blue leaves half of each colour,
        // and additive green turns red to yellow. Full grey turns green into its brightness, 0.59,
        // and full flash turns blue white.
        painter.Faded(0.5f).Fill(cell(0), {blue});
        painter.Fill(cell(1), {.color = green, .additive = true});
        painter.Fill(cell(2), {.color = green, .grey = 1});
        painter.Fill(cell(3), {.color = blue, .flash = 1});
        // Clips narrow one another: 400 to 600 and 500 to 700 leave 500 to 600. The green fills
        // only that, though it is asked to cover the screen.
        painter.Clipped({400, 0, 200, 100}).Clipped({500, 0, 200, 100}).Fill({0, 0, 1280, 720}, {green});
        // The sector starts at the top and runs clockwise for 0.3 of a turn, or 108 degrees. About
        // the centre (100, 300), the point (190, 310) lies at 96 degrees and is painted, while
        // (150, 350) lies at 135 and is not.
        painter.StretchSector(plain, {0, 200, 200, 200}, 0, 0.3f);
        // The left half of the picture is asked for, and it fills only the left half of the area,
        // up to x 500.
        painter.StretchPart(plain, {400, 200, 200, 200}, {0, 0, 0.5f, 1});
    });
    const Screenshot shot = Renderer::Capture();
    const std::pair<Vec2, Color> expected[] = {
        {{50, 50}, {0.5f, 0, 0.5f}}, {{150, 50}, {1, 1, 0}}, {{250, 50}, {0.59f, 0.59f, 0.59f}},
        {{350, 50}, white},          {{450, 50}, red},       {{550, 50}, green},
        {{650, 50}, black},          {{550, 150}, black},    {{190, 210}, white},
        {{190, 310}, white},         {{150, 350}, black},    {{50, 250}, black},
        {{490, 300}, white},         {{510, 300}, black},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(shot.At(point.x / 2, point.y / 2), Looks(color)) << point.x << ", " << point.y;
}

TEST_F(Drawing, AnEllipseIsFilledOrStrokedWithinItsRadii) {
    Renderer::SetInterfacePass([&](const Painter& painter) {
        painter.FillEllipse({200, 360}, {160, 100}, {red});
        // The line runs inwards from the radii: of 160 across, with a width of 20, the band from
        // 140 to 160 is painted. So 150 from the centre is green, while 120 and 170 are black.
        painter.StrokeEllipse({700, 360}, {160, 100}, 20, {green});
        // Half-faded white shows whether any part is painted twice: a second coat would give 0.75
        // in place of 0.5.
        painter.Faded(0.5f).StrokeEllipse({1100, 360}, {100, 100}, 20, {white});
    });
    const Screenshot shot = Renderer::Capture();
    const std::pair<Vec2, Color> expected[] = {
        {{200, 360}, red},    {{350, 360}, red},    {{200, 270}, red},
        {{370, 360}, black},  {{200, 250}, black},  {{700, 360}, black},
        {{850, 360}, green},  {{700, 270}, green},  {{700, 250}, black},
        {{870, 360}, black},  {{820, 360}, black},  {{1190, 360}, {0.5f, 0.5f, 0.5f}},
        {{1100, 360}, black}, {{1029, 289}, black}, {{1036, 296}, {0.5f, 0.5f, 0.5f}},
    };
    for (const auto& [point, color] : expected)
        EXPECT_THAT(shot.At(point.x / 2, point.y / 2), Looks(color)) << point.x << ", " << point.y;
}

TEST_F(Drawing, ARingsBandsShareTheirCornersAllRoundWhereverTheyLieInTheBatch) {
    // A square and a disc come first, so that neither ring's corners start the batch.
    Renderer::SetInterfacePass([&](const Painter& painter) {
        painter.Fill({0, 0, 10, 10}, {red});
        painter.FillEllipse({1100, 560}, {120, 120}, {blue});
        painter.StrokeEllipse({500, 360}, {300, 300}, 40, {green});
    });
    const Screenshot shot = Renderer::Capture();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    // Turns an angle and a radius in design pixels into the real pixel there. The ring covers the
    // radii from 260 to 300, so 280 lies in its middle, and 240 and 320 lie on either side of it.
    const auto seen = [&](Vec2 centre, float degrees, float radius) {
        const Vec2 point = centre + Vec2::FromAngle(degrees) * radius;
        return shot.At(FloorToInt(point.x / 2), FloorToInt(point.y / 2));
    };
    // A side spans more than a degree, so each, and the last that closes the ring, is seen.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const float middle = degrees + 0.5f;
        EXPECT_THAT(seen({500, 360}, middle, 280), Looks(green)) << degrees;
        EXPECT_THAT(seen({500, 360}, middle, 240), Looks(black)) << degrees;
        EXPECT_THAT(seen({500, 360}, middle, 320), Looks(black)) << degrees;
        EXPECT_THAT(seen({1100, 560}, middle, 100), Looks(blue)) << degrees;
    }
    EXPECT_THAT(shot.At(550, 280), Looks(blue));
}

TEST_F(Drawing, AnEllipseInOneBandLooksAsInBandsOfItsOwn) {
    Renderer::SetInterfacePass([&](const Painter& painter) {
        painter.FillEllipse({160, 180}, {140, 140}, {red});
        painter.FillEllipse({500, 180}, {180, 80}, {.color = blue, .grey = 0.5f});
        painter.StrokeEllipse({900, 180}, {220, 110}, 12, {green.WithAlpha(0.6f)});
        painter.StrokeEllipse({160, 540}, {130, 130}, 0.5f, {white});
        painter.Within(Affine::From({560, 540}, 30, {1.5f, 0.8f}))
            .StrokeEllipse({}, {120, 70}, 9, {.color = {1, 0.5f, 0}, .flash = 0.3f});
        painter.Faded(0.7f).StrokeEllipse({1000, 540}, {200, 100}, 30, {.color = white, .additive = true});
        // Its line is wider than its height, so it is drawn in bands either way.
        painter.StrokeEllipse({1000, 540}, {100, 20}, 30, {blue});
    });
    const auto shoot = [](bool banded) {
        // The switch belongs to the class and outlives the frame, so it is put back at once and
        // other drawing is not affected by it.
        Painter::DrawRingsInBands(banded);
        // Within braces the values are worked out from left to right, so Capture makes the frame
        // before LastFrame is read. With a call in round brackets that order would not be certain.
        std::pair<Screenshot, int> shot{Renderer::Capture(), Renderer::LastFrame().quads};
        Painter::DrawRingsInBands(false);
        return shot;
    };
    const auto [bands, bandQuads] = shoot(true);
    const auto [band, bandQuad] = shoot(false);
    // Drawn in one band, the picture must take fewer than half the quads; otherwise the two ways
    // would not differ enough for the comparison to mean much.
    EXPECT_LT(bandQuad * 2, bandQuads);
    int worst = 0, differing = 0, drawn = 0;
    // The loop runs over bytes, not pixels, so each channel counts by itself.
    for (std::size_t i = 0; i < bands.pixels.size(); ++i) {
        const int difference = std::abs(bands.pixels[i] - band.pixels[i]);
        worst = std::max(worst, difference);
        differing += difference > 2;
        drawn += bands.pixels[i] > 0;
    }
    // The drawing must fill a fair part of the frame, or the share allowed below would say little.
    // Fewer than one drawn byte in 200 may differ by more than 2, and none by more than 12.
    EXPECT_GT(drawn, 50000);
    EXPECT_LE(worst, 12);
    EXPECT_LT(differing, drawn / 200) << drawn;
}

TEST_F(Drawing, ARingThatWouldOverfillABatchStartsAnotherAndIsDrawnWhole) {
    // Tiny squares leave room for forty more corners in the batch, and the ring has more.
    const int squares = Device::CornersInBatch / 4 - 10;
    Renderer::SetInterfacePass([&](const Painter& painter) {
        for (int i = 0; i < squares; ++i)
            painter.Fill({0, 700, 0.1f, 0.1f}, {white});
        painter.StrokeEllipse({640, 360}, {300, 300}, 40, {green});
    });
    const Screenshot shot = Renderer::Capture();
    // The ring's corners are joined to one another and so must share a batch: the squares go out
    // in the first, and the whole ring in the second.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const Vec2 onRing = Vec2{640, 360} + Vec2::FromAngle(static_cast<float>(degrees)) * 280;
        EXPECT_THAT(shot.At(FloorToInt(onRing.x / 2), FloorToInt(onRing.y / 2)), Looks(green)) << degrees;
    }
    EXPECT_THAT(shot.At(320, 180), Looks(black));
}

TEST_F(Drawing, ARehearsedFrameIsMadeButNeitherDrawnNorLeftForTheNext) {
    bool backdrop = true;
    // The pass holds `backdrop` by reference, so clearing it below changes what the same pass
    // paints in the next frame.
    Renderer::SetInterfacePass([&](const Painter& painter) {
        if (backdrop)
            painter.Draw(Picture("Graphics/Backdrops/sea"), {640, 360});
    });
    Renderer::Rehearse();
    EXPECT_GT(Renderer::LastFrame().quads, 0);
    // The backdrop, first drawn in the rehearsal, has its texture.
    EXPECT_EQ(Atlas::TextureCount(), 1);
    backdrop = false;
    // Had the quads of the rehearsal been kept, the sea would show here.
    EXPECT_TRUE(IsBlank(Renderer::Capture()));
}

TEST_F(Drawing, ThingsSortByLayerThenByTheFeetOfTheirGroup) {
    // Without a group each square sorts by its own feet. Green at y 1 is nearer than red at y 2
    // and covers it, while blue has lower feet than both but lies in the layer beneath.
    Object& tower = At({0, 0});
    Square(At({0, 2}, tower), red);
    Square(At({0, 1}), green);
    Square(At({0, -0.2f}), blue, DrawLayer::Decals);
    EXPECT_THAT(Seen({0, 1.5f}), Looks(green));

    // The group sorts by the tower's feet at y 0, which brings red in front of green.
    tower.Add<SortingGroup>();
    EXPECT_THAT(Seen({0, 1.5f}), Looks(red));
    // Inside a group the order decides: white at -1 stays behind red, although its own feet are
    // lower.
    Square(At({0, 1}, tower), white).order = -1;
    EXPECT_THAT(Seen({0, 1.5f}), Looks(red));

    Sprite& label = Square(At({0, 3}), blue, DrawLayer::Overlay);
    EXPECT_THAT(Seen({0, 1.5f}), Looks(blue));
    label.Owner().SetActive(false);
    EXPECT_THAT(Seen({0, 1.5f}), Looks(red));
}

TEST_F(Drawing, NearerFeetPaintOverAndOrderComesFirstAmongEffects) {
    // The ends of int catch a comparison made by subtraction, as most - least does not fit in an
    // int.
    constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    // The next float after 1, so the feet differ by the least that they can at that height.
    const float aboveOne = std::nextafter(1.f, 2.f);
    const struct {
        DrawLayer layer;
        /// The feet and the order of the red square, made first, and of the green one.
        float redY;
        int redOrder;
        float greenY;
        int greenOrder;
        Color seen;
    } cases[] = {
        {DrawLayer::Standing, -2, 0, -3, 0, green}, // below the axis, the lower is nearer
        {DrawLayer::Standing, -3, 0, -2, 0, red},
        {DrawLayer::Standing, aboveOne, 0, 1, 0, green}, // feet that differ in their last bit
        {DrawLayer::Standing, 1, 0, aboveOne, 0, red},
        {DrawLayer::Standing, 1, 0, 1, 0, green},  // feet alike, and no group: the later
        {DrawLayer::Effects, -1, -5, 1, 3, green}, // the order before the feet
        {DrawLayer::Effects, -1, least, 1, most, green},
        {DrawLayer::Effects, -1, 1, 1, 1, red},   // orders alike: the feet
        {DrawLayer::Decals, -3, 0, -2, 0, green}, // flat things: the later, whatever the feet
        {DrawLayer::Decals, -2, 0, -3, 0, green},
        {DrawLayer::Decals, -2, 1, -3, 0, red}, // but the order first
    };
    for (const auto& [layer, redY, redOrder, greenY, greenOrder, seen] : cases) {
        Sprite& first = Square(At({0, redY}), red, layer);
        first.order = redOrder;
        Sprite& second = Square(At({0, greenY}), green, layer);
        second.order = greenOrder;
        // The squares are 4 tall and their feet at most 2 apart, so the point halfway lies in both
        // and shows the one on top.
        EXPECT_THAT(Seen({0, (redY + greenY) / 2}), Looks(seen))
            << redY << " " << redOrder << ", " << greenY << " " << greenOrder;
        // Left in place, these squares would cover the next pair, so both are destroyed and a
        // frame is run before it.
        first.Owner().Destroy();
        second.Owner().Destroy();
        Step(1);
    }
}

TEST_F(Drawing, WhatStandsInFrontOfAGroupKeptInSightFadesOnlyWhereItCoversIt) {
    // A red building 4 wide and 4 tall, centred on its feet, and green characters that fade to half.
    Object& building = At({0, 0});
    Square(building, red);
    // Only a group kept in sight makes others fade, and this one is switched off and on again
    // further down.
    building.Add<SortingGroup>().keptInSight = true;
    // The body is a square of 1 by 1 with its middle half a unit above the feet. The blue bar
    // above it is in the overlay layer, which the fade must leave alone.
    const auto character = [&](Vec2 feet) -> Object& {
        Object& root = At(feet);
        root.Add<SortingGroup>().coverOpacity = 0.5f;
        Square(At(feet + Vec2{0, 0.5f}, root), green).size = {1, 1};
        Square(At(feet + Vec2{0, 1.5f}, root), blue, DrawLayer::Overlay).size = {1, 0.4f};
        return root;
    };
    // Red and green in equal parts, as a character at an opacity of 0.5 looks before the building.
    const Color half{0.5f, 0.5f, 0};
    const struct {
        Vec2 feet;
        /// Where the character is looked at, from its feet.
        Vec2 probe;
        // In the second case the body spans x from -2.75 to -1.75 and the building begins at -2,
        // so they overlap by 0.25. Half the fade gives an opacity of 0.75, and thus a quarter of
        // red and three quarters of green.
        Color seen;
    } cases[] = {
        {{0, -1}, {0, 0.5f}, half},                       // in front, well inside the picture
        {{-2.25f, -1}, {0.35f, 0.5f}, {0.25f, 0.75f, 0}}, // only a quarter unit deep: half way to the fade
        {{8, -1}, {0, 0.5f}, green},                      // in front, elsewhere
        {{0, 1}, {0, 0.5f}, red},                         // behind, where the building hides it
        {{0, 2}, {0, 0.5f}, green},                       // behind and above it: seen whole
    };
    for (const auto& [feet, probe, seen] : cases) {
        Object& root = character(feet);
        EXPECT_THAT(Seen(feet + probe), Looks(seen)) << feet.x << ", " << feet.y;
        EXPECT_THAT(Seen(feet + Vec2{0, 1.5f}), Looks(blue)) << "the bar stays whole";
        // Put out of sight, so that the next character is looked at alone.
        root.SetActive(false);
    }

    // A plain building lets it cover, and a character marked for it is never faded by its own group.
    Object& root = character({0, -1});
    building.Get<SortingGroup>()->keptInSight = false;
    EXPECT_THAT(Seen({0, -0.5f}), Looks(green));
    building.Get<SortingGroup>()->keptInSight = true;
    root.Get<SortingGroup>()->keptInSight = true;
    EXPECT_THAT(Seen({0, -0.5f}), Looks(green)) << "a building in front of a building stays whole";
    root.SetActive(false);

    // With buildings far apart, each fades only what covers it, wherever across its width that is.
    for (const float x : {-12.f, 12.f}) {
        Object& other = At({x, 0});
        Square(other, red);
        other.Add<SortingGroup>().keptInSight = true;
    }
    // The buildings span -14 to -10, -2 to 2 and 10 to 14. Bodies at -7 and 6 stand in the gaps
    // and stay green; those at -13.5 and 13.5 still lie within the outer buildings, by their far
    // edges.
    const struct {
        float x;
        Color seen;
    } across[] = {{-13.5f, half}, {-12, half}, {-7, green}, {0, half}, {6, green}, {11, half}, {13.5f, half}};
    for (const auto& [x, seen] : across) {
        Object& root = character({x, -1});
        EXPECT_THAT(Seen({x, -0.5f}), Looks(seen)) << x;
        root.SetActive(false);
    }
}

TEST_F(Drawing, NightSparesLightsEmissiveSpritesAndOverlays) {
    camera.night = 1;
    // The four squares are 4 wide and stand apart, so each shows one case alone.
    Square(At({-10, 5}), white);
    Square(At({-5, 5}), white).emissive = true;
    Square(At({0, 5}), white, DrawLayer::Overlay);
    Square(At({8, 5}), white).Owner().Add<Light>(3);
    // White takes on the night's colour unchanged, so the pixel can be compared with it directly.
    EXPECT_THAT(Seen({-10, 5}), Looks(camera.nightColor));
    EXPECT_THAT(Seen({-5, 5}), Looks(white));
    EXPECT_THAT(Seen({0, 5}), Looks(white));
    EXPECT_GT(Seen({8, 5}).r, 0.95f);

    camera.night = 0;
    EXPECT_THAT(Seen({8, 5}), Looks(white));
}

TEST_F(Drawing, ADioramaIsSeenOnlyWhereItIsPainted) {
    Object& stand = At({3, 3});
    // Everything under the stand belongs to the diorama and is kept out of the world's own
    // drawing, as the blank frame below shows.
    const Diorama& diorama = stand.Add<Diorama>();
    Square(At({5, 3}, stand), red);
    // The scale must not shrink what is painted. The square lies 0 to 4 units right of the stand.
    // At 20 real pixels a unit it spans x 100 to 180 in the shot, and 170 is in it; at a quarter
    // of the size it would end at 120.
    stand.SetLocalScale(0.25f);
    EXPECT_TRUE(IsBlank(Renderer::Capture()));

    Renderer::SetInterfacePass(
        [&](const Painter& painter) { diorama.Paint(painter.Within(Affine::From({200, 200}))); });
    const Screenshot shot = Renderer::Capture();
    EXPECT_THAT(shot.At(170, 100), Looks(red));
    EXPECT_THAT(shot.At(90, 100), Looks(black));
}

TEST_F(Drawing, ARigStrikesAtItsClipsEventAndCarriesItsRider) {
    Object& hero = At({});
    // Takes a picture of a new figure, `frames` after it begins an attack whose event comes at
    // `strike`. The figure is then hidden, so that the next picture holds only its own.
    const auto poseAt = [&](float strike, int frames, bool ridden) {
        Object& figure = At({}, hero);
        auto& animator = figure.Add<Animator>(
            std::vector<Clip>{{.state = "Attack", .motion = "attack", .events = {{"DoAttack", strike}}}},
            TimeBase::Game);
        auto& view = figure.Add<RigView>("Graphics/Rigs/mount_3000", animator);
        view.Attach("saddle", ridden ? "Graphics/Rigs/hero_4000" : "");
        Time::SetScale(15); // An eighth of a second a frame, which a float holds exactly.
        Step(frames);
        const Screenshot shot = Renderer::Capture();
        figure.SetActive(false);
        return shot.pixels;
    };
    // Four frames are half a second, so this is the very moment of the strike.
    const auto strike = poseAt(0.5f, 4, true);
    // With the event at a quarter of a second, two frames reach the strike as well, and the pose
    // must be the same: the motion is fitted to the time of the event. Two frames towards a strike
    // at half a second give another pose.
    EXPECT_TRUE(poseAt(0.25f, 2, true) == strike);
    EXPECT_FALSE(poseAt(0.5f, 2, true) == strike);
    EXPECT_FALSE(poseAt(0.5f, 4, false) == strike);
}

TEST_F(Drawing, ARigBlendsIntoANewStateAndShowsVariantsAndLayers) {
    Object& mammoth = At({});
    auto& animator = mammoth.Add<Animator>(
        std::vector<Clip>{{.state = "Idle", .motion = "idle", .variantParameter = "hurry", .variantMotion = "move"},
                          {.state = "Move", .motion = "move"},
                          {.state = "Volley", .motion = "volley", .followsSpeed = false, .layer = 1}},
        TimeBase::Game);
    mammoth.Add<RigView>("Graphics/Rigs/unit_12005", animator);
    const auto seen = [] { return Renderer::Capture().pixels; };
    // At a speed of 0 the clips that follow it stand still, so the pictures differ by pose and not
    // by the moment at which they are taken.
    animator.SetFloat("speed", 0);
    const auto idle = seen();
    // The parameter alone swaps the idle motion for its variant, without a change of state.
    animator.SetFloat("hurry", 1);
    const auto moving = seen();
    ASSERT_FALSE(moving == idle);
    animator.SetFloat("hurry", 0);

    animator.Play("Move");
    // The blend begins at the old pose: with no time passed, nothing has changed yet. After 6
    // frames it lies between the two poses, and after 18 it has arrived.
    EXPECT_TRUE(seen() == idle);
    Step(6);
    EXPECT_FALSE(seen() == idle || seen() == moving);
    Step(12);
    EXPECT_TRUE(seen() == moving);

    // The volley does not follow the speed, so it runs on over the standing pose once its layer
    // has weight. Without weight the layer leaves no trace.
    animator.SetLayerWeight(1, 1);
    Step(45);
    EXPECT_FALSE(seen() == moving);
    animator.SetLayerWeight(1, 0);
    EXPECT_TRUE(seen() == moving);
}

TEST_F(Drawing, ARigsStillBonesLandWhereItsMotionsWouldPutThem) {
    // Every rig: looping its idle, or a little way into a walk that it may lack; and a rider on his mount.
    const std::vector<std::string> rigs = Assets::List("Graphics/Rigs");
    std::vector<Animator*> walkers;
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        // Ten to a row, 3.2 units apart, with rows 1.6 apart, so that many rigs fit into one
        // picture.
        Object& unit = At({-14.5f + 3.2f * static_cast<float>(i % 10), -7.5f + 1.6f * static_cast<float>(i / 10)});
        Animator* walker = nullptr;
        // Every second rig gets an animator; the others are given none.
        if (i % 2)
            walkers.push_back(walker = &unit.Add<Animator>(std::vector<Clip>{{.state = "Idle", .motion = "idle"},
                                                                             {.state = "Move", .motion = "move"}},
                                                           TimeBase::Game));
        unit.Add<RigView>(rigs[i], walker);
    }
    At({14, 8}).Add<RigView>("Graphics/Rigs/mount_3000").Attach("saddle", "Graphics/Rigs/hero_4000");
    Step(5);
    for (Animator* walker : walkers)
        walker->Play("Move");
    // Only two frames, so that the walk is still blending in when the pictures are taken.
    Step(2);
    // No frame is stepped between the two pictures, so the way the still bones are placed is all
    // that can differ. The switch is shared by every view and is put back to false.
    const auto shoot = [](bool place) {
        RigView::PlaceStillBones(place);
        Screenshot shot = Renderer::Capture();
        RigView::PlaceStillBones(false);
        return shot;
    };
    const Screenshot kept = shoot(false);
    EXPECT_FALSE(IsBlank(kept));
    EXPECT_TRUE(kept.pixels == shoot(true).pixels);
}

TEST_F(Drawing, ACrowdedNightTakesAFewDrawCalls) {
    camera.night = 1;
    const std::vector<std::string> rigs = Assets::List("Graphics/Rigs");
    for (int i = 0; i < 300; ++i) {
        // Thirty columns, and each unit 0.05 higher than the one before, so no two have their feet
        // level and the sort has to mix their parts thoroughly.
        Object& unit = At({-15.f + i % 30, -8 + 0.05f * i});
        unit.Add<SortingGroup>();
        unit.Add<RigView>(rigs[i % rigs.size()]);
        unit.Add<Bar>(Vec2{1, 0.1f}, red);
        unit.Add<WorldText>(std::to_string(i));
        unit.Add<EffectView>(i % 2 ? "Burning" : "magic_blue", TimeBase::Game);
    }
    Renderer::Present();
    // More than ten quads a unit on average, so the low number of calls means that unlike things
    // share batches.
    EXPECT_GT(Renderer::LastFrame().quads, 3000);
    EXPECT_LT(Renderer::LastFrame().drawCalls, 10);
}

TEST_F(Drawing, ALargePictureIsFreedWhenUnusedAndComesBack) {
    auto& backdrop = At({}).Add<Sprite>("Graphics/Backdrops/sea");
    // The colour is taken first, both to compare with later and because looking draws the picture
    // and so gives it its texture.
    const Color first = Seen({});
    EXPECT_EQ(Atlas::TextureCount(), 1);
    backdrop.SetEnabled(false);
    // Thirty seconds of frames without the picture being drawn; the count is read after one more
    // frame has been presented.
    Step(30 * Time::FramesPerSecond);
    Renderer::Present();
    EXPECT_EQ(Atlas::TextureCount(), 0);
    backdrop.SetEnabled(true);
    EXPECT_THAT(Seen({}), Looks(first));
}

TEST_F(Drawing, APageGrowsWithoutChangingWhatItHolds) {
    std::vector<Picture> all;
    // Pictures with a diagonal of 400 or more are left out; large ones such as the backdrop above
    // can have a texture to themselves.
    for (const std::string& path : Picture::Paths("Graphics/Buildings"))
        if (const Picture picture(path); picture.Size().Length() < 400)
            all.push_back(picture);
    // Tallest first, so that each shelf takes many.
    std::ranges::sort(all, std::greater{}, [](const Picture& picture) { return picture.Size().y; });
    const Picture first = all.front();
    std::vector<Picture> shown{first};
    Renderer::SetInterfacePass([&](const Painter& painter) {
        for (int i = 0; const Picture picture : shown) {
            // Sixteen cells of 80 fill the width of 1280. The division is between whole numbers,
            // so `i / 16` is the row: picture 17 goes to column 1 of row 1.
            painter.Stretch(picture, {i % 16 * 80.f, i / 16 * 80.f, 80, 80});
            ++i;
        }
    });
    const Screenshot alone = Renderer::Capture();
    // The first cell, 40 real pixels each way. It holds the first picture in every frame, whatever
    // is added after it.
    const auto corner = [](const Screenshot& shot) {
        std::vector<Color> pixels;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                pixels.push_back(shot.At(x, y));
        return pixels;
    };

    // More than the first page holds: the quad drawn before it grew is a batch of its own, but only in that frame.
    float area = 0;
    // Stops at about half a million pixels, half the area of a page of 1024 by 1024.
    for (std::size_t next = 1; next < all.size() && area < 1024 * 1024 / 2; ++next) {
        shown.push_back(all[next]);
        area += all[next].Size().x * all[next].Size().y;
    }
    // The page grows during this frame, after the first picture has been placed. That picture must
    // look the same both in this frame and in the next, when all are found on the grown page.
    EXPECT_EQ(corner(Renderer::Capture()), corner(alone));
    EXPECT_GT(Renderer::LastFrame().drawCalls, 1);
    EXPECT_EQ(corner(Renderer::Capture()), corner(alone));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    EXPECT_EQ(Atlas::TextureCount(), 1);
}

using DrawingSlow = Drawing;

TEST_F(DrawingSlow, AnOverfullAtlasStartsOverWithoutChangingThePicture) {
    std::vector<Picture> shown;
    Renderer::SetInterfacePass([&](const Painter& painter) {
        for (int i = 0; const Picture picture : shown) {
            painter.Stretch(picture, {i % 16 * 80.f, i / 16 * 80.f, 80, 80});
            ++i;
        }
    });
    std::vector<Picture> all;
    for (const char* folder : {"Graphics/Buildings", "Graphics/Icon"})
        for (const std::string& path : Picture::Paths(folder))
            if (const Picture picture(path); picture.Size().Length() < 400)
                all.push_back(picture);
    std::size_t next = 0;
    // Shows one new picture a frame until a second texture appears, so all[next - 1] is the one
    // that opened it. If the pictures ran out first, `at` would throw rather than let the loop run
    // on.
    while (Atlas::TextureCount() < 2) {
        shown = {all.at(next++)};
        Renderer::Present();
    }

    // One from the first page and one from the second, by turns.
    shown.clear();
    // Neighbours never share a texture, so each of the 40 pictures needs a draw call of its own.
    for (int i = 0; i < 20; ++i)
        shown.insert(shown.end(), {all.front(), all[next - 1]});
    const Screenshot jumbled = Renderer::Capture();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 40);
    Renderer::Present(); // places them again, on a new page that may grow as it fills
    const Screenshot packed = Renderer::Capture();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    // A picture read from another place on a page may be rounded a little differently, so a few
    // steps of 255 are allowed.
    for (std::size_t i = 0; i < packed.pixels.size(); ++i)
        ASSERT_NEAR(packed.pixels[i], jumbled.pixels[i], 4) << i;
}

TEST_F(Drawing, ATrailFollowsItsObjectAndIsGoneWhenThatIsReused) {
    Object& arrow = At({});
    arrow.Add<Trail>(1, 10, white);
    // A frame at the starting place gives the trail a point to stretch from; the move to x 6 then
    // leaves (3, 0) in the middle of it.
    Renderer::Present();
    arrow.SetPosition({6, 0});
    EXPECT_THAT(Seen({3, 0}), Looks(white));
    arrow.SetActive(false);
    // Moved while inactive, as an object is when it is used again. A trail that kept its old
    // points would draw a streak from (6, 0) to (0, 5).
    arrow.SetPosition({0, 5});
    arrow.SetActive(true);
    EXPECT_TRUE(IsBlank(Renderer::Capture()));
}

TEST_F(Drawing, TextHasTheCharacterShapesOfItsLanguage) {
    // Korean draws 骨 as Japanese does, but each of the four has its own 次.
    At({}).Add<WorldText>("骨次", TextStyle{.size = 100});
    // A set keeps one of each picture, so four entries mean that no two languages drew the text
    // alike. The text is made once, and must follow each change of language.
    std::set<std::vector<std::uint8_t>> shapes;
    for (const char* culture : {"ja", "ko", "zh-CN", "zh-TW"}) {
        Fonts::SetLanguage(culture);
        shapes.insert(Renderer::Capture().pixels);
    }
    EXPECT_EQ(shapes.size(), 4u);
}

TEST_F(Drawing, AnEffectFollowsScaledTimeAndStartsOverWhenEnabled) {
    Object& object = At({});
    const auto& effect = object.Add<EffectView>("explosion", TimeBase::Game);
    Step(20);
    const Screenshot early = Renderer::Capture();
    EXPECT_FALSE(IsBlank(early));
    // With time stopped, twenty more frames must not change a single byte.
    Time::SetScale(0);
    Step(20);
    EXPECT_TRUE(Renderer::Capture().pixels == early.pixels);

    Time::SetScale(1);
    // Twenty frames have already been played, so the whole duration on top of them is sure to pass
    // the end.
    Step(CeilToInt(effect.Duration() * Time::FramesPerSecond));
    EXPECT_TRUE(IsBlank(Renderer::Capture()));
    object.SetActive(false);
    object.SetActive(true);
    Step(20);
    EXPECT_FALSE(IsBlank(Renderer::Capture()));
}

TEST(Graphics, EveryRigAndEffectLoadsWithItsPictures) {
    const std::vector<std::string> rigs = Assets::List("Graphics/Rigs");
    const std::vector<std::string> effects = EffectView::Names();
    ASSERT_FALSE(rigs.empty() || effects.empty());
    for (const std::string& path : rigs)
        EXPECT_TRUE(Rig::Find(path)->Loaded().FindMotion("idle")) << path;
    for (const std::string& name : effects)
        EXPECT_GT(EffectView(name, TimeBase::Game).Duration(), 0) << name;
    // A picture that a rig or an effect names but that is missing would be reported as a fault, so
    // an empty list covers them all.
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
}

TEST(Graphics, WhatIsMissingIsAFaultEvenWithoutDrawing) {
    // Asking whether a picture exists and making one from an empty path are both allowed to find
    // nothing, and report no fault.
    EXPECT_FALSE(Picture::Find("Graphics/none"));
    EXPECT_FALSE(Picture(""));
    EXPECT_THAT(Log::TakeFaults(), IsEmpty());
    Object& object = Scene::Create("object");
    object.Add<Sprite>("Graphics/none");
    object.Add<RigView>("Graphics/Rigs/none");
    object.Add<EffectView>("none", TimeBase::Game);
    // One fault for each component, reported when it is added, for no frame is made here.
    EXPECT_EQ(Log::TakeFaults().size(), 3u);
}

TEST(Camera, ShowsAtLeastItsViewOnAnyScreenAndKeepsWithinBounds) {
    Camera& camera = Scene::Create("camera").Add<Camera>();
    camera.bounds = Rect{-20, -15, 40, 30};
    // Far outside the bounds, so the view is pushed into their lower right corner: 32 wide, it
    // starts at 20 - 32 = -12.
    camera.Owner().SetPosition({100, -100});
    // The view is at least 32 by 18. A 4:3 window keeps the width and shows 24 in height; the
    // widest shows 42 across, more than the 40 of the bounds, and is centred on them at -21.
    const std::pair<platform::Window::Size, Rect> cases[] = {
        {{1920, 1080}, {-12, -15, 32, 18}}, {{1024, 768}, {-12, -15, 32, 24}}, {{2520, 1080}, {-21, -15, 42, 18}}};
    for (const auto& [window, expected] : cases) {
        platform::Window::UseOffscreen(window);
        EXPECT_LT(Distance(camera.View().Min(), expected.Min()), 1e-3f);
        EXPECT_LT(Distance(camera.View().Size(), expected.Size()), 1e-3f);
        // The world's y runs up and the screen's down, so the screen's origin is the view's least
        // x and greatest y.
        const Vec2 topLeft{expected.x, expected.Max().y};
        EXPECT_LT(camera.WorldToScreen(topLeft).Length(), 0.01f);
        // A unit is 40 design pixels, so (40, 80) is one unit right and two down.
        EXPECT_LT(Distance(camera.ScreenToWorld({40, 80}), topLeft + Vec2{1, -2}), 1e-3f);
        EXPECT_LT(Distance(camera.ViewportToWorld({0, 1}), topLeft), 1e-3f);
        // The viewport runs from 0 to 1 across the view, so -0.5 lies one whole width left of its
        // middle at 0.5.
        EXPECT_LT(Distance(camera.ViewportToWorld({-0.5f, 0.5f}), expected.Centre() - Vec2{expected.width, 0}), 1e-3f);

        // Zoomed out to show its bounds, it takes them in whole and fills the screen along one axis.
        camera.zoom = Camera::ZoomToShow(*camera.bounds);
        const Rect whole = camera.View();
        EXPECT_LE(whole.x, -20 + 1e-3f);
        EXPECT_LE(whole.y, -15 + 1e-3f);
        EXPECT_GE(whole.Max().x, 20 - 1e-3f);
        EXPECT_GE(whole.Max().y, 15 - 1e-3f);
        EXPECT_LT(std::min(std::abs(whole.width - 40), std::abs(whole.height - 30)), 1e-3f);
        // Put back for the next window, whose expected view is that of a zoom of 1.
        camera.zoom = 1;
    }
}

TEST(Camera, FollowsWithoutOvershoot) {
    Camera& camera = Scene::Create("camera").Add<Camera>();
    Object& hero = Scene::Create("hero");
    hero.SetPosition({10, 0});
    camera.Follow(hero, {0, 1});
    for (int frame = 0; frame < 240; ++frame) {
        Frame::Step();
        // Checked in every frame, since a camera that swung past the hero and came back would pass
        // the check at the end.
        ASSERT_LE(camera.Position().x, 10);
    }
    // The offset given to Follow is kept, so the camera settles one unit above the hero.
    EXPECT_LT(Distance(camera.Position(), {10, 1}), 0.01f);
}

} // namespace
} // namespace engine
