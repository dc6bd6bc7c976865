// A designer's configuration table, chosen by the first byte among the tables whose rows the game works over once
// they are read (the lookups, the checks and the sums of `Convert`): any text is refused with a DataError, or read
// and prepared, and nothing else escapes.

#include <cstdlib>
#include <functional>
#include <iostream>

#include "battle/buildings/building_config.h"
#include "battle/story/story_config.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "meta/adventure/adventure_config.h"
#include "meta/adventure/bonus_config.h"
#include "meta/campaign/research/research_config.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/cards/card_config.h"
#include "meta/gacha/gacha_tables.h"
#include "meta/quests/quest_config.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/growth_fund.h"

using namespace duskhold;

namespace {

struct Table {
    /// Where the game ships it, for the seeds.
    std::string_view path;
    std::function<void(const engine::Json&)> read;
};

template <class Collection>
Table Of(std::string_view path) {
    return {path, [](const engine::Json& json) {
                Collection collection = engine::FromJson<Collection>(json, engine::Strictness::Strict, "fuzz");
                if constexpr (requires { collection.Convert(); })
                    collection.Convert();
            }};
}

const std::vector<Table>& Tables() {
    static const std::vector<Table> tables{
        Of<BuildingStatCollection>(BuildingStatCollection::file),
        Of<BuildingResearchCollection>(BuildingResearchCollection::file),
        Of<WorldMapCollection>(WorldMapCollection::file),
        Of<StoryCollection>(StoryCollection::file),
        Of<CardCollection>(CardCollection::file),
        Of<GachaTypeCollection>(GachaTypeCollection::itemFile),
        Of<GachaGuaranteedCollection>(GachaGuaranteedCollection::file),
        Of<GachaRandomCollection>(GachaRandomCollection::file),
        Of<AdventureProgressCollection>(AdventureProgressCollection::file),
        Of<AdventureNodeTemplateCollection>(AdventureNodeTemplateCollection::file),
        Of<AdventureStageRewardCollection>(AdventureStageRewardCollection::file),
        Of<AdventureModeCollection>(AdventureModeCollection::file),
        Of<BlessingCurseAdventureCollection>(BlessingCurseAdventureCollection::file),
        Of<ConditionOfferCollection>(ConditionOfferCollection::file),
        Of<RollDailyDealsCollection>(RollDailyDealsCollection::file),
        Of<GrowthFundCollection>(GrowthFunds::Normal.path),
    };
    return tables;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    // With DUSKHOLD_FUZZ_SEEDS set, it lists the tables, one "number path" a line, for the seeds, and ends.
    if (std::getenv("DUSKHOLD_FUZZ_SEEDS")) {
        for (std::size_t index = 0; index < Tables().size(); ++index)
            std::cout << index << ' ' << Tables()[index].path << '\n';
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Table& table = Tables()[data[0] % Tables().size()];
    try {
        table.read(engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)));
    } catch (const engine::DataError&) {
    }
    return 0;
}
