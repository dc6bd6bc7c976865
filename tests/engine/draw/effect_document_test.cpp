/*
 * Checks the quick arithmetic of effects against plainer forms of the same sums. Floor is held
 * against std::floor, PictureFrame against a product of two Affine steps, and the curves that a
 * shape samples together against Sample taken one curve at a time. Where the bits are compared,
 * even the sign of a zero counts. The last two tests build emitters in code: one calls Prepare
 * before it reads what was derived from the fields, the other asks HidesAll when a burst may be
 * skipped.
 */
#include "engine/draw/world/effect_document.h"

#include <bit>
#include <cmath>

#include "engine/draw/effect_view.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Floor, GivesTheSameBitsAsTheLibrary) {
    // From 2^23 = 8388608 on, a float has no fraction left, so 8388607.5 is the last value here
    // that rounds at all. The tiny -1e-40 must still go down to -1, and -0 must stay -0.
    const float cases[] = {0.f,
                           -0.f,
                           0.5f,
                           -0.5f,
                           1.f,
                           -1.f,
                           -1.5f,
                           2.75f,
                           0.999999f,
                           -0.999999f,
                           1e-40f,
                           -1e-40f,
                           8388607.5f,
                           -8388607.5f,
                           8388608.f,
                           -8388609.f,
                           1e30f,
                           -1e30f,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
    // A plain == would take 0 and -0 for equal, so the bits are compared.
    for (const float value : cases)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(Floor(value)), std::bit_cast<std::uint32_t>(std::floor(value))) << value;
    // A NaN has many bit patterns and equals none of them, so it is only asked to stay a NaN.
    EXPECT_TRUE(std::isnan(Floor(std::numeric_limits<float>::quiet_NaN())));
}

TEST(EffectShape, APicturesFrameIsTheProductOfItsSteps) {
    for (const float degrees : {0.f, 90.f, 180.f, -37.5f, 123.f})
        for (const float squash : {1.f, 0.5f, -1.f})
            for (const Vec2 stretch : {Vec2{2, 3}, Vec2{-1, 0.5f}, Vec2{0, 1}}) {
                const Vec2 at{12.5f, -3};
                // The right-hand step acts first: the picture is stretched and turned, and only
                // then squashed and moved. The cases include a mirrored axis (-1) and one of no
                // length (0).
                const Affine steps = Affine::From(at, 0, {1, squash}) * Affine::From({}, degrees, stretch);
                const Vec2 way = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
                const Affine frame = PictureFrame(at, squash, way, stretch);
                // Compared as numbers, so that only the sign of a zero may differ.
                const auto label = fmt::format("{} {} {} {}", degrees, squash, stretch.x, stretch.y);
                EXPECT_EQ(frame.xAxis, steps.xAxis) << label;
                EXPECT_EQ(frame.yAxis, steps.yAxis) << label;
                EXPECT_EQ(frame.origin, steps.origin) << label;
            }
}

TEST(EffectShape, SamplesEveryCurveOfEveryEffectToTheBitsOfTheCurve) {
    const std::vector<std::string> names = EffectView::Names();
    ASSERT_FALSE(names.empty());
    int moving = 0;
    for (const std::string& name : names) {
        const EffectDocument& document = EffectDocument::Find(name)->Loaded();
        std::vector<const EffectShape*> shapes;
        for (const EffectSprite& sprite : document.sprites)
            shapes.push_back(&sprite);
        for (const EffectEmitter& emitter : document.emitters)
            shapes.push_back(&emitter);
        for (const EffectShape* shape : shapes) {
            // The order must be that of the indices of Sampled, for values[which] is compared with
            // curves[which]. The number beside each curve is handed to Sample as its last
            // argument.
            const std::pair<const Curve*, float> curves[] = {
                {&shape->x, 0},      {&shape->y, 0},      {&shape->rotation, 0}, {&shape->scale, 1},
                {&shape->scaleX, 1}, {&shape->scaleY, 1}, {&shape->alpha, 1},    {&shape->thickness, 0}};
            // Before, between and after the keys, and on each key and either side of it.
            std::vector<float> times{-1, 0, 1e-7f, 0.5f, 1, 2, std::numeric_limits<float>::quiet_NaN()};
            for (const auto& [curve, _] : curves) {
                moving += curve->size() > 1;
                // The keys of all eight curves go into one list, so each curve is also sampled at
                // the keys of the others. nextafter steps to the neighbouring float, towards -2
                // and towards 2.
                for (const Vec2 key : *curve)
                    times.insert(times.end(), {std::nextafter(key.x, -2.f), key.x, std::nextafter(key.x, 2.f)});
            }
            for (const float t : times) {
                float values[EffectShape::Sampled::Count];
                shape->sampled.At(t, values);
                for (int which = 0; which < EffectShape::Sampled::Count; ++which)
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(values[which]),
                              std::bit_cast<std::uint32_t>(Sample(*curves[which].first, t, curves[which].second)))
                        << name << " curve " << which << " at " << t;
            }
        }
    }
    // The effects move a good many curves, so that the keys of several lie side by side.
    EXPECT_GT(moving, 100);
}

