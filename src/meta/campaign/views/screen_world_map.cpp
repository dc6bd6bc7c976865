/*
 * Draws the campaign's menus from `WorldMapService` and turns taps into changes of the selected
 * stage, world and map. The views talk over the application's bus: the list of worlds emits
 * `PickWorldMap`, the map page rebuilds its cards and answers with `UILoadMapSuccess`, and that
 * answer closes the list. Entering another map emits `EnterMap`, which the home panel hears and
 * passes to the service as the new stage. The views read progress from the service when they draw,
 * so whoever changes the selection must do so before emitting an event or asking for a redraw.
 */
#include "meta/campaign/views/screen_world_map.h"

#include "core/events/events.h"
#include "meta/campaign/world_map_service.h"
#include "ui/economy/money_bar.h"
#include "ui/widgets/snap.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

std::string WorldMapText(std::string_view key) {
    return Localization::Get("world_map", key);
}

std::string MapName(int world, int map) {
    return WorldMapText(fmt::format("world_{}_map_{}", world, map));
}

std::string IslandPath(int world, int map) {
    return fmt::format("Graphics/IconMaps/island_world_{}_map_{}", world, map);
}

std::string WorldName(int world) {
    return WorldMapText(fmt::format("world_{}", world));
}

/// The world and map of the highest stage opened.
std::pair<int, int> Frontier() {
    // World comes first and map second in the pair, so that two pairs compare in campaign order.
    const int stage = WorldMapService::GetNextStageMaxReached();
    return {WorldMapService::WorldId(stage), WorldMapService::MapId(stage)};
}

} // namespace

// Only builds the widgets. The picture and both texts stay blank until `OnEnable` calls
// `UpdateView`.
void WorldMapInMainMenu::OnAttach() {
    AsRow();
    auto& button = Theme::CardButton(*this, "world_map_btn");
    button.OnClick([] { UILoader::ShowModal(ModalKey::WorldMap); });
    icon = Theme::Icon(button, {}, Theme::IconSize::Large);
    Widget& texts = Theme::Column(button, 0);
    mapName = Theme::Heading(texts).AlignLeft();
    stageTxt = Theme::Caption(texts).AlignLeft();
    button.Width(300);
}

void WorldMapInMainMenu::OnEnable() {
    AppBus().Listen(WorldMap::EnterMap, this, &WorldMapInMainMenu::OnEnterMap);
    // The stage may have changed while the panel was off and not listening, so it is read again
    // here.
    UpdateView(WorldMapService::CurrentStage());
}

void WorldMapInMainMenu::OnDisable() {
    AppBus().StopAll(this);
}

void WorldMapInMainMenu::OnEnterMap(int stage) {
    WorldMapService::SetStagePlaying(stage);
    // A locked stage is refused, and the panel stays on the one that is current.
    UpdateView(WorldMapService::CurrentStage());
}

void WorldMapInMainMenu::UpdateView(int stage) {
    const int world = WorldMapService::WorldId(stage);
    const int map = WorldMapService::MapId(stage);
    icon->SetPicture(IslandPath(world, map));
    mapName->SetText(MapName(world, map));
    // The difficulty is taken off first, so the hard form of a stage shows the same number as its
    // normal form.
    const int index = U::GetStageId(WorldMapService::StageDifficultyOriginId(stage));
    stageTxt->SetText(Localization::Get("world_map", "world_and_stage", map, index));
}

void WorldMapInMiniMap::OnAttach() {
    AsColumn(0);
    btn = Theme::RoundButton(*this, fmt::format("stage_{}", stageId), "", Theme::Tone::Blue, 64);
    btn->OnClick([this] { OnClick(); });
    currentVfx = Theme::Selection(*btn);
    UpdateView();
}

// Picks the flag picture by the player's progress on the stage. With nightmare passed it is 3;
// otherwise it is the hardest difficulty unlocked. A stage passed on normal only gets the flag of
// Hard, and once hard is passed too it gets the flag of Nightmare.
int WorldMapInMiniMap::FlagNumber() const {
    const int origin = WorldMapService::StageDifficultyOriginId(stageId);
    if (WorldMapService::GetStageStatus(WorldMapService::StageDifficultyId(origin, Difficulty::Nightmare)) ==
        StageStatus::Passed)
        return 3;
    // Hardest first: a stage with nightmare unlocked has hard unlocked as well, so the other order
    // would stop at Hard.
    for (const Difficulty difficulty : {Difficulty::Nightmare, Difficulty::Hard})
        if (WorldMapService::IsUnLockDifficulty(origin, difficulty))
            return static_cast<int>(difficulty);
    return static_cast<int>(WorldMapService::GetDifficulty(stageId));
}

