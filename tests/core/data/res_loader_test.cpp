/*
 * Exercises ResLoader against JSON files that each test writes under a scratch folder set as the
 * asset root. Rewriting a file between two calls shows whether the loader read it again or
 * answered from what it holds. The collections cover three cases: one with a path and derived
 * lookups, one used to ask for a path under the wrong type, and one that names its own file.
 * OnDestroy is the step that makes the loader forget, so the calls after it see the files as they
 * are then.
 */
#include "core/data/res_loader.h"
#include "support/scratch.h"

#include <fstream>

#include <gtest/gtest.h>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

struct Row {
    int id = 0;
    int price = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (id, price))

struct PriceCollection {
    std::vector<Row> dataGroups;
    engine::OrderedMap<int, int> priceOf;
    int converted = 0;

    // Names dataGroups alone, so priceOf and converted are not looked for in the JSON.
    void Describe(engine::Fields& fields) { fields("dataGroups", dataGroups); }
    // Derives priceOf from the rows, so it has to run after any change to them. The counter lets a
    // test tell one preparation from two.
    void Convert() {
        ++converted;
        for (const Row& row : dataGroups)
            priceOf[row.id] = row.price;
    }
};

struct OtherCollection {
    std::vector<Row> dataGroups;
};
BOOST_DESCRIBE_STRUCT(OtherCollection, (), (dataGroups))

struct SalesCollection {
    static constexpr std::string_view file = "Collection/shop/sales";

    std::vector<Row> dataGroups;
};
BOOST_DESCRIBE_STRUCT(SalesCollection, (), (dataGroups))

// A collection that names its file is reached by its type alone, and one that names none only by a path.
template <class Collection>
concept ByType = requires(Collection collection) {
    ResLoader::Find<Collection>();
    ResLoader::Load<Collection>();
    ResLoader::Replace(collection);
};
template <class Collection>
concept ByPath = requires(std::string_view path, Collection collection) {
    ResLoader::Find<Collection>(path);
    ResLoader::Load<Collection>(path);
    ResLoader::Replace(path, collection);
};
// Offering both forms for one type would allow a collection to be stored under two paths, so each
// form must fail to compile for the other kind.
static_assert(ByType<SalesCollection> && !ByPath<SalesCollection>);
static_assert(ByPath<PriceCollection> && !ByType<PriceCollection>);

