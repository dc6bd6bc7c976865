/*
 * Measures and draws what the interface only shows: pictures, texts and a small stage.
 * MeasureContent answers for the width first, because the height of a picture or a wrapped text
 * follows from the width it got. Draw then paints into the bounds, whose origin is the widget's
 * centre. SetPicture, SetText and SetStyle invalidate the layout when the value differs.
 */
#include "engine/ui/views.h"

#include "engine/draw/drawable.h"

namespace engine {

Image& Image::SetPicture(Picture newPicture) {
    if (std::exchange(picture, newPicture) != newPicture)
        InvalidateLayout();
    return *this;
}

WidgetCore::Extent Image::MeasureContent(Axis axis) {
    const Rules& rules = GetRules();
    const float padding = Along(rules.padding.Total(), axis);
    if (IsSliced()) {
        const Border border = picture.GetBorder();
        // Padding counts towards the borders: borders of 20 and padding of 10 on both sides give
        // 40 - 20 = 20, and wider padding gives 0.
        return {std::max(0.f, Along({border.left + border.right, border.top + border.bottom}, axis) - padding), 0};
    }
    const Vec2 size = picture.Size();
    float length = Along(size, axis);
    // A fixed height sets the width: a 200 by 100 picture given a height of 50 asks for a width of
    // 100. Otherwise the height follows from the width already settled.
    if (axis == Axis::X && rules.size.y >= 0)
        length = rules.size.y * Fraction(size.x, size.y);
    else if (axis == Axis::Y && scaling == Scaling::Contain)
        length = Bounds().width * Fraction(size.y, size.x);
    length = std::max(0.f, length - padding);
    return {length, Along(rules.fill, axis) > 0 ? 0 : length};
}

void Image::Draw(const Painter& painter) {
    if (!picture || fillAmount == 0)
        return;
    Rect area = Bounds();
    if (scaling == Scaling::Tile)
        return DrawTiles(painter);
    // Filling shrinks the rectangle that is sliced and does not cut the picture: at 0.25, Upward
    // keeps the bottom 25 of a height of 100. Clockwise goes on to the sector below.
    if (IsSliced() && filling != Filling::Clockwise) {
        if (filling == Filling::Rightward)
            area.width *= fillAmount;
        else
            area = Rect::Between({area.x, area.Max().y - area.height * fillAmount}, area.Max());
        return painter.Slice(picture, area, brush);
    }

    const Painter within = scaling == Scaling::Cover ? painter.Clipped(area) : painter;
    if (scaling != Scaling::Stretch) {
        const Vec2 size = picture.Size();
        // The braced list makes minmax return values, not references to temporaries. A 200 by 100
        // picture in a 100 by 100 box has ratios 0.5 and 1: Contain draws it 100 by 50, Cover 200
        // by 100, clipped.
        const auto [small, large] = std::minmax({Fraction(area.width, size.x), Fraction(area.height, size.y)});
        area = Rect::Around({}, size * (scaling == Scaling::Cover ? large : small));
    }
    if (fillAmount == 1)
        within.Stretch(picture, area, brush);
    else if (filling == Filling::Clockwise)
        within.StretchSector(picture, area, 0, fillAmount, brush);
    else if (filling == Filling::Rightward)
        within.StretchPart(picture, area, {0, 0, fillAmount, 1}, brush);
    else
        within.StretchPart(picture, area, {0, 1 - fillAmount, 1, fillAmount}, brush);
}

void Image::DrawTiles(const Painter& painter) const {
    const Rect area = Bounds();
    const Painter clipped = painter.Clipped(area);
    const Vec2 tile = picture.Size();
    // Only the fraction of the shift counts, and it is never negative: 1.25 gives 0.25, -0.25
    // gives 0.75. So the first tile starts at or before the corner and leaves no gap.
    const Vec2 first = area.Min() - tile * (tileShift - Vec2{std::floor(tileShift.x), std::floor(tileShift.y)});
    for (float y = first.y; y < area.Max().y; y += tile.y)
        for (float x = first.x; x < area.Max().x; x += tile.x)
            clipped.Stretch(picture, {x, y, tile.x, tile.y}, brush);
}

Label& Label::SetText(std::string_view newText) {
    if (newText != text.Get()) {
        text.Set(newText);
        InvalidateLayout();
    }
    return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
    if (style != Style()) {
        text.SetStyle(style);
        InvalidateLayout();
    }
    return *this;
}

Label& Label::SetColor(Color color) {
    TextStyle style = Style();
    style.color = color;
    // Goes round the label's own SetStyle, since a colour changes no measure and the layout can
    // stand.
    text.SetStyle(style);
    return *this;
}

Label& Label::SetFontSize(float size) {
    TextStyle style = Style();
    style.size = size;
    // Keeps the least size from exceeding the size: 30 with a least of 20, set to 16, gives 16 for
    // both.
    style.minSize = std::min(style.minSize, size);
    return SetStyle(style);
}

Label& Label::Wrap(bool wrap) {
    TextStyle style = Style();
    style.wrap = wrap;
    return SetStyle(style);
}

Label& Label::Justify(TextAlign side) {
    TextStyle style = Style();
    style.horizontal = side;
    // A label as wide as its text has no room to justify in. FillX sets the weight to 1, so
    // another weight must be given afterwards.
    if (GetRules().size.x < 0 && !GetRules().floats)
        FillX();
    return SetStyle(style);
}

Rect Label::TextBox() const {
    const Insets padding = GetRules().padding;
    return Rect::Between(Bounds().Min() + padding.before, Bounds().Max() - padding.after);
}

bool Label::Overflows() {
    // Called for its effect: the text box comes from the bounds, which must be up to date.
    LaidOutSize();
    return !text.Fits(TextBox().Size());
}

float Label::WidthOverflow() {
    LaidOutSize();
    const Vec2 box = TextBox().Size();
    return std::max(0.f, text.WidthIn(box) - box.x);
}

float Label::HeightOverflow() {
    LaidOutSize();
    const Vec2 box = TextBox().Size();
    return std::max(0.f, text.HeightIn(box) - box.y);
}

float Label::DrawnSize() {
    LaidOutSize();
    return text.SizeIn(TextBox().Size());
}

bool Label::SplitsWord() {
    LaidOutSize();
    return text.SplitsWordIn(TextBox().Size());
}

WidgetCore::Extent Label::MeasureContent(Axis axis) {
    // However long a text is, it never pushes its neighbours out of their window: it overflows where that is noticed.
    constexpr float LeastWrapped = 80;
    constexpr float LeastSingleLine = 200;
    const TextStyle& style = Style();
    if (axis == Axis::X) {
        const float width = std::ceil(text.Measure().x);
        // A text 450 wide at size 30 with a least size of 20 shrinks to 300; unwrapped, its least
        // width is then capped at 200.
        const float shrunk = style.minSize > 0 ? std::ceil(width * style.minSize / style.size) : width;
        return {width, style.wrap ? std::min(width, LeastWrapped) : std::min(shrunk, LeastSingleLine)};
    }
    const float line = std::ceil(style.size * style.lineHeight);
    const float height = std::max(line, std::ceil(text.Measure(TextBox().width).y));
    return {height, GetRules().fill.y > 0 ? line : height};
}

void Label::Draw(const Painter& painter) {
    text.Draw(painter, TextBox());
}

Object& DioramaView::Stage() const {
    return diorama->Owner();
}

void DioramaView::OnAttach() {
    diorama = Owner().AddChild("stage").Add<Diorama>();
    // With no area it would count as out of sight.
    MinSize(1, 1);
}

void DioramaView::Draw(const Painter& painter) {
    // Scales about the widget's centre. The magnification is read at each draw, so a change needs
    // no new layout.
    diorama->Paint(painter.Within(Affine::From({}, 0, {magnification, magnification})));
}

} // namespace engine
