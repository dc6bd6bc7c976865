/*
 * Makes the widgets that the screens are put together from, with their pictures, sizes, text
 * styles and sounds. Containers mark themselves with a `Ground`, light or dark, and the text and
 * well builders look upwards for the nearest one to choose their colours or picture. That look is
 * taken once, when the widget is made, so a container needs its mark before its contents are
 * added. Most builders return the new widget for further chaining; some return an inner part
 * instead, such as the label of a ribbon.
 */
#include "ui/theme/theme.h"

#include "core/sound/sound_manager.h"
#include "core/text/color_utils.h"
#include "engine/anim/tween.h"
#include "engine/ui/containers.h"
#include "ui/theme/top_container_popup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace duskhold::Theme {

using engine::Image;
using engine::Label;
using engine::TextStyle;
using engine::Widget;
namespace Anchor = engine::Anchor;

namespace {

constexpr float SmallestText = 18;

/// Tells the texts below it what they stand on.
struct Ground final : engine::Component {
    explicit Ground(bool light) : light(light) {}
    bool light;
};

// The nearest mark from the parent upwards decides, and with none at all the ground counts as
// dark.
bool OnLightGround(Parent parent) {
    const engine::Ref<Ground> ground = parent.Owner().GetInParent<Ground>();
    return ground && ground->light;
}

// The names are indexed by the value of `Tone`, so both must keep the same order. For the tone
// with the value 3, "button_" becomes "Graphics/Theme/button_red".
std::string Toned(std::string_view family, Tone tone) {
    constexpr const char* Names[] = {"green", "blue", "gold", "red", "grey", "violet"};
    return PartPath(std::string(family) + Names[static_cast<int>(tone)]);
}

// The grey bar's picture goes by the name of white, so `Toned` would ask for the wrong path.
std::string FillPath(Tone tone) {
    return tone == Tone::Grey ? PartPath("bar_fill_white") : Toned("bar_fill_", tone);
}

TextStyle Outlined(float size) {
    // Text may shrink to 18 but no further, and a style that starts smaller gets its own size as
    // the limit: 36 can go down to 18, while 16 stays at 16.
    return {.size = size, .minSize = std::min(size, SmallestText)};
}

Label& Prose(Parent parent, std::string text, float size, bool wrap, engine::Color onDark) {
    TextStyle style = Outlined(size);
    style.wrap = wrap;
    style.color = onDark;
    // On a light ground the caller's colour is dropped for brown, and the outline goes with it.
    if (OnLightGround(parent)) {
        style.color = Colors::Brown;
        style.outline = 0;
    }
    return parent.AddChild<Label>("text", std::move(text), style);
}

std::string CardPath(CardKind kind) {
    return PartPath(kind == CardKind::Gold ? "card_gold" : kind == CardKind::Grey ? "card_grey" : "card");
}

// Returns the type it was given, so that a button can go on with calls of its own, as `CardButton`
// does.
template <class Part>
Part& AsCard(Part& card) {
    return card.AsRow(Gap::Medium).Padding({16, 10, 16, 15}).MinSize(0, 64).FillX().template With<Ground>(true);
}

template <class View, class... Arguments>
View& InWell(Parent parent, Arguments... arguments) {
    View& view = parent.AddChild<View>("list", arguments...);
    // The view carries no mark of its own: its contents find the same ground as the parent, and
    // the picture is chosen to match.
    const bool light = OnLightGround(parent);
    view.SetGround(PartPath(light ? "well" : "well_dark"), 4).SetThumb(PartPath("scroll_thumb"));
    return view.FillX().Gap(10).Padding({20, Gap::Medium});
}

// Lets a window know which panel is its own. Any other parent is left as it is.
void PopAlong(Parent parent, Widget& panel) {
    if (auto* window = dynamic_cast<engine::WindowBase*>(&parent))
        window->panel = panel;
}

} // namespace

std::string PartPath(std::string_view name) {
    return "Graphics/Theme/" + std::string(name);
}

std::string Glyph(std::string_view name) {
    return PartPath("glyph_" + std::string(name));
}

Label& Title(Parent parent, std::string text) {
    return parent.AddChild<Label>("title", std::move(text), Outlined(36));
}

Label& Heading(Parent parent, std::string text) {
    return Prose(parent, std::move(text), 27, false, Colors::Gold);
}

Label& Text(Parent parent, std::string text) {
    return Prose(parent, std::move(text), 23, true, {});
}

Label& Caption(Parent parent, std::string text) {
    return Prose(parent, std::move(text), SmallestText, true, Colors::Cream);
}

