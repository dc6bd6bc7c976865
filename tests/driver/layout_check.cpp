#include "driver/layout_check.h"

#include "driver/game.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/containers.h"
#include "engine/ui/controls.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/views.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace test::Layout {
namespace {

using namespace engine;

/// Pixels that two parts may share, or that a part may lose to the screen's edge, before anyone notices.
constexpr float Slack = 2;
/// A widget at least this share of the screen is a layer that holds parts, not a part.
constexpr float LayerShare = 0.5f;

/// The corners on the screen, in turn, of a turned rectangle, such as a slot of a wheel that spins; none for an
/// upright one, which covers all of its upright box.
using Corners = std::optional<std::array<Vec2, 4>>;

struct Part {
    Ref<Widget> widget;
    Rect rect;
    const Object* canvas = nullptr;
    const Object* window = nullptr;
    Corners turned;
    /// Its rectangle in its own frame, with all that hangs out of it, which its corners are of.
    Rect local;
};

/// A text, or a picture that a text must keep clear of, where its ink lies on the screen.
struct Drawn {
    Ref<Widget> widget;
    Rect rect;
    const Object* canvas = nullptr;
    const Object* window = nullptr;
    Corners turned;
    /// Empty for a picture.
    std::string text;
    /// From back to front, among all that is drawn.
    std::size_t order = 0;
    /// For a text, the nearest picture that holds it, the ground it is written on, and that picture's order.
    const Object* ground = nullptr;
    std::size_t groundOrder = 0;
    /// The text lies wholly on its ground, as a count lies on its cell.
    bool onGround = false;
};

/// What is drawn before a text's ground lies under the ground, and is the concern of the parts around it. A text that
/// lies wholly on its ground is written on it, over the pictures that the ground holds, as a count on its icon; one
/// that hangs out of it, such as a caption under a round button, stands beside them and must keep clear of them.
bool IsGroundOf(const Drawn& picture, const Drawn& text) {
    return text.ground &&
           (picture.order < text.groundOrder || (text.onGround && picture.widget->Owner().IsWithin(*text.ground)));
}

/// Below this a widget has faded out of sight.
constexpr float Unseen = 0.05f;

std::string NameOf(const Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent ? fmt::format("{}/{}", parent->GetName(), object.GetName()) : object.GetName();
}

std::string Quoted(std::string_view text) {
    std::string plain = WithoutTags(text);
    std::ranges::replace(plain, '\n', ' ');
    return fmt::format("\"{}\"", plain);
}

float ScaleOf(const Affine& place) {
    return std::min(place.xAxis.Length(), place.yAxis.Length());
}

const Object* CanvasOf(Widget& widget) {
    Ref<Widget> top = widget;
    while (const Ref<Widget> parent = top->ParentWidget())
        top = parent;
    return &top->Owner();
}

/// What a list shows of a rectangle of its content.
Rect Clipped(const Object& object, Rect rect) {
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        const auto list = above->Get<ScrollView>();
        if (!list)
            continue;
        const Rect view = list->ScreenRect();
        const Vec2 low{std::max(rect.x, view.x), std::max(rect.y, view.y)};
        const Vec2 high{std::min(rect.Max().x, view.Max().x), std::min(rect.Max().y, view.Max().y)};
        rect = Rect::Between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
    return rect;
}

float OpacityOf(const Ref<Widget>& widget) {
    float opacity = 1;
    for (Ref<Widget> each = widget; each; each = each->ParentWidget())
        opacity *= each->Opacity();
    return opacity;
}

/// The upright rectangle around a rectangle of a widget's own frame, on the screen.
Rect OnScreen(Widget& widget, const Rect& local) {
    const Affine place = widget.ScreenTransform();
    const Vec2 corners[] = {place.Point(local.Min()), place.Point({local.Max().x, local.y}),
                            place.Point({local.x, local.Max().y}), place.Point(local.Max())};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::Between(low, high);
}

Corners TurnedCorners(Widget& widget, const Rect& local) {
    const Affine place = widget.ScreenTransform();
    if (std::abs(place.xAxis.y) <= 0.01f * place.xAxis.Length() &&
        std::abs(place.yAxis.x) <= 0.01f * place.yAxis.Length())
        return std::nullopt;
    return std::array{place.Point(local.Min()), place.Point({local.Max().x, local.y}), place.Point(local.Max()),
                      place.Point({local.x, local.Max().y})};
}

/// Where a label's lines are drawn in its own frame, as its style places them in its box, each as high as its letters
/// and not as its line with the spacing.
Rect InkOf(Label& label) {
    const Vec2 box = label.LaidOutSize();
    const TextStyle& style = label.Style();
    const engine::Text text(label.GetText(), style);
    const float spacing = (style.lineHeight - 1) * text.SizeIn(box);
    const Vec2 lines{text.WidthIn(box), text.HeightIn(box)};
    const auto share = [](TextAlign align) { return static_cast<float>(align) / 2; };
    return {-box.x / 2 + (box.x - lines.x) * share(style.horizontal),
            -box.y / 2 + (box.y - lines.y) * share(style.vertical) + spacing / 2, lines.x,
            std::max(0.f, lines.y - spacing)};
}

/// Where a picture that keeps its proportions is drawn in its own frame, as far as it is opaque.
Rect InkOf(Image& image) {
    const Vec2 box = image.LaidOutSize();
    const Picture picture = image.GetPicture();
    const Vec2 size = picture.Size();
    const Rect drawn = Rect::Around({}, size * std::min(Fraction(box.x, size.x), Fraction(box.y, size.y)));
    const Rect opaque = picture.Opaque();
    return {drawn.x + opaque.x * drawn.width, drawn.y + opaque.y * drawn.height, opaque.width * drawn.width,
            opaque.height * drawn.height};
}

/// How wide and how high two rectangles share; at or below 0 on an axis where they do not meet.
Vec2 Shared(const Rect& a, const Rect& b) {
    return {std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x), std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y)};
}

