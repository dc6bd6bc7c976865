/// Text in the game's one typeface, in any of its languages. Measuring needs no window.
///
/// A text is UTF-8 and may hold line breaks and nested colour tags: "Deals <color=#ffd45e>20</color> damage".
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/draw/painter.h"

namespace engine {

enum class TextAlign { Start, Centre, End };

struct TextStyle {
    float size = 24;
    Color color;
    /// The outline's width as a fraction of the size; 0 for none. It lies outside the measured size.
    float outline = 0.12f;
    Color outlineColor = InkColor;
    TextAlign horizontal = TextAlign::Centre;
    TextAlign vertical = TextAlign::Centre;
    bool wrap = false;
    /// Above 0, a text too large for its box shrinks until it fits, but no further than this size.
    float minSize = 0;
    /// A line's height as a multiple of the size.
    float lineHeight = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

/// Keeps its shaping and its lines until the text, the style, the box or the language changes.
class Text {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    explicit Text(std::string text = {}, const TextStyle& style = {});
    Text(Text&&) noexcept;
    Text& operator=(Text&&) noexcept;
    ~Text();

    const std::string& Get() const { return text; }
    void Set(std::string_view newText);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& newStyle) { style = newStyle; }

    /// At the style's full size, wrapped to `width` if the style wraps. An empty text has no size.
    Vec2 Measure(float width = Unlimited) const;
    /// The size at which it is drawn in such a box, and whether it then stays inside.
    float SizeIn(Vec2 box) const;
    bool Fits(Vec2 box) const;
    /// How wide its longest line is drawn in such a box.
    float WidthIn(Vec2 box) const;
    /// How tall its lines are drawn in such a box.
    float HeightIn(Vec2 box) const;
    /// The lines as they are read in such a box, without tags, with a hyphen where a line breaks at a soft hyphen.
    std::vector<std::string> LinesIn(Vec2 box) const;
    /// Whether a word too wide for such a box is broken where its language allows no break.
    bool SplitsWordIn(Vec2 box) const;

    /// What does not fit spills over the box.
    void Draw(const Painter& painter, const Rect& box) const;

    struct Layout;

private:
    Layout& Shaped() const;
    const Layout& Arranged(Vec2 box) const;

    std::string text;
    TextStyle style;
    mutable std::unique_ptr<Layout> layout;
};

std::string WithoutTags(std::string_view text);
/// By the rules of the current language. Tags are left as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

namespace Fonts {

/// A culture such as "en", "ja-JP" or "zh-TW". It picks the shapes of Chinese characters, and the rules of case and
/// of line breaks.
void SetLanguage(std::string_view culture);
bool HasCharacter(char32_t character);

} // namespace Fonts
} // namespace engine
