/// The way through the campaign between battles: the home screen's map panel, the world map page with a card for
/// each map of a world and a button for each of its stages, and the list of worlds.
#pragma once

#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

class Snap;

namespace WorldMap {
/// On the application's bus when the world map leaves for another map, with the stage to play there.
inline constexpr engine::Event<int> EnterMap = "EnterMap";
/// On the application's bus when a world is picked in the list, with the world.
inline constexpr engine::Event<int> PickWorldMap = "PickWorldMap";
/// On the application's bus once the world map shows the picked world.
inline constexpr engine::Event<> UILoadMapSuccess = "UILoadMapSuccess";
} // namespace WorldMap

/// The maps of a world, whether the level table has them yet or not: each has its card and its picture.
inline constexpr int MapsInWorld = 12;
/// The worlds that the list shows, whether the level table has them yet or not.
inline constexpr int WorldsInCampaign = 2;

/// The home screen's panel: the current map and stage. A tap opens the world map.
class WorldMapInMainMenu final : public engine::WidgetOf<WorldMapInMainMenu> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterMap(int stage);
    void UpdateView(int stage);

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> mapName;
    engine::Ref<engine::Label> stageTxt;
};

/// One stage of a map card: its number, whether it is open, the hardest difficulty reached, and the current mark.
class WorldMapInMiniMap final : public engine::WidgetOf<WorldMapInMiniMap> {
public:
    explicit WorldMapInMiniMap(int stageId) : stageId(stageId) {}

    void UpdateView();

private:
    void OnAttach() override;
    void OnClick();
    int FlagNumber() const;

    int stageId;
    engine::Ref<Theme::IconButton> btn;
    engine::Ref<engine::Image> currentVfx;
};

/// One map of a world: its name, its island and its stages, or its lock.
class WorldMapContainer final : public engine::WidgetOf<WorldMapContainer, engine::Image> {
public:
    WorldMapContainer(int worldId, int mapId);

    /// Answers whether the map has stages.
    bool UpdateView();
    int MapId() const { return mapId; }
    /// A neighbour of the centred card is faint and keeps its name to itself, since the carousel cuts it.
    void SetCentred(bool centred);

private:
    void OnAttach() override;

    int worldId;
    int mapId;
    engine::Ref<engine::Label> mapTxt;
    engine::Ref<engine::Image> mapImg;
    engine::Ref<engine::Widget> lockedStatus;
    engine::Ref<engine::Label> lockTxt;
    engine::Ref<engine::Widget> stages;
};

/// The page "screen_world_map": the maps of the current world as a carousel, and a strip on the centred one.
class ScreenWorldMap final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupMap(int worldId);
    void OnPickWorldMap(int world);
    /// The strip of the centred map.
    void RefreshUI();
    engine::Task<> Enter();

    int worldId = 0;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::ScrollView> carousel;
    engine::Ref<Snap> snap;
    std::vector<engine::Ref<WorldMapContainer>> mapViews;
    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Label> mapLength;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Widget> enterBtn;
    engine::Ref<engine::Widget> lockObj;
};

/// The list "screen_world_map_campaign": a row for each world. Picking an open world shows its maps.
class ScreenWorldMapCampaign final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void PickBtn(int world);
    void UILoadMapSuccess();
};

void RegisterWorldMapScreens();

} // namespace duskhold
