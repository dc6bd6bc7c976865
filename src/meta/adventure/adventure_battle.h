/// What an adventure battle adds to the battle's own course: the first one a player fights is reported.
#pragma once

#include "engine/scene/component.h"

namespace duskhold {

class AdventureBattleStart final : public engine::Component {
public:
    /// The preference that marks the first adventure battle as played.
    static constexpr char playedKey[] = "PlayAdventureFirst";

private:
    void OnFirstFrame() override;
};

} // namespace duskhold