bool Meet(Vec2 shared) {
    return shared.x > Slack && shared.y > Slack;
}

/// Two rectangles share more than the slack: their upright boxes do, and where one is turned, no side of either
/// parts them.
bool Meet(const Rect& a, const Corners& turnedA, const Rect& b, const Corners& turnedB) {
    if (!Meet(Shared(a, b)))
        return false;
    if (!turnedA && !turnedB)
        return true;
    const auto cornersOf = [](const Rect& rect, const Corners& turned) {
        return turned ? *turned
                      : std::array{rect.Min(), Vec2{rect.Max().x, rect.y}, rect.Max(), Vec2{rect.x, rect.Max().y}};
    };
    const std::array<Vec2, 4> one = cornersOf(a, turnedA), other = cornersOf(b, turnedB);
    for (const std::array<Vec2, 4>* quad : {&one, &other}) {
        for (std::size_t side = 0; side < 2; ++side) {
            const Vec2 edge = (*quad)[side + 1] - (*quad)[side];
            const Vec2 across = Vec2{-edge.y, edge.x}.Normalized();
            const auto span = [&](const std::array<Vec2, 4>& corners) {
                const auto [low, high] = std::ranges::minmax(
                    corners | std::views::transform([&](Vec2 corner) { return Dot(corner, across); }));
                return std::pair{low, high};
            };
            const auto [lowA, highA] = span(one);
            const auto [lowB, highB] = span(other);
            if (std::min(highA, highB) - std::max(lowA, lowB) <= Slack)
                return false;
        }
    }
    return true;
}

bool IsControl(const Ref<Widget>& widget) {
    return widget->IsTappable() || widget.As<Button>() || widget.As<Joystick>();
}

std::vector<Ref<Object>> Named(const std::vector<std::string>& names) {
    std::vector<Ref<Object>> found;
    for (const std::string& name : names)
        std::ranges::move(Game::FindAll(name), std::back_inserter(found));
    return found;
}

bool IsAmong(const Object& object, const std::vector<Ref<Object>>& among) {
    return std::ranges::any_of(among, [&](const Ref<Object>& each) { return each.Get() == &object; });
}

bool IsUnderAny(const Object& object, const std::vector<Ref<Object>>& among) {
    return std::ranges::any_of(among, [&](const Ref<Object>& each) { return each && object.IsWithin(*each); });
}

/// A widget that paints a picture behind what it holds: an image, or a bar's track, on which its count is written.
bool DrawsGround(const Ref<Widget>& widget) {
    return widget.As<Image>() || widget.As<Slider>();
}