void WorldMapInMiniMap::UpdateView() {
    // The same test guards `OnClick`, so a button drawn with a lock is also one that refuses the
    // tap.
    const bool open = WorldMapService::CanPlayStage(stageId);
    btn->SetTone(open ? Theme::Tone::Blue : Theme::Tone::Grey);
    btn->Icon().SetPicture(open ? fmt::format("Graphics/IconFlagMap/flag_diff_{}", FlagNumber())
                                : Theme::Glyph("lock"));
    btn->SetCaption(std::to_string(U::GetStageId(stageId)));
    // The button holds a normal stage's id, so the current stage is compared without its
    // difficulty. Playing the hard form still marks this button.
    currentVfx->Show(stageId == WorldMapService::CurrentStageOrigin());
}

void WorldMapInMiniMap::OnClick() {
    if (!WorldMapService::CanPlayStage(stageId))
        return UILoader::ShowNotification(Localization::Get("common", "locked"));
    // The stage becomes current before the modal opens, so that whatever reads the current stage
    // from there on finds the tapped one.
    WorldMapService::SetStagePlaying(stageId);
    UILoader::ShowModal(ModalKey::PreBattle);
}

WorldMapContainer::WorldMapContainer(int worldId, int mapId) : worldId(worldId), mapId(mapId) {}

void WorldMapContainer::OnAttach() {
    Theme::SetCardKind(*this, Theme::CardKind::Plain);
    Width(460).FillY().AsColumn(Theme::Gap::Small).Padding({16, 12, 16, 16});
    mapTxt = Theme::Heading(*this);
    Widget& island = AddChild("island").Fill();
    mapImg = island.AddChild<Image>("picture").Cover();
    mapImg->SetScaling(Image::Scaling::Contain);
    lockedStatus = Theme::Panel(island).At(Anchor::Centre);
    Theme::Icon(*lockedStatus, Theme::Glyph("lock"), Theme::IconSize::Large);
    lockTxt = Theme::Text(*lockedStatus);
    stages = Theme::Row(*this, Theme::Gap::Small);
    // Has to come last, since `UpdateView` writes to the widgets made above.
    UpdateView();
}

// Draws the card in one of three states: coming soon when the table does not reach this map,
// locked when the player has not reached it, and otherwise open with its stage buttons.
bool WorldMapContainer::UpdateView() {
    const auto [frontierWorld, frontierMap] = Frontier();
    mapTxt->SetText(fmt::format("{} {} - {}", WorldMapText("map"), mapId, MapName(worldId, mapId)));
    mapImg->SetPicture(IslandPath(worldId, mapId));

    const bool comingSoon = WorldMapService::IsMapComingSoon(worldId, mapId);
    // Pairs compare by world and then by map. With the frontier at world 1, map 4, the card (1, 5)
    // is locked, and so is (2, 1), although its map number is lower than 4. Coming soon takes
    // precedence, because no progress of the player would open such a map.
    const bool locked = !comingSoon && std::pair(worldId, mapId) > std::pair(frontierWorld, frontierMap);
    lockedStatus->Show(comingSoon || locked);
    // The text names the map before this one: the card of map 5 asks for map 4. It is set for an
    // open map as well, where the hidden panel keeps it out of sight.
    lockTxt->SetText(comingSoon ? Localization::Get("common", "coming_soon")
                                : Localization::Get("world_map", "map_unlock", mapId - 1));
    mapImg->SetGrey(comingSoon || locked);

    // Old buttons go first, or a second call would add the same stages again.
    stages->RemoveChildren();
    const auto levels = WorldMapService::GetStageIgnoreDifficultyList(worldId, mapId);
    // A locked map gets no buttons but still answers true if the table has stages for it. A map
    // that is coming soon has no levels, so it ends here with false.
    if (levels.empty() || locked)
        return !levels.empty();
    for (const WorldMapConfig* level : levels)
        stages->AddChild<WorldMapInMiniMap>("stage", level->stageId);
    return true;
}

