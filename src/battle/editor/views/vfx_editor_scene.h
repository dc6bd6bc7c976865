/// The effect test scene: a picker of the hero weapon's two parts and of every worn perk tier that fires the one
/// picked, buttons that put test enemies on the field, and the hero's stat panel.
#pragma once

#include <string>
#include <vector>

#include "battle/core/play_test.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace duskhold {

class CheatDropdownView;

class VfxEditorManager final : public engine::Component {
public:
    VfxEditorManager(std::vector<engine::Vec2> positionList, engine::Ref<CheatDropdownView> view)
        : positionList(std::move(positionList)), view(view) {}

    /// One test enemy at the first point.
    void Gen1();
    /// One at each point.
    void Gen10();
    /// Fires the first entry of that name; nothing for a name that is not listed.
    void ClickBtnDropDown(const std::string& inputField, const std::string& namePerk);

    std::vector<engine::Vec2> positionList;
    int enemyId = 0;
    std::vector<std::string> classPlayTestList;
    std::vector<ITest*> iTestList;
    std::vector<std::string> perkNameList;
    engine::Ref<CheatDropdownView> view;

private:
    /// Beside each part or tier that the list was made of: whether it still is.
    std::vector<engine::Ref<const engine::Tracked>> alive;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    engine::Task<> StartNight();
    engine::Task<> FillLists();
    void Spawn(engine::Vec2 at) const;
};

void BuildVfxEditorControls(engine::Object& scene, engine::Object& battleCanvas);

} // namespace duskhold
