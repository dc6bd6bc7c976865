#include <gtest/gtest.h>

#include <cmath>

#include "ui/theme/theme.h"

namespace test {
namespace {

using namespace duskhold;
using engine::Color;

/// How far apart two colours are to the eye: the ratio of their relative luminances, from 1 to 21.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

TEST(RarityLook, EveryRarityReadsOnTheNightAndOnParchment) {
    // The ink of the outlines and of the darkest grounds.
    constexpr Color ink = Color::Rgb(0x2b2440);
    for (int rarity = 0; rarity < 6; ++rarity) {
        EXPECT_GE(Contrast(Theme::RarityColor(rarity), ink), 3.5f) << rarity;
        EXPECT_GE(Contrast(Theme::RarityColor(rarity, true), Theme::Colors::Cream), 3.5f) << rarity;
    }
    EXPECT_EQ(Theme::RarityText(5, "Divine"), "<color=#BD3A3F>Divine</color>");
    EXPECT_EQ(Theme::RarityText(5, "Divine", false), "<color=#F0604D>Divine</color>");
    // Beyond the six, the nearest.
    EXPECT_EQ(Theme::RarityTone(-1), Theme::RarityTone(0));
    EXPECT_EQ(Theme::RarityTone(9), Theme::Tone::Red);
}

} // namespace
} // namespace test