void WorldMapContainer::SetCentred(bool centred) {
    SetOpacity(centred ? 1 : 0.55f);
    // A neighbour's texts would be cut by the carousel's edge: only its picture and its lock show.
    mapTxt->SetOpacity(centred ? 1 : 0);
    lockTxt->SetOpacity(centred ? 1 : 0);
}

// Builds the page from top to bottom: the carousel with its arrows, then the strip about the
// centred map. `SetupMap` closes the method because it fills the title, the carousel and the
// strip, which must all exist by then.
void ScreenWorldMap::OnAttach() {
    auto& page = Theme::Page(*this, "", "Graphics/Backdrops/sea");
    title = page.title;
    AddMoneyBar(*page.corner, MoneyType::Stamina);
    Theme::RoundButton(*page.corner, "all_world_btn", Theme::Glyph("flag"), Theme::Tone::Blue)
        .SetCaption(WorldMapText("worlds"))
        .OnClick([] { UILoader::ShowModal(ModalKey::WorldMapCampaign); });

    Widget& middle = Theme::Row(page).FillY();
    auto& left = Theme::RoundButton(middle, "left_btn", Theme::Glyph("arrow_left"));
    carousel = Theme::ScrollRow(middle).Fill();
    auto& right = Theme::RoundButton(middle, "right_btn", Theme::Glyph("arrow_right"));
    snap = carousel->Owner().Add<Snap>(carousel);
    // Shrunk, a neighbour's texts would be too small to read; it is faded instead.
    snap->scaleSnap = false;
    snap->SetArrows(left, right);

    Image& strip = Theme::Card(page);
    Widget& about = Theme::Column(strip, 4).Align(Anchor::Left);
    nameTxt = Theme::Heading(about).AlignLeft();
    progress = Theme::ProgressBar(about, Theme::Tone::Gold).Width(360);
    mapLength = Theme::Value(*progress);
    lockObj = Theme::Pill(strip);
    Theme::Icon(*lockObj, Theme::Glyph("lock"), Theme::IconSize::Small);
    Theme::Value(*lockObj, Localization::Get("common", "locked"));
    enterBtn =
        Theme::Button(strip, "enter_btn", WorldMapText("enter"), Theme::Tone::Blue).OnClick([this] { Run(Enter()); });

    SetupMap(WorldMapService::CurrenWorld());
}

void ScreenWorldMap::OnEnable() {
    AppBus().Listen(WorldMap::PickWorldMap, this, &ScreenWorldMap::OnPickWorldMap);
}

void ScreenWorldMap::OnDisable() {
    AppBus().StopAll(this);
}

// Shows another world by replacing every card. The snap is reset before its old cards are removed,
// and `mapViews` is emptied along with them, so nothing here goes on working with cards of the
// previous world.
void ScreenWorldMap::SetupMap(int world) {
    worldId = world;
    title->SetText(WorldName(world));
    snap->ResetSnap();
    carousel->RemoveChildren();
    mapViews.clear();
    for (int map = 1; map <= MapsInWorld; ++map) {
        auto& card = carousel->AddChild<WorldMapContainer>(fmt::format("map_{}", map), world, map);
        mapViews.push_back(card);
        snap->AddRectTransform(card);
    }
    // The world being played opens on the current map, any other world on map 1. The result is
    // clamped to 1 to 12 and written back, so the service and the carousel start from the same
    // map.
    const int focus =
        WorldMapService::WorldId(WorldMapService::CurrentStage()) == world ? WorldMapService::CurrentMap() : 1;
    WorldMapService::SetCurrentMap(std::clamp(focus, 1, MapsInWorld));
    // Maps count from 1 and snap positions from 0: map 5 sits at index 4, and index 4 is stored as
    // map 5. The callback stores the map before it refreshes, since `RefreshUI` reads it from the
    // service.
    snap->SetupSnap(WorldMapService::CurrentMap() - 1, [this] {
        WorldMapService::SetCurrentMap(snap->GetIndex() + 1);
        RefreshUI();
    });
    // Fills the strip at once, without waiting for the first move of the carousel.
    RefreshUI();
}

void ScreenWorldMap::OnPickWorldMap(int world) {
    if (world != worldId)
        SetupMap(world);
    // Sent even when the world was on show already, because the list of worlds waits for this
    // event to close.
    AppBus().Emit(WorldMap::UILoadMapSuccess);
}

