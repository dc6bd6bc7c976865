/// The relic bar of an adventure battle: a drawer on the left edge with one button for each relic of the table and the
/// number held. By night a tap uses one; by day it explains the relic in a tooltip, which a tap anywhere closes. The
/// drawer opens by itself while a relic is held, and closes at the first nightfall after the last was used.
#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/controls.h"

namespace duskhold {

struct RelicProperty {
    int id = 0;
};

/// One relic of the bar.
class RelicView final : public engine::WidgetOf<RelicView> {
public:
    explicit RelicView(RelicProperty property) : property(property) {}

    void SetData(RelicProperty data);
    /// The icon, the held count, and the cover while none is held.
    void Refresh();
    /// A tap: by day the tooltip, by night a use, as the battle's phase stands now.
    void Tap();
    int Id() const { return property.id; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    RelicProperty property;
    engine::Ref<engine::Button> click;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> amountTxt;
    engine::Ref<engine::Image> hide;
};

/// The drawer.
class ScrollerRelic final : public engine::WidgetOf<ScrollerRelic> {
public:
    /// A relic of any row is held.
    static bool IsOpen();
    /// Opens while a relic is held, closes while none is, and otherwise leaves the drawer as it is.
    void CheckOpen();
    void Open();
    void Hide();
    const std::vector<engine::Ref<RelicView>>& Views() const { return views; }

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnDisable() override;
    void Slide(std::initializer_list<engine::Tween> steps);

    engine::Ref<engine::Widget> openObj;
    engine::Ref<engine::Button> hideBtn;
    engine::Ref<engine::Button> openBtn;
    std::vector<engine::Ref<RelicView>> views;
    engine::Tween tween;
};

/// What a tap by day says of a relic. The first one made serves every bar; a tap anywhere, or nightfall, closes it.
class RelicTooltip final : public engine::WidgetOf<RelicTooltip> {
public:
    /// None until a tooltip is made, and none again once it is gone.
    static engine::Ref<RelicTooltip> Instance;

    /// Shows it beside `position` (of the screen), raised a little, with the relic's picture, name and description.
    void SetData(engine::Vec2 position, std::string_view picture, std::string nameLocalize, std::string desLocalize);

private:
    void OnAttach() override;
    void OnCreate() override;

    engine::Ref<engine::Widget> bubble;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Label> desTxt;
};

/// Adds the bar and its tooltip to the battle screen's canvas.
void AddRelicBar(engine::Object& battleScreen);

} // namespace duskhold
