/// The chapter packs: one for each map, in a snapping carousel with arrows, the packs still for sale first. A pack
/// whose map is not passed yet is greyed and covered, with a notice that names the world and map to pass.
#pragma once

#include "core/base/enums.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"

namespace duskhold {

class ButtonContainer;
class PurchaseTemplate;
class Snap;

/// One chapter's pack: its map's picture, what it holds and its button, under its cover while it is closed.
class ChapterPackView final : public engine::WidgetOf<ChapterPackView> {
public:
    explicit ChapterPackView(int id) : id(id) {}

    void UpdateView();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Take(PurchaseType type);

    int id;
    engine::Ref<engine::Image> card;
    engine::Ref<PurchaseTemplate> face;
    engine::Ref<engine::Widget> notice, hide;
    engine::Ref<engine::Label> conditionTxt;
};

/// The carousel of every chapter pack, built anew in the carousel's order each time it is shown.
class ScrollerChapterPack final : public engine::WidgetOf<ScrollerChapterPack> {
public:
    void InitOrUpdateView();

private:
    void OnAttach() override;
    void OnEnable() override;

    engine::Ref<engine::ScrollView> carousel;
    engine::Ref<Snap> snap;
    engine::Ref<engine::Widget> empty;
};

/// Adds the shop's tab of the chapter packs, over its page in `pages`.
void AddChapterPacksTab(ButtonContainer& tabs, engine::Widget& pages);

} // namespace duskhold
