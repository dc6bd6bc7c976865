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

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace test::Layout {
namespace {

using namespace engine;

/// Pixels that two parts may share, or that a part may lose to the screen's edge, before anyone notices.
constexpr float Slack = 2;
/// A widget at least this share of the screen is a layer that holds parts, not a part.
constexpr float LayerShare = 0.5f;

struct Part {
    Ref<Widget> widget;
    Rect rect;
    const Object* canvas = nullptr;
    const Object* window = nullptr;
};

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
                const float wide = std::min(rect.Max().x, otherRect.Max().x) - std::max(rect.x, otherRect.x);
                const float high = std::min(rect.Max().y, otherRect.Max().y) - std::max(rect.y, otherRect.y);
                if (wide > Slack && high > Slack)
                    faults.push_back(fmt::format("{} and {} overlap by {:.0f} x {:.0f} px", name, other, wide, high));
            }
            drawn.emplace_back(name, rect);
        }
        // A window may cover the map; the screen's own controls and counters may not.
        for (const Part& part : parts) {
            if (part.window)
                continue;
            const float wide = std::min(rect.Max().x, part.rect.Max().x) - std::max(rect.x, part.rect.x);
            const float high = std::min(rect.Max().y, part.rect.Max().y) - std::max(rect.y, part.rect.y);
            if (wide > Slack && high > Slack)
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
    bool backdrop = false;
    for (const Ref<Widget>& widget : Interface::VisibleWidgets()) {
        Object& object = widget->Owner();
        if (!within.empty() && !IsUnderAny(object, within))
            continue;
        const auto label = widget.As<Label>();
        const bool hasText = label && !WithoutTags(label->GetText()).empty();
        if (hasText) {
            const float size = label->DrawnSize() * ScaleOf(label->ScreenTransform());
            if (size < SmallestText - 0.05f)
                faults.push_back(fmt::format("the text {} of {} is drawn at {:.1f} px", Quoted(label->GetText()),
                                             NameOf(object), size));
            // A line wider than its box runs over whatever lies beside it, or off a button's face.
            if (const float over = label->WidthOverflow() * ScaleOf(label->ScreenTransform()); over > Slack)
                faults.push_back(fmt::format("the text {} of {} runs {:.0f} px past its box", Quoted(label->GetText()),
                                             NameOf(object), over));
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
            if (hasText)
                outer->rect = Rect::Between(
                    {std::min(outer->rect.x, rect.x), std::min(outer->rect.y, rect.y)},
                    {std::max(outer->rect.Max().x, rect.Max().x), std::max(outer->rect.Max().y, rect.Max().y)});
            continue;
        }
        const auto window = object.GetInParent<WindowBase>();
        parts.push_back({widget, rect, CanvasOf(*widget), window ? &window->Owner() : nullptr});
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
            const float wide = std::min(a.rect.Max().x, b.rect.Max().x) - std::max(a.rect.x, b.rect.x);
            const float high = std::min(a.rect.Max().y, b.rect.Max().y) - std::max(a.rect.y, b.rect.y);
            if (wide > Slack && high > Slack)
                faults.push_back(fmt::format("{} and {} overlap by {:.0f} x {:.0f} px", NameOf(a.widget->Owner()),
                                             NameOf(b.widget->Owner()), wide, high));
        }
    }
    // Behind a backdrop that catches every press, such as a picker's, the map is put out of play on purpose.
    if (options.worldTexts)
        CheckWorldTexts(backdrop ? std::vector<Part>{} : parts, Named(options.labels), faults);
    return faults;
}

void ExpectTidy(const Options& options) {
    if (const std::vector<std::string> faults = Faults(options); !faults.empty())
        throw PlayError(fmt::format("the layout is untidy:\n  {}", fmt::join(faults, "\n  ")));
}

} // namespace test::Layout
