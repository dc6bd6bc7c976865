/*
 * Covers the ways in which objects are looked up by key or by class. The factories make a new
 * member for a request, the cache makes one member per key from such a factory and hands it out
 * until its next Init, and InstanceFactory picks a class from a list by its type_info. The
 * singletons are found in the scene or made on demand. Much of the expected behaviour is what gets
 * logged, so the tests catch messages through the one log tap, which they must clear again.
 */
#include "core/objects/singleton.h"
#include "core/registry/instance_factory.h"
#include "core/registry/registry.h"
#include "engine/frame.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::HasSubstr;

BOOST_DEFINE_ENUM_CLASS(Omen, Crow, Comet, Eclipse)

struct OmenBase {
    virtual ~OmenBase() = default;
    Omen type{};
    int strength = 0;
};
struct Crow final : OmenBase {};
struct Comet final : OmenBase {
    // The default of 1 tells a member made without arguments from one whose factory entry carries
    // its own.
    explicit Comet(int strength = 1) { this->strength = strength; }
};

struct PerkBase {
    virtual ~PerkBase() = default;
    int id = 0;
};
struct Sharp final : PerkBase {};

// Returns the error messages logged while the action runs. The action must not throw, since the
// tap refers to a local list and is removed only afterwards. Calls cannot be nested, because
// setting a tap replaces the one before.
std::vector<std::string> Errors(const std::function<void()>& action) {
    std::vector<std::string> errors;
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error)
            errors.emplace_back(text);
    });
    action();
    engine::Log::SetTap({});
    return errors;
}

using Omens = FactoryGeneric<Omen, OmenBase>;

TEST(Registries, MakeANewMemberForEachRequestUnderItsKey) {
    // Optional, so that the factory can be built inside the lambda, where its messages are caught,
    // and still be used afterwards.
    std::optional<Omens> omens;
    const auto errors = Errors([&] {
        // The third entry puts another class under a key already taken. It is reported and
        // dropped, unlike player modules, where the later one stays.
        omens.emplace("OmenBase", std::vector{Omens::Of<Crow>(Omen::Crow), Omens::Of<Comet>(Omen::Comet, 4),
                                              Omens::Of<Crow>(Omen::Comet)});
    });
    EXPECT_THAT(errors, testing::ElementsAre("The same key: Comet\nRight: duskhold::(anonymous namespace)::Comet\n"
                                             "!!!Wrong: duskhold::(anonymous namespace)::Crow"));
    const auto first = omens->Get(Omen::Comet), second = omens->Get(Omen::Comet);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The constructor does not set the type, which would otherwise be Crow; the factory writes the
    // key into the new member.
    EXPECT_EQ(first->type, Omen::Comet);
    EXPECT_EQ(first->strength, 4); // the first of the two stays
    EXPECT_THAT(omens->Keys(), testing::ElementsAre(Omen::Crow, Omen::Comet));
    // An enum key without an entry gives null in silence, whereas the factory keyed by numbers
    // logs it.
    EXPECT_TRUE(Errors([&] { EXPECT_EQ(omens->Get(Omen::Eclipse), nullptr); }).empty());
}

TEST(Registries, LogAnUnknownIdOfAFamilyKeyedByNumbers) {
    const FactoryNormal<PerkBase> perks("PerkManagerBase", {FactoryNormal<PerkBase>::Of<Sharp>(1000)});
    EXPECT_EQ(perks.Get(1000)->id, 1000);
    EXPECT_THAT(Errors([&] { EXPECT_EQ(perks.Get(7), nullptr); }),
                testing::ElementsAre("No exist item: 7 - PerkManagerBase"));
}

TEST(Registries, CacheOneMemberForEachKeyUntilTheyAreMadeAgain) {
    const Omens omens("OmenBase", {Omens::Of<Crow>(Omen::Crow), Omens::Of<Comet>(Omen::Comet)});
    CacheFactoryGeneric<Omen, OmenBase> cache;
    cache.Init(omens);
    OmenBase* crow = cache.GetModule(Omen::Crow);
    EXPECT_EQ(cache.GetModule(Omen::Crow), crow);
    EXPECT_EQ(cache.GetModule<Crow>(), crow);
    // The class must match exactly: a base class finds nothing, though both members derive from
    // it.
    EXPECT_EQ(cache.GetModule<OmenBase>(), nullptr);
    EXPECT_EQ(cache.GetModule(Omen::Eclipse), nullptr);
    cache.GetModule<Comet>()->strength = 9;
    cache.Init(omens);
    // Init makes new members, so the 9 is gone and the constructor's 1 is back. Pointers taken
    // before it, such as crow, must not be used any more.
    EXPECT_EQ(cache.GetModule<Comet>()->strength, 1);
    EXPECT_EQ(cache.GetRegisteredModules().size(), 2);
}