engine::TextField& Field(Parent parent, std::string name, std::string hint, bool secret) {
    // The field lies on the light well wherever it stands, so its text is brown without asking for
    // the ground.
    TextStyle style{.size = 24, .color = Colors::Brown, .outline = 0, .minSize = SmallestText};
    auto& field = parent.AddChild<engine::TextField>(std::move(name), PartPath("well"), std::move(hint), style, secret);
    field.SetHintColor(engine::Color::Rgb(0xa88664));
    // The clear button at its end takes the field's whole height.
    return field.AsRow().Padding({18, 0, 0, 0}).MinSize(0, 56).FillX();
}

Label& Value(Parent parent, std::string text) {
    return parent.AddChild<Label>("value", std::move(text), Outlined(24));
}

Label& Notice(Parent parent, std::string text) {
    return parent.AddChild<Label>("value", std::move(text), Outlined(28)).Wrap();
}

// The narrowest that the text can be on one line, measured at the smallest size its style allows.
// A style with size 24 and a least size of 18 is measured at 18; a least size of zero means no
// shrinking, and the full size counts.
float LeastWidth(const TextStyle& style, std::string_view text) {
    TextStyle line = style;
    line.wrap = false;
    line.size = line.minSize > 0 ? std::min(line.minSize, line.size) : line.size;
    return engine::Text(std::string(text), line).Measure().x;
}

Label& SetShrinkingText(Label& label, std::string_view text, float room) {
    // Less than a pixel over is not seen, and a second line costs the height of one.
    constexpr float Unseen = 1;
    // With the size and the line height this gives the limit in height: 2 x 24 x 1.25 is 60. A
    // label that does not wrap gets 1e9, which also lifts the limit of an earlier call.
    constexpr float MostLines = 2;
    // Shrunk by more than a tenth, a name on one line looks smaller than its neighbours' beside it, so it wraps.
    constexpr float LeastShare = 0.9f;
    const TextStyle& style = label.Style();
    TextStyle whole = style;
    whole.wrap = false;
    const float width = engine::Text(std::string(text), whole).Measure().x;
    // Wraps if even the least size is too wide, or if fitting would take off more than a tenth. In
    // a room of 100, a full width of 110 counts as 99 and may stay on one line, while 120 counts
    // as 108 and wraps.
    const bool wraps = LeastWidth(style, text) > room + Unseen || width * LeastShare > room + Unseen;
    // Any more than two lines, and it shrinks instead.
    label.Wrap(wraps).MaxHeight(wraps ? std::ceil(MostLines * style.size * style.lineHeight) : 1e9f);
    return label.SetText(text);
}

Widget& Row(Parent parent, float gap) {
    return parent.AddChild("row").AsRow(gap).FillX();
}

Widget& Column(Parent parent, float gap) {
    return parent.AddChild("column").AsColumn(gap).FillX();
}

Widget& Grid(Parent parent, int columns, float gap) {
    return parent.AddChild("grid").AsGrid(columns, gap).FillX();
}

Widget& Spacer(Parent parent) {
    return parent.AddChild("spacer").Fill();
}

Image& Divider(Parent parent) {
    return parent.AddChild<Image>("divider", PartPath("divider")).FillX().Height(6);
}

Image& Well(Parent parent) {
    Image& well = parent.AddChild<Image>("well", PartPath(OnLightGround(parent) ? "well" : "well_dark"));
    return well.AsColumn(10).Padding(16).FillX();
}

Image& Card(Parent parent, CardKind kind) {
    return AsCard(parent.AddChild<Image>("card", CardPath(kind)));
}

engine::Button& CardButton(Parent parent, std::string name, CardKind kind) {
    return Audible(AsCard(parent.AddChild<engine::Button>(std::move(name), CardPath(kind))).SetSquash(0.97f));
}

void SetCardKind(Image& card, CardKind kind) {
    // Texts that are there already keep the colours they were made with.
    card.SetPicture(CardPath(kind));
    // A card is always light, whatever it lies on, so its texts are brown.
    if (!card.Owner().Get<Ground>())
        card.Owner().Add<Ground>(true);
}

engine::ScrollView& ScrollList(Parent parent) {
    return InWell<engine::ScrollView>(parent, engine::Scrolls::Down);
}

engine::ScrollView& ScrollRow(Parent parent) {
    // The later calls replace the gap and the padding that `InWell` has set.
    return InWell<engine::ScrollView>(parent, engine::Scrolls::Across).Gap(Gap::Medium).Padding(18);
}

Image& Panel(Parent parent) {
    return parent.AddChild<Image>("panel", PartPath("panel_dark"))
        .AsColumn(Gap::Small)
        .Padding({20, 16})
        .With<Ground>(false);
}

