#include "engine/draw/text.h"

#include "engine/draw/text/markup.h"
#include "engine/draw/text/typeface.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

/// Korean lines begin between words, and inside a word only where the word is wider than its line.
enum class LineStart : std::uint8_t { Never, BetweenWords, InsideWord };

/// From the middle of a line down to its baseline, so that capitals and digits look centred.
constexpr float baseline = 0.36f;
/// Lets a text fit the very box that it was measured for.
constexpr float tolerance = 1.0005f;

bool IsHangul(UChar32 letter) {
    return (letter >= 0xac00 && letter <= 0xd7a3) || (letter >= 0x1100 && letter <= 0x11ff) ||
           (letter >= 0x3130 && letter <= 0x318f);
}

bool BetweenHangul(const std::string& text, int at) {
    const auto length = static_cast<std::int32_t>(text.size());
    if (at <= 0 || at >= length)
        return false;
    UChar32 before = 0;
    UChar32 after = 0;
    std::int32_t back = at;
    std::int32_t ahead = at;
    U8_PREV(text.data(), 0, back, before);
    U8_NEXT(text.data(), ahead, length, after);
    return IsHangul(before) && IsHangul(after);
}

/// U+00AD: invisible, unless a line breaks at it, when the line ends in a hyphen.
constexpr std::string_view SoftHyphen = "\xc2\xad";

/// For each byte of the text, whether a line may begin there: between words, or only where no word break is left.
std::vector<LineStart> BreaksIn(const std::string& text) {
    static icu::BreakIterator* finder = nullptr;
    static int edition = -1;
    UErrorCode status = U_ZERO_ERROR;
    if (std::exchange(edition, Typeface::Edition()) != Typeface::Edition())
        delete std::exchange(finder, icu::BreakIterator::createLineInstance(Typeface::Locale().c_str(), status));

    std::vector<LineStart> breaks(text.size() + 1, LineStart::Never);
    const icu::LocalUTextPointer letters(utext_openUTF8(nullptr, text.data(), text.size(), &status));
    if (!finder || U_FAILURE(status))
        return breaks;
    finder->setText(letters.getAlias(), status);
    // Korean breaks between words, not inside them, although a line may begin at any Hangul syllable by the rules.
    const bool wholeWords = Typeface::Locale().starts_with("ko");
    for (int at = finder->next(); at != icu::BreakIterator::DONE; at = finder->next())
        breaks[at] = wholeWords && BetweenHangul(text, at) ? LineStart::InsideWord : LineStart::BetweenWords;
    return breaks;
}

} // namespace

/// Lengths are fractions of the text's size, so one shaping serves every size.
struct Text::Layout {
    /// A run of glyphs, without the spaces at its end.
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// Broken at a soft hyphen, it ends in a hyphen, which its width includes.
        bool hyphen = false;
    };
    struct Paragraphs {
        std::vector<Line> lines;
        float width = 0;
        /// A line ends inside a word: at a soft hyphen, between Korean syllables, or where no break is allowed.
        bool insideWord = false;
        /// Where no break is allowed.
        bool splitsWord = false;
    };

    char LetterAt(std::size_t glyph) const { return plain[glyphs[glyph].cluster]; }
    bool AfterSoftHyphen(std::size_t glyph) const {
        const std::size_t at = glyphs[glyph].cluster;
        return at >= SoftHyphen.size() && plain.compare(at - SoftHyphen.size(), SoftHyphen.size(), SoftHyphen) == 0;
    }
    const Typeface::Glyph& Hyphen() {
        if (!hyphen)
            hyphen = Typeface::Shape("-").at(0);
        return *hyphen;
    }
    Paragraphs Break(float width);
    bool Fits(const Paragraphs& broken, float atSize) const {
        return broken.width * atSize <= box.x * tolerance &&
               broken.lines.size() * style.lineHeight * atSize <= box.y * tolerance;
    }

    int edition = 0;
    std::string plain;
    std::vector<Typeface::Glyph> glyphs;
    /// One for each glyph.
    std::vector<std::optional<Color>> colors;
    /// Found when a line first runs over.
    std::vector<LineStart> breaks;
    std::optional<Typeface::Glyph> hyphen;

    /// The last arrangement, and what it was made for.
    std::optional<Paragraphs> arranged;
    float size = 0;
    Vec2 box;
    TextStyle style;

    /// The last measuring, likewise.
    std::optional<Paragraphs> measured;
    float measuredWidth = 0;
};

