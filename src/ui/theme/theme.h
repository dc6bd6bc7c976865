/// The theme: the parts that every screen is composed of, so that no screen has colours or positions of its own.
///
/// Each function adds a part to `parent` and answers it, ready for the setters of "engine/ui/widget.h". Texts come
/// already localized. A `name` is what tutorials and play-tests find the part by. `ScreenConfirm` is the example.
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace duskhold::Theme {

using Parent = engine::WidgetCore&;

/// Green confirms, blue navigates, gold claims, red quits, grey is locked.
enum class Tone { Green, Blue, Gold, Red, Grey, Violet };
// The one look of each rarity, from Common (0) to Divine (5), on every screen; beyond them, the nearest.

/// The tone of a rarity's tags, bars and buttons.
Tone RarityTone(int rarity);
/// The colour of a rarity's frames and light, as its pictures are painted. On a light ground, as a text without an
/// outline on parchment, a darker colour of the same hue, which reads there.
engine::Color RarityColor(int rarity, bool onLight = false);
/// The text in its rarity's colour, as rich text; by default as a window's parchment shows it.
std::string RarityText(int rarity, std::string_view text, bool onLight = true);

namespace Gap {
inline constexpr float Small = 6, Medium = 14, Large = 28;
}
namespace IconSize {
inline constexpr float Small = 34, Medium = 52, Large = 80, Cell = 96, Huge = 140;
}
namespace WindowWidth {
inline constexpr float Small = 600, Medium = 820, Large = 1100;
}

namespace Colors {
inline constexpr engine::Color Brown = engine::Color::Rgb(0x7a4a28), Cream = engine::Color::Rgb(0xfff3d6);
inline constexpr engine::Color Gold = engine::Color::Rgb(0xffd45e), Muted = engine::Color::Rgb(0xe3d2b8);
/// For outlined text.
inline constexpr engine::Color Good = engine::Color::Rgb(0x8ee866), Bad = engine::Color::Rgb(0xff7a68);
/// What lies ahead and cannot be reached yet, and a road on the adventure's map.
inline constexpr engine::Color Locked = engine::Color::Rgb(0xa9a3bd), Road = engine::Color::Rgb(0xf1dba6);
} // namespace Colors

/// "Graphics/Theme/" and the name.
std::string PartPath(std::string_view name);
/// One of the theme's small symbols: "lock", "check", "star".
std::string Glyph(std::string_view name);

// Texts. Where one is brown on parchment, it is light by itself on anything else. All shrink when they lack room.

/// Large, white and outlined.
engine::Label& Title(Parent parent, std::string text = {});
/// One line over a section or on a card.
engine::Label& Heading(Parent parent, std::string text = {});
/// Running text, which wraps.
engine::Label& Text(Parent parent, std::string text = {});
/// Small print, which wraps.
engine::Label& Caption(Parent parent, std::string text = {});
/// A number or a word, white and outlined on any ground.
engine::Label& Value(Parent parent, std::string text = {});
/// The line of a notice that lies over everything for a moment: white and outlined, and larger than a value, so that
/// it is read at a glance at every window shape.
engine::Label& Notice(Parent parent, std::string text = {});
/// How wide `text` is on one line at the least size of `style`.
float LeastWidth(const engine::TextStyle& style, std::string_view text);
/// Gives a label that shrinks its text, which takes two lines where one is wider than `room` even at its least size
/// or shrunk by more than a tenth, and no more: it shrinks until two are enough.
engine::Label& SetShrinkingText(engine::Label& label, std::string_view text, float room);

// Arrangement. These are as wide as their parent allows, and centre their content.

engine::Widget& Row(Parent parent, float gap = Gap::Medium);
engine::Widget& Column(Parent parent, float gap = Gap::Medium);
/// With 0 columns, as many as fit.
engine::Widget& Grid(Parent parent, int columns = 0, float gap = Gap::Medium);
/// Takes the spare room of a row or a column.
engine::Widget& Spacer(Parent parent);
engine::Image& Divider(Parent parent);

/// A sunken area: a column.
engine::Image& Well(Parent parent);
enum class CardKind { Plain, Gold, Grey };
/// One entry of a list: a row. Gold is chosen or claimable, grey is done or locked.
engine::Image& Card(Parent parent, CardKind kind = CardKind::Plain);
engine::Button& CardButton(Parent parent, std::string name, CardKind kind = CardKind::Plain);
void SetCardKind(engine::Image& card, CardKind kind);
/// A well that scrolls down; `AsGrid` makes it a grid. It grows with its content until its window fills the screen.
engine::ScrollView& ScrollList(Parent parent);
/// A well that scrolls across.
engine::ScrollView& ScrollRow(Parent parent);

// These fit their content.

/// A dark box over a scene, for tooltips and the battle's panels: a column.
engine::Image& Panel(Parent parent);
/// A dark lozenge for a counter: a row.
engine::Image& Pill(Parent parent);
/// A word or two on a small coloured strip: "New", "Bonus".
engine::Image& Tag(Parent parent, std::string text, Tone tone = Tone::Red);
/// A white speech bubble: a column.
engine::Image& Bubble(Parent parent);
/// A title on a ribbon; answers its label.
engine::Label& Ribbon(Parent parent, std::string text, Tone tone = Tone::Red);

// Pictures.

engine::Image& Icon(Parent parent, std::string_view path = {}, float size = IconSize::Medium);
/// An icon on a brown disc, for the white glyphs that would be lost on parchment.
engine::Image& Emblem(Parent parent, std::string_view path);
/// Covers its parent.
engine::Image& Backdrop(Parent parent, std::string_view path);
/// Light that turns slowly behind a reward. It floats at its parent's centre, under what is added later.
engine::Image& Rays(Parent parent, float size);
/// The gold frame around a chosen cell.
engine::Image& Selection(Parent cell);
/// A red dot on the corner of `parent`. A `NotificationView` brings one that shows itself.
engine::Image& Dot(Parent parent);

// Controls. They click audibly.

class TextButton : public engine::WidgetOf<TextButton, engine::Button> {
public:
    TextButton(std::string text, Tone tone);

    engine::Label& Caption() const { return *caption; }
    TextButton& SetText(std::string_view text);
    TextButton& SetTone(Tone tone);
    Tone GetTone() const { return tone; }
    /// In front of the text.
    TextButton& SetIcon(std::string_view path);
    /// For the one main action of a screen, and for a button inside a card.
    TextButton& Large();
    TextButton& Small();
    TextButton& OnClick(std::function<void()> handler) { return clicked.Add(std::move(handler)), *this; }

protected:
    void OnAttach() override;

private:
    std::string firstText;
    Tone tone;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> caption;
};

class IconButton final : public engine::WidgetOf<IconButton, engine::Button> {
public:
    IconButton(std::string_view iconPath, Tone tone, float size);

    engine::Image& Icon() const { return *icon; }
    IconButton& SetTone(Tone tone);
    /// A word across its foot, at most `width` long: by default a little wider than the button.
    IconButton& SetCaption(std::string_view text, float width = 0);
    /// How far below its foot the caption, and whatever else was hung there, reaches: the room that its neighbours
    /// below must leave it.
    float Hanging() const { return std::max(captionDrop, hung); }
    /// Something else hangs from the foot, so far down.
    IconButton& Hang(float depth) { return hung = std::max(hung, depth), *this; }
    IconButton& OnClick(std::function<void()> handler) { return clicked.Add(std::move(handler)), *this; }

private:
    void OnAttach() override;

    std::string iconPath;
    float size;
    float captionDrop = 0;
    float hung = 0;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> caption;
};

TextButton& Button(Parent parent, std::string name, std::string text, Tone tone = Tone::Green);
IconButton& RoundButton(Parent parent, std::string name, std::string_view iconPath, Tone tone = Tone::Blue,
                        float size = 68);
/// Gives any other button the theme's click.
engine::Button& Audible(engine::Button& button);

/// A text added to it lies on top: `Theme::Value(bar, "3/5")`.
engine::Slider& ProgressBar(Parent parent, Tone tone = Tone::Green);
engine::Slider& Slider(Parent parent, std::string name);
engine::Toggle& Toggle(Parent parent, std::string name, bool on = false);

/// A line to type in, sunken into the ground; `hint` shows while it is empty, and a secret shows dots.
engine::TextField& Field(Parent parent, std::string name, std::string hint, bool secret = false);
/// A line of a table: an icon (if there is a path), a name and, at the right, the value's label, which it answers.
engine::Label& StatRow(Parent parent, std::string_view iconPath, std::string name, std::string value = {});

// Whole windows. The close button of either is named "close_btn" and does what the back key does.

struct WindowLook {
    Tone ribbon = Tone::Red;
    bool closeButton = true;
    /// Night blue in place of parchment.
    bool dark = false;
};

/// Parchment in a wooden frame under a ribbon: a column, as tall as its content. `FillY` makes it as tall as it can be.
class WindowFrame final : public engine::WidgetOf<WindowFrame, engine::Image> {
public:
    using WidgetOf::WidgetOf;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> closeButton;
};

WindowFrame& Window(Parent parent, std::string title, float width = WindowWidth::Small, WindowLook look = {});

/// A whole screen over a backdrop: a column under a header with a back button and the title.
class PageBody final : public engine::WidgetOf<PageBody> {
public:
    engine::Ref<engine::Label> title;
    /// A row at the right of the header, for money bars.
    engine::Ref<engine::Widget> corner;
};

/// The room a page keeps about its header and body; a body that runs to the screen's edges gives it back.
inline constexpr engine::Insets PagePadding{20, 12, 20, 18};
PageBody& Page(Parent parent, std::string title, std::string_view backdropPath);

} // namespace duskhold::Theme
