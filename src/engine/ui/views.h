/// The widgets that only show something: a picture, a text, a piece of world.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/widget.h"

namespace engine {

class Diorama;

/// A picture behind its children. One with a border stretches around them; any other keeps its proportions, and its
/// own size unless it is given one.
class Image : public WidgetOf<Image> {
public:
    enum class Scaling { Contain, Cover, Stretch, Tile };
    enum class Filling { Rightward, Upward, Clockwise };

    explicit Image(std::string_view path = {}) : picture(path) {}

    Picture GetPicture() const { return picture; }
    Image& SetPicture(Picture newPicture);
    Image& SetPicture(std::string_view path) { return SetPicture(Picture(path)); }
    Image& SetColor(Color color) { return brush.color = color, *this; }
    Image& SetGrey(bool grey = true) { return brush.grey = grey ? 1 : 0, *this; }
    Image& SetScaling(Scaling how) { return scaling = how, *this; }

    /// The share of the picture that is drawn.
    float FillAmount() const { return fillAmount; }
    Image& SetFillAmount(float amount) { return fillAmount = Clamp01(amount), *this; }
    Image& SetFilling(Filling how) { return filling = how, *this; }

    Brush brush;
    /// How far the tiles have slid, in tiles.
    Vec2 tileShift;

protected:
    Extent MeasureContent(Axis axis) override;
    void Draw(const Painter& painter) override;

private:
    bool IsSliced() const { return picture.GetBorder() != Border{}; }
    void DrawTiles(const Painter& painter) const;

    Picture picture;
    Scaling scaling = Scaling::Contain;
    Filling filling = Filling::Rightward;
    float fillAmount = 1;
};

/// A text. Where it lacks room it wraps or shrinks, as its style says.
class Label : public WidgetOf<Label> {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}) : text(std::move(text), style) {}

    const std::string& GetText() const { return text.Get(); }
    Label& SetText(std::string_view newText);
    const TextStyle& Style() const { return text.Style(); }
    Label& SetStyle(const TextStyle& style);
    Label& SetColor(Color color);
    Label& SetFontSize(float size);
    Label& Wrap(bool wrap = true);
    /// It also takes the width that there is to spare.
    Label& AlignLeft() { return Justify(TextAlign::Start); }

    /// Whether the text spills out of the widget even at its smallest.
    bool Overflows();
    /// How far its longest line runs past the sides of its box, in its own pixels; 0 where it fits.
    float WidthOverflow();
    /// Likewise, how far its lines run past its top and bottom together.
    float HeightOverflow();
    /// The size at which it is drawn in its box, before the scale of its objects.
    float DrawnSize();
    /// Whether a line ends inside a word where its language allows no break, at the drawn size.
    bool SplitsWord();

private:
    Extent MeasureContent(Axis axis) override;
    void Draw(const Painter& painter) override;
    Label& Justify(TextAlign side);
    Rect TextBox() const;

    Text text;
};

/// Shows rigs and effects inside the interface: add them on or below `Stage()`, whose origin is the widget's centre.
class DioramaView final : public WidgetOf<DioramaView> {
public:
    /// At 1, things are as large as in a battle.
    explicit DioramaView(float magnification = 1) : magnification(magnification) {}

    Object& Stage() const;

    float magnification;

private:
    void OnAttach() override;
    void Draw(const Painter& painter) override;

    Ref<Diorama> diorama;
};

} // namespace engine