/// `orders` holds the place in the drawing of every widget met so far.
std::optional<Drawn> InkOf(const Ref<Widget>& widget, bool hasText, float layerArea,
                           const std::unordered_map<const Object*, std::size_t>& orders) {
    if (OpacityOf(widget) < Unseen)
        return std::nullopt;
    Object& object = widget->Owner();
    const auto window = object.GetInParent<WindowBase>();
    Drawn drawn{widget, {}, CanvasOf(*widget), window ? &window->Owner() : nullptr, {}, {}, orders.at(&object)};
    if (const auto label = widget.As<Label>(); hasText && label->Style().color.a > 0) {
        drawn.rect = Clipped(object, OnScreen(*label, InkOf(*label)));
        drawn.turned = TurnedCorners(*label, InkOf(*label));
        drawn.text = label->GetText();
        for (Ref<Widget> above = widget->ParentWidget(); above && !drawn.ground; above = above->ParentWidget()) {
            const auto found = orders.find(&above->Owner());
            if (!DrawsGround(above) || found == orders.end())
                continue;
            drawn.ground = &above->Owner();
            drawn.groundOrder = found->second;
            const Rect ground = Clipped(above->Owner(), above->ScreenRect());
            const Rect& ink = drawn.rect;
            drawn.onGround = ink.x >= ground.x - Slack && ink.y >= ground.y - Slack &&
                             ink.Max().x <= ground.Max().x + Slack && ink.Max().y <= ground.Max().y + Slack;
        }
    } else if (const auto image = widget.As<Image>(); image && image->GetPicture() &&
                                                      image->GetPicture().GetBorder() == Border{} &&
                                                      image->FillAmount() > 0 && image->brush.color.a > 0) {
        // A frame that stretches around its content is ground for a text; a picture that keeps its shape is not.
        drawn.rect = Clipped(object, OnScreen(*image, InkOf(*image)));
        drawn.turned = TurnedCorners(*image, InkOf(*image));
        if (drawn.rect.width * drawn.rect.height >= layerArea)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (drawn.rect.width < 1 || drawn.rect.height < 1)
        return std::nullopt;
    return drawn;
}

/// No text may be drawn over another, or over a picture such as an icon, nor such a picture over a text, whether they
/// belong to one part or to two: a caption that hangs out of its button is the button's own, and may still hide what
/// lies there. The pictures that hold a text, such as its button's face or the strip of a tag, are its ground, and
/// what was drawn before its ground lies under it. `drawn` is from back to front.
void CheckDrawnOver(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    const auto describe = [](const Drawn& each) {
        const std::string name = NameOf(each.widget->Owner());
        return each.text.empty() ? fmt::format("the picture {}", name)
                                 : fmt::format("the text {} of {}", Quoted(each.text), name);
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& under = drawn[i];
            const Drawn& over = drawn[j];
            if ((under.text.empty() && over.text.empty()) || under.canvas != over.canvas || under.window != over.window)
                continue;
            const Object& a = under.widget->Owner();
            const Object& b = over.widget->Owner();
            if (a.IsWithin(b) || b.IsWithin(a) || (under.text.empty() && IsGroundOf(under, over)) ||
                (over.text.empty() && IsGroundOf(over, under)))
                continue;
            if (const Vec2 shared = Shared(under.rect, over.rect);
                Meet(under.rect, under.turned, over.rect, over.turned))
                faults.push_back(fmt::format("{} lies over {} by {:.0f} x {:.0f} px", describe(over), describe(under),
                                             shared.x, shared.y));
        }
    }
}

/// Texts over the map must be whole on the screen and stay out from under the interface, like its own.
void CheckWorldTexts(const std::vector<Part>& parts, const std::vector<Ref<Object>>& labels,
                     std::vector<std::string>& faults) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Rect screen = Rect::Between({}, Screen::Size());
    const float perPixel = ScaleOf(camera->Projection()) / PixelsPerUnit;
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Ref<WorldText>& label : Scene::FindAll<WorldText>()) {
        const Text& text = label->text;
        if (text.Get().empty() || text.Style().color.a == 0 || label->color.a == 0)
            continue;
        const Vec2 at = camera->WorldToScreen(label->Owner().Position());
        if (!screen.Contains(at))
            continue;
        const float scale = perPixel * ScaleOf(label->Owner().WorldTransform());
        const float size = text.SizeIn(label->box * PixelsPerUnit) * scale;
        const std::string name = fmt::format("the world's text {} of {}", Quoted(text.Get()), NameOf(label->Owner()));
        if (size < SmallestText - 0.05f)
            faults.push_back(fmt::format("{} is drawn at {:.1f} px", name, size));
        const Rect rect = Rect::Around(at, text.Measure() * (size / std::max(text.Style().size, 1.f)));
        if (rect.x < -Slack || rect.y < -Slack || rect.Max().x > screen.Max().x + Slack ||
            rect.Max().y > screen.Max().y + Slack)
            faults.push_back(fmt::format("{} is cut by the screen's edge", name));
        // Two labels of places must not hide each other.
        if (IsUnderAny(label->Owner(), labels)) {
            for (const auto& [other, otherRect] : drawn) {
                if (const Vec2 shared = Shared(rect, otherRect); Meet(shared))
                    faults.push_back(
                        fmt::format("{} and {} overlap by {:.0f} x {:.0f} px", name, other, shared.x, shared.y));
            }
            drawn.emplace_back(name, rect);
        }
        // A window may cover the map; the screen's own controls and counters may not.
        for (const Part& part : parts) {
            if (part.window)
                continue;
            if (Meet(Shared(rect, part.rect)))
                faults.push_back(fmt::format("{} lies under {}", name, NameOf(part.widget->Owner())));
        }
    }
}

} // namespace

