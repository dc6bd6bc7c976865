#include "ui/widgets/debug_console.h"

#include "core/text/localization.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/views.h"
#include "ui/theme/theme.h"
#include "ui/windows/ui_loader.h"

#include <algorithm>

namespace duskhold {

using engine::Log::Level;

namespace {

engine::Color ColourOf(Level level) {
    switch (level) {
    case Level::Info: return Theme::Colors::Cream;
    case Level::Warning: return Theme::Colors::Gold;
    case Level::Error:
    case Level::Fault: return Theme::Colors::Bad;
    }
    return Theme::Colors::Cream;
}

/// Two lines at the most; the end of a longer one is left out.
std::string Shortened(std::string_view text) {
    constexpr std::size_t Longest = 96;
    if (text.size() <= Longest)
        return std::string(text);
    std::size_t cut = Longest;
    // Not in the middle of a letter of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
        --cut;
    return std::string(text.substr(0, cut)) + "…";
}

} // namespace

engine::Object& DebugConsole::Create() {
    engine::Object& object = engine::Scene::Create(std::string(ObjectName));
    object.MakePersistent();
    object.Add<DebugConsole>();
    return object;
}

void DebugConsole::OnCreate() {
    // Above the notices. Folded it is a button in the corner, which lies over no row of a window; unfolded the lines
    // take no press from the game beneath.
    auto& canvas = Owner().Add<engine::Canvas>(CanvasOrder::Notices + 2);
    auto& panel = Theme::Panel(canvas)
                      .At(engine::Anchor::BottomLeft, {12, -12 - 68 - 8})
                      .Pivot(engine::Anchor::BottomLeft)
                      .Width(560)
                      .IgnorePresses();
    panel.SetColor(panel.brush.color.WithAlpha(0.92f));
    panel.Owner().SetName("debug_lines");
    Theme::Heading(panel, Localization::Get("designer", "log"));
    list = Theme::Column(panel, 0).FillX().Clip();
    lines = panel;
    panel.Hide();
    Theme::RoundButton(canvas, "debug_console_btn", Theme::Glyph("scroll"))
        .At(engine::Anchor::BottomLeft, {12, -12})
        .Pivot(engine::Anchor::BottomLeft)
        .OnClick([this] { lines->Show(!lines->Owner().ActiveSelf()); });
    Refresh();
}

void DebugConsole::OnUpdate() {
    if (engine::Log::LinesWritten() != shownUpTo)
        Refresh();
}

void DebugConsole::Refresh() {
    shownUpTo = engine::Log::LinesWritten();
    const auto lines = engine::Log::RecentLines();
    list->RemoveChildren();
    const std::size_t first = lines.size() - std::min(lines.size(), LinesShown);
    for (std::size_t i = first; i < lines.size(); ++i) {
        auto& label = Theme::Caption(*list, Shortened(lines[i].text)).SetColor(ColourOf(lines[i].level)).AlignLeft();
        label.FillX().Owner().SetName("debug_line");
    }
}

} // namespace duskhold