class Collections : public testing::Test {
protected:
    void SetUp() override { engine::Assets::SetRoot(folder.string()); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((folder / path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the loader is called.
        std::ofstream(folder / (path + ".json")) << text;
    }

    fs::path folder = test::ScratchFolder() / "shipped";
};

TEST_F(Collections, AreReadOnceAndPreparedOnce) {
    Write("Collection/shop/prices", R"({"dataGroups": [{"id": 1, "price": 30}]})");
    const PriceCollection* prices = ResLoader::Find<PriceCollection>("Collection/shop/prices");
    ASSERT_TRUE(prices);
    // The file is now empty of rows, so a second reading would lose the price of 30 checked below.
    Write("Collection/shop/prices", R"({"dataGroups": []})");
    EXPECT_EQ(ResLoader::Find<PriceCollection>("Collection/shop/prices"), prices);
    EXPECT_EQ(prices->converted, 1);
    EXPECT_EQ(prices->priceOf.ValueOr(1), 30);
    // Asked for as another type, the path answers nothing.
    EXPECT_EQ(ResLoader::Find<OtherCollection>("Collection/shop/prices"), nullptr);

    // Once the held collections are dropped, the next Load finds the emptied file.
    ResLoader::OnDestroy();
    EXPECT_TRUE(ResLoader::Load<PriceCollection>("Collection/shop/prices").dataGroups.empty());
}

TEST_F(Collections, StayMissingForTheRunAndFailLoudlyWhenMistyped) {
    EXPECT_EQ(ResLoader::Find<PriceCollection>("Collection/shop/later"), nullptr);
    // The first miss is remembered: the file now exists, yet Find still returns null and Load
    // throws.
    Write("Collection/shop/later", R"({"dataGroups": []})");
    EXPECT_EQ(ResLoader::Find<PriceCollection>("Collection/shop/later"), nullptr);
    EXPECT_THROW(ResLoader::Load<PriceCollection>("Collection/shop/later"), engine::DataError);

    // The key lacks its final s. A file that exists but does not fit throws even from Find, so
    // null is left to mean a missing one.
    Write("Collection/shop/typo", R"({"dataGroup": []})");
    EXPECT_THROW(ResLoader::Find<PriceCollection>("Collection/shop/typo"), engine::DataError);
}

TEST_F(Collections, AreAdjustedBeforeTheirLookupsWhetherReadYetOrNot) {
    Write("Collection/shop/prices", R"({"dataGroups": [{"id": 1, "price": 30}]})");
    const auto doubled = [](PriceCollection& prices) {
        for (Row& row : prices.dataGroups)
            row.price = 60;
    };
    // Not yet read: nothing is read now, and the first reading comes changed, with lookups that agree.
    ResLoader::Adjust<PriceCollection>("Collection/shop/prices", doubled);
    // Written after Adjust, so the two rows counted below prove that Adjust itself read nothing.
    Write("Collection/shop/prices", R"({"dataGroups": [{"id": 1, "price": 30}, {"id": 2, "price": 40}]})");
    const PriceCollection& changed = ResLoader::Load<PriceCollection>("Collection/shop/prices");
    EXPECT_EQ(changed.dataGroups.size(), 2u);
    // The file says 40. Getting 60 shows that the change ran before Convert built the lookup.
    EXPECT_EQ(changed.priceOf.ValueOr(2), 60);
    EXPECT_EQ(changed.converted, 1);

    // Already read: changed at once, and so is every later reading until the application ends.
    ResLoader::Adjust<PriceCollection>("Collection/shop/prices",
                                       [](PriceCollection& prices) { prices.dataGroups.front().price = 5; });
    EXPECT_EQ(ResLoader::Load<PriceCollection>("Collection/shop/prices").priceOf.ValueOr(1), 5);
    // The earlier reference still reads 60, so an adjustment leaves the object already handed out
    // as it was.
    EXPECT_EQ(changed.priceOf.ValueOr(1), 60);

    ResLoader::OnDestroy();
    // Back to the file's 30: OnDestroy drops the adjustments along with the collections.
    EXPECT_EQ(ResLoader::Load<PriceCollection>("Collection/shop/prices").priceOf.ValueOr(1), 30);
}

TEST_F(Collections, ThatNameTheirFileAreReadReplacedAndAdjustedThere) {
    Write("Collection/shop/sales", R"({"dataGroups": [{"id": 1, "price": 30}]})");
    const SalesCollection& read = ResLoader::Load<SalesCollection>();
    EXPECT_EQ(read.dataGroups.front().price, 30);
    // The same entry as the file's path: asked for there as another type, it answers nothing.
    EXPECT_EQ(ResLoader::Find<OtherCollection>("Collection/shop/sales"), nullptr);

    ResLoader::Replace(SalesCollection{{{1, 5}}});
    EXPECT_EQ(ResLoader::Load<SalesCollection>().dataGroups.front().price, 5);
    // Replacing also leaves an object handed out earlier untouched.
    EXPECT_EQ(read.dataGroups.front().price, 30);
    // Works on the replacement and not on the file: 5 + 1 gives 6, where the file would give 31.
    ResLoader::Adjust<SalesCollection>([](SalesCollection& sales) { sales.dataGroups.front().price += 1; });
    EXPECT_EQ(ResLoader::Find<SalesCollection>()->dataGroups.front().price, 6);

    ResLoader::OnDestroy();
    EXPECT_EQ(ResLoader::Load<SalesCollection>().dataGroups.front().price, 30);
}

} // namespace
} // namespace duskhold