TEST(InstanceFactory, MakesTheListedClassThatIsAskedFor) {
    using Factory = InstanceFactory<OmenBase, int>;
    // The template arguments list the candidates, the type_info chooses among them at run time,
    // and the rest goes to the constructor.
    const std::unique_ptr<OmenBase> comet = Factory::CreateInstance<Crow, Comet>(typeid(Comet), 6);
    EXPECT_EQ(comet->strength, 6);
    // A class without such a constructor, or one not listed, cannot be made.
    EXPECT_THROW((Factory::CreateInstance<Crow, Comet>(typeid(Crow), 1)), std::invalid_argument);
    // Sharp is not even an OmenBase. As the class is known only at run time, this is an exception
    // rather than a compile error.
    EXPECT_THROW((Factory::CreateInstance<Comet>(typeid(Sharp), 1)), std::invalid_argument);
    EXPECT_NE((InstanceFactory<OmenBase>::CreateInstance<Crow, Comet>(typeid(Crow))), nullptr);
}

class Lantern final : public SingletonBehaviour<Lantern> {};
class Torch final : public SingletonBehaviour<Torch, Lasts::Scene> {};
/// Asks for itself as it wakes.
class Beacon final : public SingletonBehaviour<Beacon> {
public:
    Beacon* seenAwake = nullptr;

private:
    // Asks for the instance while it is still being made. The object must already be findable at
    // this point, or the call would make a second Beacon, and so on without end.
    void OnCreate() override { seenAwake = &Instance(); }
};

TEST(Singletons, AreFoundOrMadeAndLastAsTheyAsk) {
    engine::Scene::Register("Field", [](engine::Object&) {});
    engine::Scene::Register("Camp", [](engine::Object& camp) {
        camp.AddChild("a").Add<Torch>();
        camp.AddChild("b").Add<Torch>();
    });
    engine::Scene::Load("Field");
    engine::Frame::Step();
    std::vector<std::string> notes;
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Info)
            notes.emplace_back(text);
    });
    Lantern& lantern = Lantern::Instance();
    // Cleared before Beacon is asked for, so that the notes hold the message about the Lantern
    // alone.
    engine::Log::SetTap({});
    Beacon& beacon = Beacon::Instance();
    EXPECT_EQ(beacon.seenAwake, &beacon);
    EXPECT_EQ(engine::Scene::FindAll<Beacon>().size(), 1);
    EXPECT_THAT(notes,
                testing::ElementsAre("[SingletonBehaviour<duskhold::(anonymous namespace)::Lantern>] An instance "
                                     "is needed in the scene and no existing instances were found, so a new "
                                     "instance will be created."));
    EXPECT_EQ(lantern.Owner().GetName(), "(SingletonBehaviour)Lantern");
    EXPECT_EQ(&Lantern::Instance(), &lantern);
    // Existing only looks, while Instance below makes the missing object.
    EXPECT_FALSE(Torch::Existing());
    // This Torch lasts only as long as its scene. The warning in Camp therefore counts 2, not 3,
    // while the Lantern is still the same object there.
    Torch::Instance();

    engine::Scene::Load("Camp");
    engine::Frame::Step();
    engine::Frame::Step();
    EXPECT_EQ(&Lantern::Instance(), &lantern);
    std::vector<std::string> warnings;
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Warning)
            warnings.emplace_back(text);
    });
    const engine::Ref<Torch> torch = Torch::Existing();
    engine::Log::SetTap({});
    ASSERT_TRUE(torch);
    EXPECT_EQ(torch->Owner().GetName(), "a");
    EXPECT_THAT(warnings, testing::ElementsAre("[SingletonBehaviour<duskhold::(anonymous namespace)::Torch>] There "
                                               "should never be more than one SingletonBehaviour of type "
                                               "duskhold::(anonymous namespace)::Torch in the scene, but 2 were found. "
                                               "The first instance found will be used, and all others will be "
                                               "destroyed."));
}

} // namespace
} // namespace duskhold