Text::Layout::Paragraphs Text::Layout::Break(float width) {
    Paragraphs broken;
    const auto addLine = [&](std::size_t begin, std::size_t end, bool hyphenated = false) {
        while (end > begin && LetterAt(end - 1) == ' ')
            --end;
        float lineWidth = hyphenated ? Hyphen().advance : 0;
        for (std::size_t i = begin; i < end; ++i)
            lineWidth += glyphs[i].advance;
        broken.lines.push_back({begin, end, lineWidth, hyphenated});
        broken.width = std::max(broken.width, lineWidth);
    };
    const auto startsCluster = [&](std::size_t i) { return glyphs[i].cluster != glyphs[i - 1].cluster; };

    std::size_t begin = 0;
    float pen = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        pen += glyphs[i].advance;
        if (LetterAt(i) == '\n') {
            addLine(std::exchange(begin, i + 1), i);
            pen = 0;
        } else if (pen > width * tolerance && i > begin && LetterAt(i) != ' ' && startsCluster(i)) {
            if (breaks.empty())
                breaks = BreaksIn(plain);
            // The last place where a line may end with room for what it ends in.
            const auto lastBreak = [&](LineStart kind) {
                float kept = pen - glyphs[i].advance;
                for (std::size_t end = i; end > begin; kept -= glyphs[--end].advance)
                    if (startsCluster(end) && breaks[glyphs[end].cluster] == kind &&
                        (!AfterSoftHyphen(end) || kept + Hyphen().advance <= width * tolerance))
                        return end;
                return begin;
            };
            std::size_t end = lastBreak(LineStart::BetweenWords);
            if (end == begin)
                end = lastBreak(LineStart::InsideWord);
            const bool splits = end == begin;
            if (splits)
                end = i;
            broken.splitsWord = broken.splitsWord || splits;
            broken.insideWord = broken.insideWord || splits || breaks[glyphs[end].cluster] != LineStart::BetweenWords ||
                                AfterSoftHyphen(end);
            addLine(std::exchange(begin, end), end, !splits && AfterSoftHyphen(end));
            i = end - 1;
            pen = 0;
        }
    }
    if (!glyphs.empty())
        addLine(begin, glyphs.size());
    return broken;
}

