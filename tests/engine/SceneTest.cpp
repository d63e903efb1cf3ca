#include <gmock/gmock.h>

#include "engine/scene/Clock.h"
#include "support/Rig.h"

namespace soulstride {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Witness final : public Component {
public:
    explicit Witness(Trace& trace) : _trace(trace) {}

    std::function<void()> onTick = [] {};

    Routine Count(std::function<void()> inFirstStep) {
        Note("step 1");
        inFirstStep();
        Note("still step 1");
        co_await Seconds{1};
        Note("step 2");
    }

private:
    void Note(const std::string& what) { _trace.push_back(GetObject().Name() + " " + what); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void Tick() override { onTick(); }

    Trace& _trace;
};

class Scene : public testing::Test {
protected:
    Witness& Make(const std::string& name) {
        Witness& witness = rig.Root().AddChild(name).Add<Witness>(trace);
        rig.Step();
        trace.clear();
        return witness;
    }

    Trace trace;
    Rig rig{Rig::Start::EMPTY};
};

TEST_F(Scene, CreatesEverythingBeforeItEnablesAndStartsBeforeItIsDone) {
    TheStage().DefineScene(7, {[&](Object& scene) { scene.AddChild("a").Add<Witness>(trace); },
                               [&](Object& scene) { scene.AddChild("b", false).Add<Witness>(trace); }});
    const auto load = TheStage().LoadScene(7);
    rig.Step();
    EXPECT_GT(load->progress, 0);
    EXPECT_TRUE(trace.empty());
    ASSERT_TRUE(rig.AdvanceUntil([&] { return load->isDone; }));
    EXPECT_THAT(trace, ElementsAre("a created", "b created", "a enabled", "a started"));
    EXPECT_EQ(FindAll<Witness>().size(), 2u);

    trace.clear();
    rig.Root().Descendant("b")->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("b enabled"));
    TheStage().UnloadScene(7);
    EXPECT_EQ(Find<Witness>(), nullptr);
}

TEST_F(Scene, ADestroyedObjectIsGoneAtOnceAndTakesItsHandlersAlong) {
    Witness& killer = Make("killer");
    Witness& victim = Make("victim");
    const Handle<Witness> handle = &victim;
    Event<> event;
    event.Subscribe(&victim, [] { FAIL() << "called after its owner's end"; });
    victim.onTick = [] { FAIL() << "ticked after its end"; };
    killer.onTick = [&] {
        if (handle) {
            victim.GetObject().Destroy();
            victim.GetObject().Destroy();
            EXPECT_FALSE(handle);
            event.Raise();
        }
    };
    rig.Step(2);
    EXPECT_THAT(trace, ElementsAre("victim disabled", "victim destroyed"));
}

TEST_F(Scene, TicksInTheOrderOfCreationAfterAnyToggling) {
    Witness& first = Make("first");
    Witness& second = Make("second");
    first.GetObject().SetActive(false);
    rig.Step();
    first.GetObject().SetActive(true);
    std::string order;
    first.onTick = [&] { order += '1'; };
    second.onTick = [&] { order += '2'; };
    rig.Step(2);
    EXPECT_EQ(order, "1212");
}

TEST_F(Scene, ARoutineStoppedFromWithinFinishesOnlyThatStep) {
    const std::function<void(Witness&)> ways[] = {[](Witness& w) { w.StopAllRoutines(); },
                                                  [](Witness& w) { w.GetObject().SetActive(false); },
                                                  [](Witness& w) { w.GetObject().Destroy(); }};
    for (const auto& stop : ways) {
        Witness& owner = Make("r");
        const RoutineHandle routine = owner.StartRoutine(owner.Count([&] { stop(owner); }));
        rig.Advance(2);
        EXPECT_EQ(trace.back(), "r still step 1");
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(Scene, GameTimeWaitsStandStillAtScaleZeroAndRealOnesDoNot) {
    Witness& owner = Make("r");
    bool realDone = false;
    owner.StartRoutine(owner.Count([] {}));
    owner.After(RealSeconds{1}, [&] { realDone = true; });
    Time().scale = 0;
    rig.Advance(2);
    EXPECT_TRUE(realDone);
    Time().scale = 1;
    rig.Step(59);
    EXPECT_EQ(trace.back(), "r still step 1");
    rig.Step();
    EXPECT_EQ(trace.back(), "r step 2");
}

TEST(Events, CanBeChangedAndRaisedWhileTheyAreRaised) {
    Tracked a, b, c;
    Event<int> event;
    std::string calls;
    event.Subscribe(&a, [&](int depth) {
        calls += 'a';
        if (depth == 0) {
            event.Unsubscribe(&b);
            event.Subscribe(&c, [&] { calls += 'c'; });
            event.Raise(1);
            calls += '.';
        }
    });
    event.Subscribe(&b, [&] { calls += 'b'; });
    event.Raise(0);
    EXPECT_EQ(calls, "aac.");
}

}  // namespace
}  // namespace soulstride