std::vector<std::string> Faults(const Options& options) {
    std::vector<std::string> faults;
    const Rect screen = Rect::Between({}, Screen::Size());
    const float layerArea = screen.width * screen.height * LayerShare;
    const std::vector<Ref<Object>> partRoots = Named(options.parts);
    const std::vector<Ref<Object>> within = Named(options.within);

    std::vector<Part> parts;
    std::vector<Drawn> drawn;
    std::unordered_map<const Object*, std::size_t> orders;
    bool backdrop = false;
    for (const Ref<Widget>& widget : Interface::VisibleWidgets()) {
        Object& object = widget->Owner();
        orders.emplace(&object, orders.size());
        if (!within.empty() && !IsUnderAny(object, within))
            continue;
        const auto label = widget.As<Label>();
        const bool hasText = label && !WithoutTags(label->GetText()).empty();
        if (const std::optional<Drawn> ink = InkOf(widget, hasText, layerArea, orders))
            drawn.push_back(*ink);
        if (hasText) {
            const float size = label->DrawnSize() * ScaleOf(label->ScreenTransform());
            if (size < SmallestText - 0.05f)
                faults.push_back(fmt::format("the text {} of {} is drawn at {:.1f} px", Quoted(label->GetText()),
                                             NameOf(object), size));
            // A line wider than its box runs over whatever lies beside it, or off a button's face.
            if (const float over = label->WidthOverflow() * ScaleOf(label->ScreenTransform()); over > Slack)
                faults.push_back(fmt::format("the text {} of {} runs {:.0f} px past its box", Quoted(label->GetText()),
                                             NameOf(object), over));
            // A word wider than its box is cut where its language allows no break, unless it holds a soft hyphen.
            if (label->SplitsWord())
                faults.push_back(fmt::format("the text {} of {} is broken inside a word without a hyphen",
                                             Quoted(label->GetText()), NameOf(object)));
            // Lines that a narrow box breaks anywhere, as it may break Chinese, Japanese or Thai, grow downwards.
            if (const float over = label->HeightOverflow() * ScaleOf(label->ScreenTransform()); over > Slack)
                faults.push_back(fmt::format("the text {} of {} runs {:.0f} px over the top and bottom of its box",
                                             Quoted(label->GetText()), NameOf(object), over));
        }
        const Rect rect = Clipped(object, widget->ScreenRect());
        const bool isPart = IsAmong(object, partRoots) || hasText || IsControl(widget);
        if (widget.As<Button>() && rect.width * rect.height >= layerArea)
            backdrop = true;
        if (!isPart || rect.width * rect.height >= layerArea || rect.width < 1 || rect.height < 1)
            continue;
        // What lies inside a part belongs to it, and a text that hangs out of it, such as a caption, is as much of it
        // as its face, so that no other part may cover it.
        if (const auto outer =
                std::ranges::find_if(parts, [&](const Part& part) { return object.IsWithin(part.widget->Owner()); });
            outer != parts.end()) {
            if (hasText && outer->turned) {
                // Turned with its part, it grows the part along the part's own sides.
                const Affine place = outer->widget->ScreenTransform();
                const Affine own = widget->ScreenTransform();
                const Rect box = Rect::Around({}, widget->LaidOutSize());
                Rect& local = outer->local;
                for (const Vec2 corner : {box.Min(), Vec2{box.Max().x, box.y}, box.Max(), Vec2{box.x, box.Max().y}}) {
                    const Vec2 at = place.ToLocal(own.Point(corner));
                    local = Rect::Between({std::min(local.x, at.x), std::min(local.y, at.y)},
                                          {std::max(local.Max().x, at.x), std::max(local.Max().y, at.y)});
                }
                outer->turned = TurnedCorners(*outer->widget, local);
                outer->rect = OnScreen(*outer->widget, local);
            } else if (hasText) {
                outer->rect = Rect::Between(
                    {std::min(outer->rect.x, rect.x), std::min(outer->rect.y, rect.y)},
                    {std::max(outer->rect.Max().x, rect.Max().x), std::max(outer->rect.Max().y, rect.Max().y)});
            }
            continue;
        }
        const auto window = object.GetInParent<WindowBase>();
        // What a list cuts off is upright; turned parts are measured whole.
        const Rect local = Rect::Around({}, widget->LaidOutSize());
        const Corners turned = rect == widget->ScreenRect() ? TurnedCorners(*widget, local) : std::nullopt;
        parts.push_back({widget, rect, CanvasOf(*widget), window ? &window->Owner() : nullptr, turned, local});
    }

    for (const Part& part : parts) {
        const Rect& rect = part.rect;
        if (rect.x < -Slack || rect.y < -Slack || rect.Max().x > screen.Max().x + Slack ||
            rect.Max().y > screen.Max().y + Slack)
            faults.push_back(fmt::format("{} is cut by the screen's edge", NameOf(part.widget->Owner())));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const Part& a = parts[i];
            const Part& b = parts[j];
            if (a.canvas != b.canvas || a.window != b.window)
                continue;
            if (const Vec2 shared = Shared(a.rect, b.rect); Meet(a.rect, a.turned, b.rect, b.turned))
                faults.push_back(fmt::format("{} and {} overlap by {:.0f} x {:.0f} px", NameOf(a.widget->Owner()),
                                             NameOf(b.widget->Owner()), shared.x, shared.y));
        }
    }
    if (options.textsClear)
        CheckDrawnOver(drawn, faults);
    // Behind a backdrop that catches every press, such as a picker's, the map is put out of play on purpose.
    if (options.worldTexts)
        CheckWorldTexts(backdrop ? std::vector<Part>{} : parts, Named(options.labels), faults);
    return faults;
}

