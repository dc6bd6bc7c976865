/// The adventure's bonuses as its windows show them: the blessings and curses of a battle node, and a shrine to choose.
#pragma once

#include "meta/adventure/bonus_config.h"
#include "ui/theme/theme.h"

namespace duskhold {

class PriceButton;

/// One blessing or curse of a battle node: its picture, its name and its words.
class BlessingCurseItem final : public engine::WidgetOf<BlessingCurseItem> {
public:
    BlessingCurseItem(std::string iconPath, std::string name) : iconPath(std::move(iconPath)), name(std::move(name)) {}
    void SetData(std::string content);

private:
    void OnAttach() override;

    std::string iconPath;
    std::string name;
    engine::Ref<engine::Label> content;
};

/// The blessings and curses that a battle node carries, as its battle will apply them: the blessings under theirs,
/// the curses under theirs, each in the order drawn. A node without any says so.
class BlessingCurseList final : public engine::WidgetOf<BlessingCurseList> {
public:
    void SetData(const std::vector<BlessingCurseAdventureConfig>& rows);

private:
    void OnAttach() override;

    engine::Ref<engine::Widget> blessingAnchor;
    engine::Ref<engine::Widget> curseAnchor;
    engine::Ref<engine::Label> none;
};

/// One shrine to choose: its picture, name and words, and, with `showPrice`, what taking it costs as the service
/// prices it (`AdventureService::GetShrinePrice`); a shrine that is not offered is then hidden. Without `canPlay` it
/// only shows; not `enable` it is greyed, and `isLock` marks it as ahead.
class ShrineItemView final : public engine::WidgetOf<ShrineItemView> {
public:
    void SetData(const ShrineBuffConfig& config, bool canPlay, bool enable, bool isLock, bool showPrice);
    /// The shrine slot that a tap takes this shrine from, and whether it is the slot's big one.
    void SetSlot(int node, int slot, bool big);

private:
    void OnAttach() override;
    void Take();

    ShrineBuffConfig shrineBuffConfig;
    bool canPlay = false;
    int node = 0, slot = 0;
    bool big = false;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> des;
    engine::Ref<PriceButton> button;
    engine::Ref<engine::Image> lockObject;
};

} // namespace duskhold