Image& Pill(Parent parent) {
    Image& pill = parent.AddChild<Image>("pill", PartPath("pill"));
    return pill.AsRow(Gap::Small).Padding({16, 2}).MinSize(64, 40).With<Ground>(false);
}

Image& Tag(Parent parent, std::string text, Tone tone) {
    Image& tag = parent.AddChild<Image>("tag", FillPath(tone)).Padding({8, 0, 8, 1});
    // Replaces the larger style that `Value` gives its label.
    Value(tag, std::move(text)).SetStyle(Outlined(SmallestText));
    return tag;
}

Image& Bubble(Parent parent) {
    Image& bubble = parent.AddChild<Image>("bubble", PartPath("bubble"));
    return bubble.AsColumn(Gap::Small).Padding({20, 14, 20, 20}).With<Ground>(true);
}

Label& Ribbon(Parent parent, std::string text, Tone tone) {
    // Red and green share the ribbon whose name has no tone in it; the other tones have pictures
    // of their own.
    const bool plain = tone == Tone::Red || tone == Tone::Green;
    Image& ribbon = parent.AddChild<Image>("ribbon", plain ? PartPath("ribbon") : Toned("ribbon_", tone));
    Label& title = Title(ribbon.Height(84).MinSize(380, 0).Padding({76, 6, 76, 20}), std::move(text));
    // A title too long for one line at a readable size takes two, set closer than prose.
    TextStyle style = title.Style();
    style.wrap = true;
    style.lineHeight = 1.1f;
    return title.SetStyle(style).FillY();
}

Image& Icon(Parent parent, std::string_view path, float size) {
    return parent.AddChild<Image>("icon", path).Size(size);
}

Image& Emblem(Parent parent, std::string_view path) {
    // An icon within an icon: what comes back is the inner picture, so chained calls change that
    // and not the disc.
    return Icon(Icon(parent, PartPath("disc"), 66).SetColor(engine::Color::Rgb(0xc98a4b)), path, 46);
}

Image& Backdrop(Parent parent, std::string_view path) {
    return parent.AddChild<Image>("backdrop", path).SetScaling(Image::Scaling::Cover).Cover();
}

Image& Rays(Parent parent, float size) {
    Image& rays = parent.AddChild<Image>("rays", PartPath("rays")).SetColor(Colors::Gold).At(Anchor::Centre).Size(size);
    // A full turn in 24 seconds is 15 degrees a second. The linear ease keeps the speed even where
    // one loop joins the next.
    engine::Tweens::Rotate(rays.Owner(), 360, engine::RealSeconds(24))
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Forever);
    return rays;
}

Image& Selection(Parent cell) {
    return cell.AddChild<Image>("selection", PartPath("selection")).Cover(-6);
}

Image& Dot(Parent parent) {
    return parent.AddChild<Image>("dot", PartPath("badge")).At(Anchor::TopRight, {4, -4});
}

// The text waits in `firstText`, because the label that shows it is made in `OnAttach`.
TextButton::TextButton(std::string text, Tone tone)
    : WidgetOf(Toned("button_", tone)), firstText(std::move(text)), tone(tone) {
    AsRow(8).Padding({24, 2, 24, 10}).MinSize(190, 68);
    Audible(*this);
}

void TextButton::OnAttach() {
    With<Ground>(false);
    // Made before the caption so that it comes first in the row, and hidden until `SetIcon` gives
    // it a picture.
    icon = Theme::Icon(*this, {}, 38).Hidden();
    caption = AddChild<Label>("caption", std::string(), Outlined(27));
    SetText(firstText);
}

TextButton& TextButton::SetText(std::string_view text) {
    // An empty text hides the label, and a later one brings it back.
    caption->SetText(text).Show(!text.empty());
    return *this;
}

TextButton& TextButton::SetTone(Tone newTone) {
    tone = newTone;
    SetPicture(Toned("button_", tone));
    return *this;
}

TextButton& TextButton::SetIcon(std::string_view path) {
    icon->SetPicture(path).Show(!path.empty());
    return *this;
}

TextButton& TextButton::Large() {
    // This and `Small` restyle the caption and the icon along with the button, so they need what
    // `OnAttach` makes.
    caption->SetStyle(Outlined(38));
    icon->Size(56);
    return MinSize(300, 96);
}

TextButton& TextButton::Small() {
    caption->SetStyle(Outlined(22));
    icon->Size(30);
    return Padding({16, 2, 16, 9}).MinSize(120, 60);
}