TEST(EffectShape, AShapePutTogetherInCodePaintsWhatItHoldsOncePrepared) {
    EffectEmitter emitter;
    emitter.alpha = {{0, 0}, {1, 1}};
    emitter.colors = {Color::Rgb(0xff0000)};
    emitter.life = {1, 2};
    // Prepare comes after the fields are set, since the checks below read sampled and ranges,
    // which it fills from them.
    emitter.Prepare();
    float values[EffectShape::Sampled::Count];
    emitter.sampled.At(0.5f, values);
    EXPECT_EQ(values[EffectShape::Sampled::Alpha], Sample(emitter.alpha, 0.5f, 1));
    EXPECT_EQ(emitter.sampled.color, Color::Rgb(0xff0000));
    // A life from 1 to 2 is kept as its start and its width: 1 and 2 - 1 = 1.
    EXPECT_EQ(emitter.ranges.spans[EffectEmitter::Ranges::Life], (Vec2{1, 1}));
    EXPECT_TRUE(emitter.ranges.wide >> EffectEmitter::Ranges::Life & 1);
}

TEST(EffectEmitter, ABurstIsLeftOutOnlyWhenNoneOfItCouldShow) {
    for (const Vec2 life : {Vec2{0.5f, 0.8f}, Vec2{0.8f, 0.5f}, Vec2{0, 0.4f}, Vec2{0.3f, 0.3f}})
        for (const float over : {0.f, 1.f, -1.f}) {
            EffectEmitter burst;
            burst.life = life;
            burst.count = 6;
            burst.over = over;
            const float gap = over / burst.count;
            // With over = 1 the six births lie 1/6 apart and the last comes at 5/6; with over = -1
            // it comes at -5/6, before the first.
            const float lastBirth = (burst.count - 1) * gap;
            bool leftOut = false;
            // Ages from -1 to 3 in steps of 1/64, which a float holds exactly. The longest life
            // ends by 0.8 + 5/6, about 1.63, so the steps run well past it.
            for (int step = -64; step <= 3 * 64; ++step) {
                const float age = step / 64.f;
                const bool hides = burst.HidesAll(age, lastBirth);
                // Remembered so that a HidesAll that never hides anything fails too, though it
                // would pass every check inside the loop.
                leftOut = leftOut || hides;
                // What a particle would show for the least, a middle and the greatest draw of its life.
                for (int index = 0; index < burst.count; ++index)
                    for (const float draw : {0.f, 0.5f, 0.99999994f}) {
                        const float own = age - index * gap;
                        const float t = Fraction(own, life.x + (life.y - life.x) * draw);
                        EXPECT_FALSE(hides && t >= 0 && t < 1) << life.x << " " << life.y << " " << over << " " << age;
                    }
            }
            // A life of 0 shows at its start for ever; a burst spread backwards is never left out.
            EXPECT_EQ(leftOut, life.x > 0 && over >= 0) << life.x << " " << life.y << " " << over;
        }
}

} // namespace
} // namespace engine