namespace {

struct Tolerance {
    std::string object;
    std::string reason;
};

struct ShotChecks {
    bool on = false;
    int untidy = 0;
    std::vector<Tolerance> tolerated;
};

ShotChecks& TheShotChecks() {
    static ShotChecks checks;
    return checks;
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// As a whole name, not as the start of a longer one: "pick_3" does not name "pick_33001".
bool Names(std::string_view fault, std::string_view object) {
    for (std::size_t at = fault.find(object); at != std::string_view::npos; at = fault.find(object, at + 1)) {
        const std::size_t end = at + object.size();
        if ((at == 0 || !IsNamePart(fault[at - 1])) && (end == fault.size() || !IsNamePart(fault[end])))
            return true;
    }
    return false;
}

} // namespace

void CheckShots(bool on) {
    TheShotChecks().on = on;
}

namespace {

std::vector<std::string> UntoleratedFaults(std::string_view where, const Options& options) {
    const std::vector<Tolerance> tolerated = std::exchange(TheShotChecks().tolerated, {});
    std::vector<std::string> faults;
    for (const std::string& fault : Faults(options)) {
        const auto excuse =
            std::ranges::find_if(tolerated, [&](const Tolerance& each) { return Names(fault, each.object); });
        if (excuse == tolerated.end())
            faults.push_back(fault);
        else
            fmt::print("{} tolerates, as {}: {}\n", where, excuse->reason, fault);
    }
    return faults;
}

} // namespace

void CheckShot(std::string_view shot, const Options& options) {
    ShotChecks& checks = TheShotChecks();
    if (!checks.on) {
        checks.tolerated.clear();
        return;
    }
    const std::vector<std::string> faults = UntoleratedFaults(shot, options);
    if (faults.empty())
        return;
    ++checks.untidy;
    fmt::print("{} is untidy:\n  {}\n", shot, fmt::join(faults, "\n  "));
    std::fflush(stdout);
}

void ExpectTidy(const Options& options) {
    if (const std::vector<std::string> faults = UntoleratedFaults("the screen", options); !faults.empty())
        throw PlayError(fmt::format("the layout is untidy:\n  {}", fmt::join(faults, "\n  ")));
}

void Tolerate(std::string object, std::string reason) {
    TheShotChecks().tolerated.push_back({std::move(object), std::move(reason)});
}

int UntidyShots() {
    return TheShotChecks().untidy;
}

void SetUntidyShots(int count) {
    TheShotChecks().untidy = count;
}

} // namespace test::Layout
