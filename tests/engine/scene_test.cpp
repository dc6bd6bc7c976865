/*
 * Runs scene objects, routines and event buses through whole frames and checks what happens and in
 * which order. Hooks, listeners and coroutines append words to one shared string, which the tests
 * compare with the expected sequence, so a missing, extra or misplaced call shows up. Removals and
 * timed waits take effect as frames pass, so a test asks for the change, steps, and then looks.
 * Creation hooks and bus emissions can be read back at once.
 */
#include "engine/base/bus.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using namespace engine;

std::string story;

// Runs exactly that many frames, and none for zero or less. The waits measured below put a step at
// 1/120 of a real second, so Steps(120) passes one second.
void Steps(int frames) {
    while (frames-- > 0)
        Frame::Step();
}

// Reading empties the story, so an expectation sees just what was written since the previous one.
std::string TakeStory() {
    return std::exchange(story, {});
}

/// Writes each of its hooks into the story.
class Probe final : public Component {
public:
    explicit Probe(std::string name, bool hidesItself = false) : name(std::move(name)), hidesItself(hidesItself) {}

    void Hear() { Say("hear"); }
    void HearCount(const int& count) { story += name + ".count" + std::to_string(count) + " "; }
    Task<int> Slow() {
        // A local's destructor runs both at co_return and when the suspended coroutine is
        // destroyed, so "unwind" marks either end. On a normal return it comes before the caller
        // gets the value.
        const ScopeExit left([this] { Say("unwind"); });
        co_await WaitGameSeconds(1);
        Say("woke");
        co_return 7;
    }

private:
    void Say(const char* what) const { story += name + "." + what + " "; }
    void OnCreate() override {
        Say("create");
        if (hidesItself)
            Owner().SetActive(false);
    }
    void OnEnable() override { Say("enable"); }
    void OnFirstFrame() override { Say("first"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    std::string name;
    bool hidesItself;
};

// Steps a frame to get the create, enable and first-frame hooks over with. The clearing takes
// whatever else is in the story too, so make probes before the actions under test.
Probe& MakeProbe(const std::string& name) {
    Probe& probe = Scene::Create(name).Add<Probe>(name);
    Steps(1);
    story.clear();
    return probe;
}

TEST(Scene, HooksRunInTreeOrderOnceTheBuilderHasReturned) {
    // Hooks hold off while the builder runs, hence "built" comes first. They then go down the
    // tree, parent before child, and a part is created and enabled before the next one starts.
    const Ref<Object> top = Scene::Create("top", [](Object& object) {
        object.Add<Probe>("a");
        object.AddChild("child").Add<Probe>("b");
        object.AddChild("shy").Add<Probe>("c", true);
        story += "built ";
    });
    EXPECT_EQ(TakeStory(), "built a.create a.enable b.create b.enable c.create ");
    Steps(2);
    EXPECT_EQ(TakeStory(), "a.first b.first ");

    // Both switches are reported and do not cancel out, and the first-frame hook is not repeated.
    // The probe c stays silent because its own object is still off.
    top->SetActive(false);
    top->SetActive(true);
    Steps(1);
    EXPECT_EQ(TakeStory(), "a.disable b.disable a.enable b.enable ");

    // Destruction waits for the frame, so the Ref still holds right after the call. The whole tree
    // is disabled before a part is destroyed, and c, which was not enabled, gets no disable.
    top->Destroy();
    EXPECT_TRUE(top);
    Steps(1);
    EXPECT_EQ(TakeStory(), "a.disable b.disable a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(top);
    EXPECT_THROW(top->GetName(), GoneError);
}

TEST(Scene, AnObjectThatHidesItselfKeepsItsListenersAndWaits) {
    /// Hides its object from its first update on.
    struct Shy final : Component {
        void OnUpdate() override {
            // The lambda captures nothing because its closure dies with this statement while the
            // coroutine still waits. Parameters are copied into the coroutine's frame and captures
            // are not, so routines that need a value take it as a parameter.
            Run([]() -> Task<> {
                co_await WaitFrames(2);
                story += "woke ";
            }());
            Owner().SetActive(false);
        }
        void Hear() { story += "heard "; }
    };
    constexpr Event<> Ring = "Ring";
    Bus bus;
    Shy& shy = Scene::Create("shy").Add<Shy>();
    bus.Listen(Ring, &shy, &Shy::Hear);
    // The first update starts the two-frame wait and hides the object, and the wait still runs out
    // within these steps. The emission then finds the listener of the hidden object.
    Steps(3);
    bus.Emit(Ring);
    EXPECT_FALSE(shy.Owner().IsActive());
    EXPECT_EQ(TakeStory(), "woke heard ");
}

TEST(Scene, ReparentingKeepsTheWorldPlaceUnderAMirroredParent) {
    Object& parent = Scene::Create("parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalScale({-2, 2});
    Object& child = Scene::Create("child");
    // The world place (4, 6) must survive the move under a parent at (10, 0) with scale (-2, 2),
    // so the local place becomes ((4 - 10) / -2, 6 / 2) = (3, 3).
    child.SetPosition({4, 6});
    child.SetParent(parent);
    EXPECT_EQ(child.LocalPosition(), (Vec2{3, 3}));
    EXPECT_EQ(child.Scale(), (Vec2{1, 1}));
    parent.SetLocalPosition({11, 0});
    EXPECT_EQ(child.Position(), (Vec2{5, 6}));
    // The child already hangs below the parent, so this would close the tree into a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

/// A second part that answers to an interface that the probe does not have.
class Marker {
public:
    virtual ~Marker() = default;
};
class Marked final : public Component, public Marker {};

// An answer, a miss included, must not outlive a change of the object's parts. So the test asks
// both before and after a part is added or removed.
TEST(Scene, AnObjectsPartsAreFoundAfreshOnceAPartComesOrGoes) {
    Object& object = Scene::Create("parts");
    EXPECT_FALSE(object.Get<Marker>()) << "none yet, and asked again";
    EXPECT_FALSE(object.Get<Marker>());
    Marked& first = object.Add<Marked>();
    EXPECT_EQ(object.Get<Marker>().Get(), &first);
    EXPECT_FALSE(object.Get<Probe>()) << "another kind between two asks of the first";
    EXPECT_EQ(object.Get<Marker>().Get(), &first);
    Marked& second = object.Add<Marked>();
    EXPECT_EQ(object.Get<Marker>().Get(), &first) << "the first of two";
    first.Remove();
    Steps(1);
    EXPECT_EQ(object.Get<Marker>().Get(), &second) << "the part that is left";
    second.Remove();
    Steps(1);
    EXPECT_FALSE(object.Get<Marker>());
    object.Destroy();
    Steps(1);
}

TEST(Scene, ATreeVersionChangesWithWhatLiesBelowAndNotWithItsPlace) {
    Object& top = Scene::Create("top");
    Object& other = Scene::Create("other");
    Object& middle = top.AddChild("middle");
    Object& low = middle.AddChild("low");
    Object* leaf = nullptr;
    Marked* part = nullptr;
    enum Reaches { Neither, Top, Both };
    // The cases run in order on one tree and build on each other: the first two set leaf and part,
    // which later ones destroy and remove. Switching on what is already on is no change, and a new
    // position does not count either.
    const struct {
        const char* change;
        std::function<void()> make;
        Reaches reaches = Top;
    } cases[] = {
        {"a child added", [&] { leaf = &low.AddChild("leaf"); }},
        {"a component added", [&] { part = &low.Add<Marked>(); }},
        {"switched off", [&] { low.SetActive(false); }},
        {"switched on", [&] { low.SetActive(true); }},
        {"switched on again", [&] { low.SetActive(true); }, Neither},
        {"reordered", [&] { middle.AddChild("second").SetSiblingIndex(0); }},
        {"moved", [&] { low.SetLocalPosition({3, 4}); }, Neither},
        {"a child destroyed",
         [&] {
             // The child leaves the tree during the frame, so the step belongs inside the change
             // being measured.
             leaf->Destroy();
             Steps(1);
         }},
        {"a component removed",
         [&] {
             part->Remove();
             Steps(1);
         }},
        {"a child taken to another tree", [&] { low.SetParent(other); }, Both},
        {"a child brought back", [&] { low.SetParent(middle); }, Both},
    };
    for (const auto& each : cases) {
        const std::uint64_t topBefore = top.TreeVersion(), otherBefore = other.TreeVersion();
        each.make();
        EXPECT_EQ(top.TreeVersion() != topBefore, each.reaches != Neither) << each.change;
        EXPECT_EQ(other.TreeVersion() != otherBefore, each.reaches == Both) << each.change;
    }
    top.Destroy();
    other.Destroy();
    Steps(1);
}

TEST(Scene, ALoadKeepsOnlyWhatIsPersistent) {
    const Ref<Object> kept = Scene::Create("kept");
    kept->MakePersistent();
    Probe& lost = MakeProbe("lost");
    const Routine sceneWork = RunInScene([]() -> Task<> { co_await WaitGameSeconds(9); }());
    // Leaves the method at its one-second wait. The load cuts it off there, so the story has
    // "lost.unwind" but no "lost.woke".
    lost.Run(lost.Slow());

    Scene::Register("Next", [](Object& scene) { scene.Add<Probe>("new"); });
    // The old scene is taken down completely before the new probe is created. That probe's
    // first-frame hook is still to come after this one step.
    Scene::Load("Next");
    Steps(1);
    EXPECT_EQ(TakeStory(), "lost.disable lost.destroy lost.unwind new.create new.enable ");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(sceneWork.IsRunning());
    EXPECT_EQ(Scene::ActiveName(), "Next");
}

TEST(Scene, TemplatesKeptForLaterAreThereWhenFirstAskedForAndNeverReplaceANewerOne) {
    std::vector<std::string> ran;
    Templates::RegisterLater([&] {
        ran.push_back("units");
        Templates::Register("unit/archer", [](Object& root) { root.SetName("archer"); });
        // Handed in before the direct registration of the same name but run after it, and must not
        // override it.
        Templates::Register("unit/knight", [](Object& root) { root.SetName("old knight"); });
    });
    Templates::RegisterLater([&] {
        ran.push_back("broken");
        throw std::runtime_error("a table that cannot be read");
    });
    Templates::RegisterLater([&] { ran.push_back("effects"); });
    // Registered while the others wait, so it is the newer.
    Templates::Register("unit/knight", [](Object& root) { root.SetName("new knight"); });
    EXPECT_TRUE(ran.empty());

    // A registrar that throws ends that asking, and is not run again; the next asking runs the rest.
    EXPECT_THROW(Templates::Exists("unit/archer"), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"units", "broken"}));
    // The archer was registered before the throw, yet this asking still runs the registrar that
    // was waiting.
    ASSERT_TRUE(Templates::Exists("unit/archer"));
    EXPECT_EQ(ran, (std::vector<std::string>{"units", "broken", "effects"}));
    EXPECT_EQ(Templates::Instantiate("unit/knight")->GetName(), "new knight");

    // After the wait, a registration replaces as any other does.
    Templates::Register("unit/knight", [](Object& root) { root.SetName("last knight"); });
    Templates::RegisterWaiting();
    EXPECT_EQ(Templates::Instantiate("unit/knight")->GetName(), "last knight");
    EXPECT_EQ(ran.size(), 3u);
}

TEST(Routine, EachClockHasItsWait) {
    // Counts the steps that a wait takes. The routine is checked before the first step, so a wait
    // that is over at once counts 0, and 1000 stands for one that does not end.
    const auto framesOf = [](Wait wait) {
        const Routine routine = RunInApp([](Wait what) -> Task<> { co_await what; }(std::move(wait)));
        int frames = 0;
        for (; routine.IsRunning() && frames < 1000; ++frames)
            Frame::Step();
        return frames;
    };
    EXPECT_EQ(framesOf(WaitFrames(0)), 0);
    EXPECT_EQ(framesOf(WaitFrames(3)), 3);
    EXPECT_EQ(framesOf(WaitGameSeconds(0)), 1);
    EXPECT_EQ(framesOf(WaitGameSeconds(1.1f)), 132);
    // At double speed a step is worth 2/120 of a game second, so one second takes 60 steps. Real
    // time ignores the scale, even at 0, where game time stands still.
    Time::SetScale(2);
    EXPECT_EQ(framesOf(WaitGameSeconds(1)), 60);
    EXPECT_EQ(framesOf(WaitRealSeconds(1)), 120);
    Time::SetScale(0);
    EXPECT_EQ(framesOf(WaitRealSeconds(1)), 120);
    EXPECT_EQ(framesOf(WaitGameSeconds(0.1f)), 1000);
}

TEST(Routine, AMethodEndsWithItsObjectAndItsCallerGoesOn) {
    // The outer routine belongs to the app and the inner task to the probe, so the probe's end
    // cuts the inner one while the outer goes on to write the answer.
    const auto await = [](Probe& probe) {
        RunInApp([](Task<int> task) -> Task<> { story += std::to_string(co_await task); }(probe.Slow()));
    };
    Probe& probe = MakeProbe("p");
    await(probe);
    Steps(120);
    EXPECT_EQ(TakeStory(), "p.woke p.unwind 7");

    await(probe);
    // The unfinished task answers with a default int, 0. The caller writes it before the task's
    // locals are destroyed, so "0" stands ahead of "p.unwind".
    probe.Owner().Destroy();
    Steps(1);
    EXPECT_EQ(TakeStory(), "p.disable p.destroy 0p.unwind ");
}

/// A tracked thing that is not in the scene, so that it may end in the middle of a frame's routines.
struct Relay final : Tracked {
    explicit Relay(int value) : value(value) {}
    /// Adds its value to what the inner task answers, or waits a second and answers its value.
    Task<int> Pass(Task<int> inner) {
        co_await WaitGameSeconds(1);
        co_return value + co_await inner;
    }
    Task<int> Last() {
        // Far longer than the five seconds stepped at most, so the chain is still waiting here
        // when a thing ends.
        co_await WaitGameSeconds(60);
        co_return value;
    }
    int value;
};

TEST(Routine, AMethodOfATrackedThingEndsWithItAtAnyDepthOfTheChain) {
    // Chains of one to five things, held within what the routine keeps of them and beyond it; the deepest or the
    // outermost ends while the chain waits, and the rest go on with a default answer.
    for (const int depth : {1, 2, 3, 4, 5}) {
        for (const bool deepest : {true, false}) {
            std::vector<std::unique_ptr<Relay>> relays;
            // Powers of two give each set of things its own sum, so a wrong answer tells which
            // took part.
            for (int i = 0; i < depth; ++i)
                relays.push_back(std::make_unique<Relay>(1 << i));
            // Built from the inside out: the last relay is the deepest and relay 0 the outermost.
            // With a depth of 1 the loop below does not run.
            Task<int> chain = relays.back()->Last();
            for (int i = depth - 2; i >= 0; --i)
                chain = relays[static_cast<std::size_t>(i)]->Pass(std::move(chain));
            int answer = -1;
            RunInApp([](Task<int> task, int* answer) -> Task<> { *answer = co_await task; }(std::move(chain), &answer));
            Steps(120 * depth);
            ASSERT_EQ(answer, -1) << depth << " things: still waiting for the last one";
            const std::size_t ending = deepest ? relays.size() - 1 : 0;
            relays[ending].reset();
            Steps(1);
            // The ended thing answers 0 and those outside it add their values. With the values 1,
            // 2 and 4, losing the deepest gives 1 + 2 = 3, and losing the outermost gives 0.
            int expected = 0;
            for (std::size_t i = 0; i < ending; ++i)
                expected += relays[i]->value;
            EXPECT_EQ(answer, expected) << depth << " things, the " << (deepest ? "deepest" : "outermost") << " ended";
        }
    }
}

TEST(Routine, AnExceptionOrAStopEndsThatRoutineAlone) {
    // Static so that the coroutine lambda can name it without a capture.
    static Routine self;
    // Going through an empty Ref throws in the inner task, and the exception passes through the
    // co_await and ends this outer one too.
    RunInApp([]() -> Task<> {
        co_await []() -> Task<> {
            co_await WaitFrames();
            Ref<Object>()->Destroy();
        }();
        story += "after the throw ";
    }());
    self = RunInApp([]() -> Task<> {
        co_await WaitFrames();
        // Stopping itself does not cut the routine off at once: it runs on to its next co_await
        // and ends there, so "stopping" is still written.
        self.Stop();
        story += "stopping ";
        co_await WaitFrames();
        story += "after the stop ";
    }());
    Steps(3);
    EXPECT_EQ(story, "stopping ");
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    EXPECT_EQ(Routines::Count(), 0u);
}

constexpr Event<> Bell = "Bell";
constexpr Event<int> Count = "Count";
constexpr Event<std::string> Word = "Word";

TEST(Bus, AnEmissionRunsOverTheListenersAsTheyStood) {
    Bus bus;
    const Lifetime owner;
    Lifetime doomed;
    Probe& removed = MakeProbe("removed");
    Probe& added = MakeProbe("added");
    // Changes the list while it is being run. The stopped probe still hears this emission and the
    // added one waits for the next, but the listener whose lifetime was renewed is skipped at
    // once. The throw ends this call alone.
    bus.Listen(Bell, &owner, [&] {
        bus.Stop(Bell, &removed, &Probe::Hear);
        bus.Listen(Bell, &added, &Probe::Hear);
        doomed.Renew();
        throw std::runtime_error("only this listener ends");
    });
    bus.Listen(Bell, &removed, &Probe::Hear);
    bus.Listen(Bell, &doomed, [] { story += "doomed "; });

    bus.Emit(Bell);
    EXPECT_EQ(TakeStory(), "removed.hear ");
    // The first listener adds the same probe again here, and the probe still hears this emission
    // once.
    bus.Emit(Event<>(Name::Intern("Bell")));
    EXPECT_EQ(TakeStory(), "added.hear ");
    EXPECT_EQ(Log::TakeFaults().size(), 2u);
}

TEST(Bus, ListenersRunInTheOrderOfSubscriptionAndAStoppedOneIsGone) {
    Bus bus;
    const Lifetime owner;
    Probe& probe = MakeProbe("p");
    const Subscription second = bus.Listen(Bell, &owner, [] { story += "second "; });
    bus.Listen(Bell, &probe, &Probe::Hear);
    bus.Listen(Bell, &owner, [] { story += "last "; });
    bus.Emit(Bell);
    EXPECT_EQ(TakeStory(), "second p.hear last ");
    // Takes one listener of this owner, whose other one goes on, while StopAll takes whatever the
    // probe has on this bus.
    bus.Stop(second);
    bus.StopAll(&probe);
    bus.Emit(Bell);
    EXPECT_EQ(TakeStory(), "last ");
}

TEST(Bus, AListenerMayEmitAgainFromWithin) {
    Bus bus;
    const Lifetime owner;
    int depth = 0;
    // The first call writes a1 and emits 2, which runs both listeners and gives a2 b2. Back in the
    // outer emission the second listener reads the stored payload, by now 2, and writes b2 instead
    // of b1.
    bus.Listen(Count, &owner, [&](int count) {
        story += "a" + std::to_string(count) + " ";
        // Lets just the first call emit, or the listener would call itself without end.
        if (depth++ == 0)
            bus.Emit(Count, 2);
    });
    bus.Listen(Count, &owner, [&](const int& count) { story += "b" + std::to_string(count) + " "; });
    bus.Emit(Count, 1);
    EXPECT_EQ(TakeStory(), "a1 a2 b2 b2 ") << "the inner emission runs whole, and its payload is the one left";
    EXPECT_EQ(*bus.Last(Count), 2);
}

TEST(Bus, ItsRulesDecideOnRepeatedListeners) {
    Probe& probe = MakeProbe("p");
    // A repeat is the same owner with the same method. Hear is added twice, while HearCount is
    // another method and stays under both rules.
    for (const bool unitRules : {false, true}) {
        Bus bus({.repeatListeners = unitRules});
        bus.Listen(Count, &probe, &Probe::Hear);
        bus.Listen(Count, &probe, &Probe::HearCount);
        bus.Listen(Count, &probe, &Probe::Hear);
        bus.Emit(Count, 5);
        EXPECT_EQ(TakeStory(), unitRules ? "p.hear p.count5 p.hear " : "p.count5 p.hear ")
            << "otherwise the second takes the first one's place, last";
    }
}

TEST(Bus, ManyChannelsAndOwnersKeepTheirOwnListeners) {
    Bus bus;
    // The bus is handed raw pointers, and unique_ptr keeps the lifetimes at their addresses while
    // the vector grows.
    std::vector<std::unique_ptr<Lifetime>> owners;
    std::vector<int> heard(200);
    for (int i = 0; i < 200; ++i) {
        owners.push_back(std::make_unique<Lifetime>());
        bus.Listen(Event<int>(Name::Intern("Channel" + std::to_string(i % 50))), owners.back().get(),
                   [&heard, i](int count) { heard[i] += count; });
    }
    // Owners 3, 53, 103 and 153 share Channel3. As 50 is even, a channel's owners are all even or
    // all odd, so this empties half of the channels.
    for (int i = 0; i < 200; i += 2)
        bus.StopAll(owners[i].get());
    for (int channel = 0; channel < 50; ++channel)
        bus.Emit(Event<int>(Name::Intern("Channel" + std::to_string(channel))), channel + 1);
    // Owner 53 hears channel 3 with payload 4 = 53 % 50 + 1, and owner 52 hears nothing. Values
    // are added up, so a second delivery would show.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(heard[i], i % 2 ? i % 50 + 1 : 0) << i;
}

TEST(Bus, ADeclaredEventHandsItsPayloadToMethodsCallbacksAndFunctions) {
    static std::string heardByFunction;
    Bus bus;
    const Lifetime owner;
    Probe& probe = MakeProbe("p");
    bus.Listen(Count, &probe, &Probe::HearCount);
    bus.Listen(Count, &probe, &Probe::Hear);
    bus.Listen(Count, &owner, [](int count) { story += "cb" + std::to_string(count) + " "; });
    bus.Listen(Count, &owner, [] { story += "bare "; });
    // The plus sign turns the lambda into a plain function pointer, which is registered without an
    // owner.
    bus.Listen(Word, +[](const std::string& word) { heardByFunction = word; });
    bus.Listen(Bell, &probe, &Probe::Hear);

    EXPECT_EQ(bus.Last(Count), nullptr) << "nothing is there before the first emission";
    bus.Emit(Count, 3);
    EXPECT_EQ(TakeStory(), "p.count3 p.hear cb3 bare ");
    bus.Emit(Word, std::string("north"));
    EXPECT_EQ(heardByFunction, "north");
    bus.Emit(Bell);
    EXPECT_EQ(TakeStory(), "p.hear ");

    ASSERT_NE(bus.Last(Count), nullptr);
    EXPECT_EQ(*bus.Last(Count), 3) << "the payload stays readable after its emission";
    bus.Stop(Count, &probe, &Probe::HearCount);
    bus.Emit(Count, 4);
    EXPECT_EQ(TakeStory(), "p.hear cb4 bare ");
    EXPECT_EQ(*bus.Last(Count), 4);
}

TEST(Bus, AnEventNamedAtRunTimeIsTheSameAsItsDeclaration) {
    Bus bus;
    const Lifetime owner;
    bus.Listen(Count, &owner, [](int count) { story += std::to_string(count); });
    bus.Emit(Event<int>(Name::Intern("Count")), 9);
    EXPECT_EQ(TakeStory(), "9");
}

TEST(Bus, AListOfEventsOfAnyPayloadIsHeardWithoutIt) {
    Bus bus;
    const Lifetime owner;
    // As AnyEvent the three events fit in one vector without their payload types, so the callback
    // takes no argument.
    for (const AnyEvent event : std::vector<AnyEvent>{Bell, Count, Word})
        bus.Listen(event, &owner, [] { story += "looked "; });
    bus.Emit(Bell);
    bus.Emit(Count, 1);
    bus.Emit(Word, std::string("west"));
    EXPECT_EQ(TakeStory(), "looked looked looked ");
    EXPECT_EQ(*bus.Last(Word), "west") << "the payload is kept for those who read it";
}

TEST(Bus, ANameCarriesOneTypeOnEveryBus) {
    // The same name declared twice, as a unit's bus and the battle's might each have it.
    static constexpr Event<int> Lure = "Lure";
    static constexpr Event<> LureAgain = "Lure";
    Bus battle, unit;
    const Lifetime owner;
    int heard = 0;
    // This use settles that the name carries int. The refusals on the other bus show that the rule
    // belongs to the name and not to one bus.
    battle.Listen(Lure, &owner, [&](int count) { heard += count; });
    const auto refused = [](auto use) {
        try {
            use();
        } catch (const std::logic_error& fault) {
            return std::string(fault.what());
        }
        return std::string("accepted");
    };
    EXPECT_EQ(refused([&] { unit.Listen(LureAgain, &owner, [] {}); }),
              "the event \"Lure\" carries int and is also declared to carry void");
    for (Bus* bus : {&battle, &unit}) {
        EXPECT_NE(refused([&] { bus->Emit(LureAgain); }), "accepted");
        EXPECT_NE(refused([&] { bus->Emit(Event<std::string>(Name::Intern("Lure")), std::string("north")); }),
                  "accepted");
        EXPECT_NE(refused([&] { bus->Last(Event<float>(Name::Intern("Lure"))); }), "accepted");
    }
    EXPECT_EQ(refused([&] { unit.Listen(AnyEvent(LureAgain), &owner, [] {}); }), "accepted")
        << "a listener of any event takes none";
    // Buses share the type of a name but not its listeners, so the 3 sent on unit does not reach
    // battle.
    battle.Emit(Lure, 2);
    unit.Emit(Lure, 3);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Log::TakeFaults().size(), 0u);
}

TEST(Bus, APayloadIsKeptUntilTheNextOneWhateverItsSize) {
    using Kept = std::shared_ptr<int>;
    static constexpr Event<Kept> Small = "Small";
    static constexpr Event<std::array<Kept, 4>> Large = "Large";
    const auto first = std::make_shared<int>(1), second = std::make_shared<int>(2);
    {
        Bus bus;
        bus.Emit(Small, first);
        bus.Emit(Large, std::array{first, first, first, first});
        // One count for the local pointer, one for Small and four for Large.
        EXPECT_EQ(first.use_count(), 6);
        EXPECT_EQ(*bus.Last(Small), first);
        EXPECT_EQ(bus.Last(Large)->at(3), first);
        bus.Emit(Small, second);
        bus.Emit(Large, std::array{second, second, second, second});
        EXPECT_EQ(first.use_count(), 1) << "each gave way to the next";
        EXPECT_EQ(*bus.Last(Small), second);
        EXPECT_THROW(bus.Last(Event<int>(Name::Intern("Small"))), std::logic_error) << "asked for as another type";
        bus.ForgetAll();
        EXPECT_EQ(bus.Last(Small), nullptr);
        EXPECT_EQ(second.use_count(), 1);
        // Leaves a payload in the bus, so that its destructor has something to release.
        bus.Emit(Small, second);
    }
    EXPECT_EQ(second.use_count(), 1) << "what a bus keeps ends with it";
}

} // namespace
