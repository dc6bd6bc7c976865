/// A story that the player took in this battle: one object of its kind's class, which from the pick to the battle's
/// end is one of the battle's bonus sources, hears the days and nights, may stand a logic template on the map, and
/// does what its option row says.
///
/// How a kind joins the registry:
///
/// 1. Derive from `StoryBase` in the `.cpp` of the kind's family (such as `battle/story/silver_stories.cpp`), in an
///    anonymous namespace. The constructor passes its `StoryPrefabLogic` when the kind stands a template on the map;
///    the registry sets `type`, so one class may serve several kinds. Override the hooks it needs: `OnExecute` runs
///    once, right after the pick; the day and night hooks run as the battle sends those events; `OnStartListening` and
///    `OnStopListening` take up and drop the kind's own events; `GetDescription` shows what a count has left.
///    `config.aStat` to `config.eStat` are the kind's values.
/// 2. List it in a function of that file that returns the family's members:
///
///        std::vector<StoryLists::Member> StoryLists::Silver() {
///            return {
///                StoryLists::Stories::Of<Story1>(StoryType::SilverNow),
///                StoryLists::Stories::Of<IncomeStory>(StoryType::SilverEveryDay, IncomeRule::Daily),
///            };
///        }
///
///    declare that function in `battle/story/story_lists.h`, and add it to the families joined in
///    `battle/story/story_factory.cpp`.
/// 3. Give its values in `art/recipes/maps/stories.py`, which writes the story tables (its versions, and its place
///    in the classes of every land), its name "story_<kind>" and its texts "story_des_free_<kind>" and
///    "story_des_ads_<kind>" in every `data/Localization/*/story.json`, and its icon in
///    `art/recipes/icons/stories.py`; `docs/content.md` says more.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/phase_source.h"
#include "battle/story/story_config.h"
#include "engine/scene/component.h"

namespace duskhold {

class Unit;

/// The root component of a story's logic template on the map, and the base of the towers and areas that stories
/// bring. It knows the story's anchor and its option row.
class StoryBaseView : public engine::Component {
public:
    /// Keeps both, and the row's kind as `storyType`.
    void SetUnit(engine::Ref<Unit> anchor, const StorySubSubConfig& row);

    StoryType storyType = StoryType::None;
    /// The character whose offer was taken; stale once that unit is gone.
    engine::Ref<Unit> unit;
    StorySubSubConfig config;

protected:
    /// After `SetUnit`, for a template that sets itself up from the row.
    virtual void OnSetUnit() {}
};

class StoryBase : public PhaseSource {
public:
    /// Its day hook comes at the dawn itself.
    explicit StoryBase(StoryPrefabLogic prefabName = StoryPrefabLogic::none) : PhaseSource(0), prefabName(prefabName) {}

    /// "Graphics/IconStory/sub_icon_<kind>".
    std::string GetIconPath() const override;
    /// "story_<kind>" of the "story" table.
    std::string GetLocalizeName() const override;
    /// The same as `GetDescription`, so that the list of sources shows what the tooltip shows.
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const final { return SourceType::Story; }
    /// The rarity of the row's version, as its card showed it.
    int GetRarity() const override;

    /// The row's text; a kind that counts something shows what remains.
    virtual std::string GetDescription() const;

    /// Starts the story: it becomes a source, stands its template, listens, and runs its init and its execute.
    void InitData(const StorySubSubConfig& row, engine::Ref<Unit> anchor, int theme, int group, int classId);
    /// Subscribes to the four day and night events, then the kind's own.
    void StartListener();
    /// Drops the four day and night events, then the kind's own.
    void StopListening();
    /// At the battle's end: no longer a source, deaf, and its own `OnRemove`.
    void Remove();

    const StorySubSubConfig& Config() const { return config; }
    /// Null when the kind has no template, or when its template is missing.
    const engine::Ref<StoryBaseView>& View() const { return view; }

    /// "GamePlay/Story/LogicPrefab/story_<prefab>_theme_<theme>".
    static std::string LogicTemplatePath(StoryPrefabLogic prefab, int theme);

    /// The key of the story's class in the registry, which sets it.
    StoryType type = StoryType::None;

protected:
    /// Stands the template of `prefabName` for the land at the anchor, or that of land 0 when the land has none. A
    /// kind that places its template itself overrides it.
    virtual void OnGenPrefab(int mapTheme);
    virtual void OnStartListening() {}
    virtual void OnStopListening() {}
    virtual void OnRemove() {}

    /// A copy of the option row that the card showed.
    StorySubSubConfig config;
    engine::Ref<StoryBaseView> view;
    /// The story's anchor on the map: the character whose offer was taken.
    engine::Ref<Unit> unit;
    int theme = 0;
    int group = 0;
    int classId = 0;
    StoryPrefabLogic prefabName = StoryPrefabLogic::none;
};

namespace StoryFactory {
/// A new story of that kind on every call; null for a kind without a class.
std::unique_ptr<StoryBase> Get(StoryType type);
/// The kinds that have a class, in the order of their families.
std::vector<StoryType> Kinds();
} // namespace StoryFactory

} // namespace duskhold