void ScreenWorldMap::RefreshUI() {
    const int map = WorldMapService::CurrentMap();
    nameTxt->SetText(fmt::format("{} {} - {}", WorldMapText("map"), map, MapName(worldId, map)));
    const WorldMapService::MapProgress won = WorldMapService::GetMapProgress(worldId, map);
    mapLength->SetText(Localization::Get("world_map", "battles_won", won.won, won.battles));
    // A map without levels has no battles, and the test avoids dividing by zero. Battles count
    // each difficulty: 5 stages in three forms make 15, and 6 wins fill the bar to 0.4.
    progress->SetValue(won.battles > 0 ? static_cast<float>(won.won) / static_cast<float>(won.battles) : 0);
    for (const Ref<WorldMapContainer>& card : mapViews)
        if (card)
            card->SetCentred(card->MapId() == map);
    // `CanPickMap` looks in the service's current world, not in `worldId`. The two agree because
    // `PickBtn` changes the service before this page hears of the pick.
    const bool open = WorldMapService::CanPickMap(map);
    lockObj->Show(!open);
    enterBtn->Show(open);
}

// Leaves for the centred map. If the current stage lies in that map already, it stays selected and
// the page just closes. With the current stage in map 3 and the carousel on map 5, the first stage
// of map 5 is sent out instead.
Task<> ScreenWorldMap::Enter() {
    const int current = WorldMapService::CurrentStage();
    const int map = WorldMapService::CurrentMap();
    if (WorldMapService::MapId(current) != map)
        AppBus().Emit(WorldMap::EnterMap,
                      WorldMapService::GetFirstStageWithMapId(WorldMapService::WorldId(current), map));
    co_await Close();
}

void ScreenWorldMapCampaign::OnAttach() {
    auto& window = Theme::Window(*this, WorldMapText("worlds"), Theme::WindowWidth::Medium);
    const auto [frontierWorld, frontierMap] = Frontier();
    (void)frontierMap;
    for (int world = 1; world <= WorldsInCampaign; ++world) {
        // A world is open when the player has reached it and the table has maps for it. `PickBtn`
        // repeats this test, so the two must change together.
        const bool open = world <= frontierWorld && WorldMapService::GetMaxMap(world) > 0;
        auto& row = Theme::CardButton(window, fmt::format("world_{}", world),
                                      open ? Theme::CardKind::Plain : Theme::CardKind::Grey);
        // Locked rows take taps too, so that `PickBtn` can tell the player which world to pass
        // first.
        row.OnClick([this, world] { PickBtn(world); });
        Theme::Icon(row, IslandPath(world, 1), Theme::IconSize::Large).SetGrey(!open);
        Widget& texts = Theme::Column(row, 0);
        Theme::Heading(texts, WorldName(world)).AlignLeft();
        Theme::Caption(texts, open ? WorldMapService::GetPercentWorldPassed(world)
                                   : Localization::Get("world_map", "passed_world_before_to_open", world - 1))
            .AlignLeft();
        if (!open)
            Theme::Icon(row, Theme::Glyph("lock"), Theme::IconSize::Medium);
        if (world == WorldMapService::CurrenWorld())
            Theme::Selection(row);
    }
}

void ScreenWorldMapCampaign::OnEnable() {
    AppBus().Listen(WorldMap::UILoadMapSuccess, this, &ScreenWorldMapCampaign::UILoadMapSuccess);
}

void ScreenWorldMapCampaign::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenWorldMapCampaign::PickBtn(int world) {
    const auto [frontierWorld, frontierMap] = Frontier();
    (void)frontierMap;
    if (world > frontierWorld || WorldMapService::GetMaxMap(world) == 0)
        return UILoader::ShowNotification(Localization::Get("world_map", "passed_world_before_to_open", world - 1));
    // Picking the current world again must not reach `SetWorldId`, which would move the player
    // back to the first stage of map 1.
    if (world != WorldMapService::CurrenWorld())
        WorldMapService::SetWorldId(world);
    // Comes after the service has changed, because `SetupMap` reads the current stage to choose
    // the map to centre.
    AppBus().Emit(WorldMap::PickWorldMap, world);
}

void ScreenWorldMapCampaign::UILoadMapSuccess() {
    Run(OnPressPop());
}

// Ties both modal keys to their screens, and so has to run before a button above opens one of
// them.
void RegisterWorldMapScreens() {
    UILoader::Register<ScreenWorldMap>(ModalKey::WorldMap);
    UILoader::Register<ScreenWorldMapCampaign>(ModalKey::WorldMapCampaign);
}

} // namespace duskhold