Text::Text(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {}
Text::Text(Text&&) noexcept = default;
Text& Text::operator=(Text&&) noexcept = default;
Text::~Text() = default;

void Text::Set(std::string_view newText) {
    if (text == newText)
        return;
    text = newText;
    layout.reset();
}

Text::Layout& Text::Shaped() const {
    if (layout && layout->edition == Typeface::Edition())
        return *layout;
    layout = std::make_unique<Layout>();
    layout->edition = Typeface::Edition();
    std::vector<std::optional<Color>> colorOfByte;
    for (const TextSpan& span : ParseMarkup(text)) {
        layout->plain += span.text;
        colorOfByte.resize(layout->plain.size(), span.color);
    }
    std::ranges::replace_if(layout->plain, [](char letter) { return letter == '\t' || letter == '\r'; }, ' ');
    layout->glyphs = Typeface::Shape(layout->plain);
    for (const Typeface::Glyph& glyph : layout->glyphs)
        layout->colors.push_back(colorOfByte[glyph.cluster]);
    return *layout;
}

const Text::Layout& Text::Arranged(Vec2 box) const {
    Layout& shaped = Shaped();
    if (shaped.arranged && shaped.box == box && shaped.style == style)
        return shaped;
    shaped.box = box;
    shaped.style = style;
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    for (shaped.size = style.size;; shaped.size = std::max(smallest, shaped.size * 0.97f)) {
        shaped.arranged = shaped.Break(style.wrap && box.x > 0 ? box.x / shaped.size : Unlimited);
        if (!(shaped.size > smallest) || (shaped.Fits(*shaped.arranged, shaped.size) && !shaped.arranged->insideWord))
            return shaped;
    }
}

Vec2 Text::Measure(float width) const {
    Layout& shaped = Shaped();
    const float limit = style.wrap && width > 0 ? width / style.size : Unlimited;
    if (std::exchange(shaped.measuredWidth, limit) != limit || !shaped.measured)
        shaped.measured = shaped.Break(limit);
    return Vec2{shaped.measured->width, shaped.measured->lines.size() * style.lineHeight} * style.size;
}

float Text::SizeIn(Vec2 box) const {
    return Arranged(box).size;
}

bool Text::Fits(Vec2 box) const {
    const Layout& laid = Arranged(box);
    return laid.Fits(*laid.arranged, laid.size);
}

float Text::WidthIn(Vec2 box) const {
    const Layout& laid = Arranged(box);
    return laid.arranged->width * laid.size;
}

float Text::HeightIn(Vec2 box) const {
    const Layout& laid = Arranged(box);
    return laid.arranged->lines.size() * style.lineHeight * laid.size;
}

bool Text::SplitsWordIn(Vec2 box) const {
    return Arranged(box).arranged->splitsWord;
}

std::vector<std::string> Text::LinesIn(Vec2 box) const {
    const Layout& laid = Arranged(box);
    const auto byteOf = [&](std::size_t glyph) {
        return glyph < laid.glyphs.size() ? laid.glyphs[glyph].cluster : laid.plain.size();
    };
    std::vector<std::string> lines;
    for (const Layout::Line& line : laid.arranged->lines) {
        std::string& read = lines.emplace_back();
        for (std::string_view rest =
                 std::string_view(laid.plain).substr(byteOf(line.begin), byteOf(line.end) - byteOf(line.begin));
             !rest.empty();) {
            const std::size_t hidden = std::min(rest.find(SoftHyphen), rest.size());
            read += rest.substr(0, hidden);
            rest.remove_prefix(std::min(rest.size(), hidden + SoftHyphen.size()));
        }
        if (line.hyphen)
            read += '-';
    }
    return lines;
}

void Text::Draw(const Painter& painter, const Rect& box) const {
    const Layout& laid = Arranged(box.Size());
    const auto share = [](TextAlign align) { return static_cast<float>(align) / 2; };
    const float lineHeight = style.lineHeight * laid.size;
    const float top = box.y + (box.height - laid.arranged->lines.size() * lineHeight) * share(style.vertical);

    // All outlines go first, so that none covers a neighbouring letter.
    for (const bool outlining : {true, false}) {
        if (outlining && style.outline <= 0)
            continue;
        const Typeface::Sizing sizing = Typeface::SizingOf(painter, laid.size, outlining ? style.outline : 0);
        for (float y = top; const Layout::Line& line : laid.arranged->lines) {
            const float width = line.width * laid.size;
            const Rect area{box.x + (box.width - width) * share(style.horizontal), y, width, lineHeight};
            y += lineHeight;
            if (!painter.Shows(area.Grown(laid.size / 2)))
                continue;
            Vec2 pen{area.x, area.Centre().y + baseline * laid.size};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Color fill = laid.colors[i] ? *laid.colors[i] * Color{1, 1, 1, style.color.a} : style.color;
                Typeface::Paint(painter, sizing, laid.glyphs[i], pen,
                                outlining ? style.outlineColor * Color{1, 1, 1, fill.a} : fill);
                pen.x += laid.glyphs[i].advance * laid.size;
            }
            if (line.hyphen) {
                const Color fill = laid.colors[line.end - 1]
                                       ? *laid.colors[line.end - 1] * Color{1, 1, 1, style.color.a}
                                       : style.color;
                Typeface::Paint(painter, sizing, *laid.hyphen, pen,
                                outlining ? style.outlineColor * Color{1, 1, 1, fill.a} : fill);
            }
        }
    }
}

} // namespace engine
