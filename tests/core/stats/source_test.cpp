/*
 * Checks the lists of active sources, kept by kind. They hold plain pointers, so a source has to
 * leave its list before it dies.
 */
#include "core/sources/source.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

class Banner final : public ISource {
public:
    explicit Banner(SourceType type = SourceType::Trait) : type(type) {}

    std::string GetIconPath() const override { return "Graphics/banner"; }
    std::string GetLocalizeName() const override { return "Banner"; }
    std::string GetLocalizeDes() const override { return ""; }
    SourceType GetSourceType() const override { return type; }

private:
    SourceType type;
};

TEST(SourceService, ListsTheSourcesOfEachKindUntilTheBattleEnds) {
    // Null means that the kind has no list yet.
    EXPECT_EQ(SourceService::GetSourceListWithType(SourceType::Trait), nullptr);
    Banner first, second, card(SourceType::Card);
    first.AddSource();
    second.AddSource();
    // Adding twice lists a source twice. Removing it takes out the earliest entry, so first,
    // second, first becomes second, first.
    first.AddSource();
    card.AddSource();
    first.RemoveSource();
    ASSERT_NE(SourceService::GetSourceListWithType(SourceType::Trait), nullptr);
    EXPECT_EQ(*SourceService::GetSourceListWithType(SourceType::Trait), (std::vector<ISource*>{&second, &first}));

    card.RemoveSource();
    // A second removal finds nothing and is harmless. The emptied list stays, and only OnDestroy
    // turns it back into null.
    card.RemoveSource();
    ASSERT_NE(SourceService::GetSourceListWithType(SourceType::Card), nullptr);
    EXPECT_TRUE(SourceService::GetSourceListWithType(SourceType::Card)->empty());

    SourceService::OnDestroy();
    EXPECT_EQ(SourceService::GetSourceListWithType(SourceType::Trait), nullptr);
    EXPECT_EQ(SourceService::GetSourceListWithType(SourceType::Card), nullptr);
}

TEST(SourceService, ForgetsASourceThatIsDestroyed) {
    Banner kept;
    kept.AddSource();
    {
        Banner gone;
        // Never removed by hand: its destruction at the end of the block must take it off the
        // list.
        gone.AddSource();
    }
    EXPECT_EQ(*SourceService::GetSourceListWithType(SourceType::Trait), (std::vector<ISource*>{&kept}));
}

} // namespace
} // namespace duskhold
