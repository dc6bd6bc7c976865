/// Markers of places on the map. Each stands on its place while that is in view, and otherwise waits at the edge of the
/// screen with an arrow towards it.
#pragma once

#include "battle/flow/hud/free_spot.h"
#include "battle/flow/stage/spawn_points.h"
#include "engine/ui/views.h"
#include "meta/campaign/level_config.h"

#include <unordered_map>

namespace engine {
class Camera;
class Sprite;
} // namespace engine

namespace duskhold {

/// The enemies that will come from one spawn point, each kind once with its number. It hides itself when they start to
/// come, or when the night ends.
class EnemyIndicator final : public engine::WidgetOf<EnemyIndicator> {
public:
    struct Kind {
        int enemyId = 0;
        int count = 0;
    };

    explicit EnemyIndicator(engine::Vec2 position) : position(position) {}

    /// A wave may send one kind from one point in several entries: they are added up, in the order they come.
    static std::vector<Kind> KindsOf(const std::vector<EnemyData>& enemyDatas);

    /// `sawEnemy` runs in every frame in which the place is in view.
    void SetData(int spawnPointId, const std::vector<EnemyData>& enemyDatas, std::function<void()> sawEnemy = {});

private:
    friend class EnemyIndicatorManager;

    void OnCreate() override;
    /// Both are screen points.
    void Stand(engine::Vec2 at, engine::Vec2 flag);

    engine::Vec2 position;
    int index = 0;
    std::function<void()> onSeen;
    engine::Ref<engine::Image> arrow;
    KeptSpot keptSpot;
};

/// The layer of the battle screen that holds the indicators. It keeps them below the top bar, and off each other, the
/// controls and the player's buildings and plots.
class EnemyIndicatorManager final : public engine::WidgetOf<EnemyIndicatorManager> {
public:
    /// Null outside a battle.
    static engine::Ref<EnemyIndicatorManager> Instance();

    /// It lasts until the end of the coming night.
    EnemyIndicator& AddIndicator(engine::Vec2 position);
    void HideAll() { ShowAll(false); }
    void ShowAll(bool shown = true);

    void KeepClearOf(engine::Ref<engine::Widget> control);

    /// The screen point nearest to `wanted` at which a label of `size` over the map lies whole on the screen, below the
    /// top bar and off the controls and the `others`; `wanted` itself outside a battle.
    static engine::Vec2 ClearSpot(engine::Vec2 wanted, engine::Vec2 size, const std::vector<engine::Rect>& others = {});
    /// The same, for one that keeps its last answer.
    static engine::Vec2 ClearSpot(KeptSpot& kept, engine::Vec2 wanted, engine::Vec2 size,
                                  const std::vector<engine::Rect>& others);

private:
    void OnCreate() override;
    void OnEndOfFrame() override;
    void IndicatorShow(const IndicatorDelivery& delivery);
    void FinishNight();
    /// Where the controls stand on the screen in this frame. Every tag and marker asks at the end of the frame, after
    /// everything that moves or shows a control has run, so they are found once a frame.
    const std::vector<engine::Rect>& ControlRects();
    /// The screen rectangles of the pictures of the player's standing buildings and of the plots and pads offered.
    void AddPlayersBuildings(const engine::Camera& camera, std::vector<engine::Rect>& taken);
    /// The screen rectangle of the hero, through the camera's `projection`, whose scale is `zoom`.
    static void AddHero(const engine::Affine& projection, float zoom, std::vector<engine::Rect>& taken);

    std::vector<engine::Ref<EnemyIndicator>> indicators;
    std::vector<engine::Ref<engine::Widget>> controls;
    std::vector<engine::Rect> controlRects;
    /// The frame that `controlRects` were found in; a new control makes them stale at once.
    std::int64_t controlRectsFrame = -1;
    /// The pictures below one building or plot as they were last found. A building's pictures do not change by night,
    /// so they are searched for again only once its tree version has changed: it was built, upgraded or taken down.
    struct Pictures {
        engine::Life object;
        std::uint64_t treeVersion = 0;
        std::vector<engine::Ref<engine::Sprite>> sprites;
    };
    std::unordered_map<const engine::Object*, Pictures> pictures;
    std::size_t prunePicturesAt = 64;
    /// What the markers keep off in this frame, on the screen.
    std::vector<engine::Rect> takenThisFrame;
};

/// Leads the player to one place: an arrow while it is out of view, a beacon on it once it is in view. Add it to the
/// `EnemyIndicatorManager`, which stands it below the top bar and off the controls, the markers and the player's
/// buildings and plots.
class ObjectIndicator final : public engine::WidgetOf<ObjectIndicator> {
public:
    /// An empty path keeps the icon. `sawEnemy` runs in every frame in which the place is in view.
    void SetData(engine::Vec2 place, std::string_view iconPath = {}, std::function<void()> sawEnemy = {});
    /// Only the arrow at the edge, and nothing once the place is in view: for a thing that marks itself on the map.
    ObjectIndicator& OnlyWhileAway() { return onlyAway = true, *this; }
    /// What it covers on the screen, with its arrow or its beacon, as it last stood.
    const engine::Rect& Covers() const { return covers; }

private:
    friend class EnemyIndicatorManager;

    void OnAttach() override;
    /// Where the player sees the map (below the top bar), where within it a marker has room for its arrow, and the
    /// controls' rectangles; all are on the screen.
    struct Sight {
        const engine::Rect& view;
        const engine::Rect& frame;
        const std::vector<engine::Rect>& controls;
    };
    /// Adds what it covers to `taken`; all are screen rectangles.
    void Stand(const engine::Camera& camera, const Sight& sight, std::vector<engine::Rect>& taken);

    engine::Vec2 target;
    bool onlyAway = false;
    engine::Rect covers;
    std::function<void()> onSeen;
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> arrow;
    engine::Ref<engine::Widget> vfx;
    KeptSpot keptSpot;
};

} // namespace duskhold