IconButton::IconButton(std::string_view iconPath, Tone tone, float size)
    : WidgetOf(Toned("button_round_", tone)), iconPath(iconPath), size(size) {
    Size(size);
    Audible(*this);
}

namespace {
/// Of an icon button's size: its icon, and how far above the centre the icon stands.
constexpr float IconShare = 0.6f, IconRise = 0.04f;
} // namespace

void IconButton::OnAttach() {
    // A button of size 100 has an icon of 60 that stands 4 above the centre.
    icon = Theme::Icon(*this, iconPath, size * IconShare).At(Anchor::Centre, {0, -size * IconRise});
}

IconButton& IconButton::SetTone(Tone tone) {
    SetPicture(Toned("button_round_", tone));
    return *this;
}

IconButton& IconButton::SetCaption(std::string_view text, float width) {
    // The text grows with the button between two limits: a size of 100 gives 22, 66 would give
    // 14.5 and is raised to 18, and 140 would give 30.8 and is held at 28.
    const TextStyle style{.size = std::clamp(size * 0.22f, SmallestText, 28.f), .minSize = SmallestText};
    // Its first line lies across the button's rim below the icon, a good way clear of it, since marks above the line
    // (Thai, Vietnamese) reach higher than its box; a second hangs below.
    const float belowIcon = size * (0.5f - IconShare / 2 + IconRise);
    // How far above the button's foot the caption's top edge lies. At size 100 there are 24 below
    // the icon; 22 x 0.45 rounds up to 10, which leaves 14. It does not go below the foot.
    const float overFoot = std::max(0.f, belowIcon - std::ceil(style.size * 0.45f));
    // The label is made once and keeps its style and place; later calls change its text, wrapping
    // and width.
    if (!caption) {
        // It has only the room between its neighbours.
        caption = AddChild<Label>("caption", std::string(), style);
        // With the pivot at the top, a second line makes the caption grow downwards and leaves the
        // first where it is.
        caption->At(Anchor::Bottom, {0, -overFoot}).Pivot(Anchor::Top);
    }
    // Too long for one line at its least size, it takes two; a word too long for the room takes a little of the
    // space beside the button, as a short neighbour leaves it free.
    constexpr float MostSpread = 1.25f;
    // Without a positive width from the caller, the room is 1.3 times the button: 130 for a size
    // of 100.
    const float room = width > 0 ? width : size * 1.3f;
    float longestWord = 0;
    for (std::size_t start = 0; start < text.size();) {
        // `find` answers `npos` after the last space, and the minimum turns that into the end of
        // the text, so the last word is measured too and the loop then ends.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        longestWord = std::max(longestWord, LeastWidth(caption->Style(), text.substr(start, end - start)));
        start = end + 1;
    }
    caption->Wrap(LeastWidth(caption->Style(), text) > room);
    // With a room of 130 the limit is 162.5: a longest word of 90 leaves 130, one of 150 widens it
    // to 150, and one of 200 stops at the limit.
    const float most = std::min(std::max(room, std::ceil(longestWord)), room * MostSpread);
    caption->MaxWidth(most);
    caption->SetText(text);
    // How far the caption hangs below the button's foot: a height of 40 that starts 14 above it
    // leaves 26.
    captionDrop =
        std::max(0.f, std::ceil(engine::Text(std::string(text), caption->Style()).Measure(most).y) - overFoot);
    return *this;
}

TextButton& Button(Parent parent, std::string name, std::string text, Tone tone) {
    return parent.AddChild<TextButton>(std::move(name), std::move(text), tone);
}

IconButton& RoundButton(Parent parent, std::string name, std::string_view iconPath, Tone tone, float size) {
    return parent.AddChild<IconButton>(std::move(name), iconPath, tone, size);
}

engine::Button& Audible(engine::Button& button) {
    // The sound is a click listener like any other, so clearing a button's listeners silences it
    // as well.
    return button.OnClick([] { SoundManager::Play(SoundUI::sfx_ui_select); });
}

engine::Slider& ProgressBar(Parent parent, Tone tone) {
    auto& bar = parent.AddChild<engine::Slider>("bar", PartPath("bar_back"), FillPath(tone));
    return bar.FillX().Height(32).With<Ground>(false);
}

engine::Slider& Slider(Parent parent, std::string name) {
    auto& slider = parent.AddChild<engine::Slider>(std::move(name), PartPath("bar_back"), PartPath("bar_fill_blue"),
                                                   PartPath("slider_knob"));
    // Sounds when the knob is let go, not at each change during a drag.
    slider.released.Add([] { SoundManager::Play(SoundUI::sfx_ui_select); });
    return slider.FillX().Height(56);
}

engine::Toggle& Toggle(Parent parent, std::string name, bool on) {
    auto& toggle = parent.AddChild<engine::Toggle>(std::move(name), PartPath("toggle_on"), PartPath("toggle_off"), on);
    Audible(toggle);
    return toggle.Size(96, 56);
}

Label& StatRow(Parent parent, std::string_view iconPath, std::string name, std::string value) {
    Widget& row = Row(parent, 10);
    // An empty path leaves the icon out, and the name moves to the front of the row.
    if (!iconPath.empty())
        Icon(row, iconPath, IconSize::Small);
    Text(row, std::move(name)).AlignLeft();
    // The value's label comes back, not the row, so the caller can change the number later.
    return Value(row, std::move(value));
}

WindowFrame& Window(Parent parent, std::string title, float width, WindowLook look) {
    auto& frame = parent.AddChild<WindowFrame>("window", PartPath(look.dark ? "window_dark" : "window"));
    // The mark goes on before the title and the caller's contents, whose colours depend on it.
    frame.Width(width).AsColumn(18).Padding({36, 62, 36, 42}).Margin({0, 48, 0, 10}).With<Ground>(!look.dark);
    frame.BlockPresses();
    PopAlong(parent, frame);

    frame.title = Ribbon(frame, std::move(title), look.ribbon);
    // `Ribbon` returns its label, so the banner that has to be placed is the label's parent. It
    // stays 100 narrower than the window.
    frame.title->ParentWidget()->At(Anchor::Top, {0, -32}).MaxWidth(width - 100);
    // Without the button `frame.closeButton` stays unset and no `TopContainerPopup` is added; the
    // panel for a missing network is built that way.
    if (look.closeButton) {
        frame.closeButton =
            frame.AddChild<engine::Button>("close_btn", PartPath("button_close")).At(Anchor::TopRight, {16, -16});
        frame.With<TopContainerPopup>(frame.closeButton);
    }
    return frame;
}

PageBody& Page(Parent parent, std::string title, std::string_view backdropPath) {
    Widget& page = parent.AddChild("page").Cover().AsColumn(10).Padding(PagePadding).With<Ground>(false);
    Backdrop(page, backdropPath);

    Widget& header = Row(page);
    IconButton& back = RoundButton(header, "close_btn", Glyph("back"), Tone::Red);
    // Closing has a sound of its own.
    back.clicked.Clear();
    // Comes after the clearing, which would also have dropped any listener added here.
    header.With<TopContainerPopup>(back);

    auto& body = page.AddChild<PageBody>("body").AsColumn(Gap::Medium).Fill();
    // The title and the corner belong to the header, outside the body. The body keeps hold of
    // both, since it is all that the caller gets back.
    body.title = Title(header, std::move(title)).AlignLeft();
    body.corner = header.AddChild("corner").AsRow(Gap::Medium);
    return body;
}

namespace {

/// A rarity's tone, and the colours of its text: on a dark ground those that the item frames, story cards and draws'
/// chests are painted in, and on parchment a darker one of each hue.
struct RarityLook {
    Tone tone;
    std::uint32_t onDark, onLight;
};
// The position in the table is the rarity, from 0 to 5, so the order matters.
constexpr RarityLook Rarities[] = {{Tone::Grey, 0xb9b5c6, 0x7c7691}, {Tone::Green, 0x6fd04f, 0x3b8943},
                                   {Tone::Blue, 0x5aa9f5, 0x2f6fd0}, {Tone::Violet, 0xab72ee, 0x7a45bf},
                                   {Tone::Gold, 0xffc53d, 0xad6d28}, {Tone::Red, 0xf0604d, 0xbd3a3f}};

const RarityLook& LookOf(int rarity) {
    // A rarity outside the table takes the nearest end: -1 reads as 0 and 9 as 5.
    return Rarities[std::clamp(rarity, 0, static_cast<int>(std::size(Rarities)) - 1)];
}

} // namespace

Tone RarityTone(int rarity) {
    return LookOf(rarity).tone;
}

engine::Color RarityColor(int rarity, bool onLight) {
    return engine::Color::Rgb(onLight ? LookOf(rarity).onLight : LookOf(rarity).onDark);
}

std::string RarityText(int rarity, std::string_view text, bool onLight) {
    const RarityLook& look = LookOf(rarity);
    // The number is padded to six hexadecimal digits, so a colour with a small red part keeps its
    // leading zeros: 0x3b8943 becomes "#3B8943".
    return ColorUtils::GetStringWithColor(fmt::format("#{:06X}", onLight ? look.onLight : look.onDark), text);
}

} // namespace duskhold::Theme
