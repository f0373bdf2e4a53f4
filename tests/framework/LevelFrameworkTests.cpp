/*
 * Checks what levels are built on: state machines with and without awaited steps, the catalogue
 * that loads levels from JSON, the hand-over between a level's phases, and the registry of global
 * objects. The state machine tests register callbacks that write words into one list, which
 * `update` takes away after one update and one frame. The level tests write their JSON into a
 * temporary folder and play RelayLevel, which only asks for one phase after another and notes the
 * touches it sees.
 */
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/GlobalObjectManager.h"
#include "framework/LevelCatalog.h"
#include "framework/LevelControllerBase.h"
#include "framework/SimpleStateMachine.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace Keldor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The matcher takes a callable, so the code under test has to be wrapped in a lambda. A part of
// the message is enough, and types derived from Error match too.
template <class Error = std::exception>
auto throwsWith(const std::string& message) {
    return testing::ThrowsMessage<Error>(HasSubstr(message));
}

enum class Room { Home, Skin, Garden };

class StateMachines : public RuntimeTest {
protected:
    auto note(std::string text) {
        // Takes whatever arguments it is given, so one helper serves as enter, update and exit
        // callback.
        return [this, text](auto...) { _calls.push_back(text); };
    }
    auto noteAndWait(std::string text, int frames = 0) {
        // The lambda is no coroutine itself. It hands the text by value to noteTask, whose
        // coroutine keeps its own copy while it waits, even if the lambda is gone by then.
        return [=, this](CancellationToken) { return noteTask(text, frames); };
    }
    Task<> noteTask(std::string text, int frames) {
        // Written before the wait, so the list shows when a step began, not when it ended.
        _calls.push_back(text);
        if (frames > 0)
            co_await DelayFrames(frames);
    }
    std::vector<std::string> update(auto& machine) {
        machine.Update(0);
        // Gives awaited steps one frame to go on before the list is taken.
        Step();
        return std::exchange(_calls, {});
    }

    std::vector<std::string> _calls;
};

TEST_F(StateMachines, PlainMachinePerformsTheLastBookingAndRecoversFromAnUnknownState) {
    SimpleStateMachine<Room> machine;
    machine.RegisterAction(Room::Home, note("enter"), note("update"), note("exit"));
    EXPECT_THAT([&] { machine.RegisterAction(Room::Home, {}); }, throwsWith("State is already exists. state=Home"));
    machine.ChangeState(Room::Garden);
    // Replaces the booking of Garden before any update has looked at it, so the unknown state
    // raises no error.
    machine.ChangeState(Room::Home);
    EXPECT_THAT(update(machine), ElementsAre("enter", "update"));
    // Booking the current state is not ignored: it is left and entered again.
    machine.ChangeState(Room::Home);
    EXPECT_THAT(update(machine), ElementsAre("exit", "enter", "update"));

    machine.ChangeState(Room::Garden);
    // Home is left before the lookup fails, so "exit" is already in the list when this throws. No
    // state is current after that: the next update adds nothing, and Home is later entered without
    // another "exit".
    EXPECT_THAT([&] { machine.Update(0); }, throwsWith("State not found. state=Garden"));
    EXPECT_THAT(update(machine), ElementsAre("exit"));
    machine.ChangeState(Room::Home);
    EXPECT_THAT(update(machine), ElementsAre("enter", "update"));
}

TEST_F(StateMachines, AsyncMachineAwaitsEachStepAndKeepsABookingForLater) {
    SimpleStateMachineAsync<Room> machine(CancellationToken{});
    machine.RegisterAction(Room::Home, noteAndWait("+home"), note("home"), noteAndWait("-home", 2));
    machine.RegisterAction(Room::Skin, noteAndWait("+skin"), note("skin"), noteAndWait("-skin"));
    machine.RegisterTransitionAction(Room::Home, Room::Skin, noteAndWait("transit"));
    machine.ChangeState(Room::Home);
    // Unlike the plain machine, this one refuses a second booking before the update, and the first
    // one stands.
    EXPECT_THAT([&] { machine.ChangeState(Room::Skin); }, throwsWith("Duplicate request. state=Skin"));
    EXPECT_THAT(update(machine), ElementsAre("+home", "home"));

    machine.ChangeState(Room::Skin);
    // Leaving Home takes 2 frames, so this update shows only the start of it, and "home" is no
    // longer heard.
    EXPECT_THAT(update(machine), ElementsAre("-home"));
    // Booked while the change to Skin is still going on. That change finishes first, and the
    // update after it leaves Skin at once, so "skin" itself is never heard.
    machine.ChangeState(Room::Home);
    EXPECT_THAT(update(machine), ElementsAre("transit", "+skin"));
    EXPECT_THAT(update(machine), ElementsAre("-skin", "+home", "home"));
}

TEST_F(StateMachines, AsyncMachineStopsForGoodAfterAnErrorOrACancellation) {
    const CancellationSource source;
    SimpleStateMachineAsync<Room> failed(CancellationToken{}), cancelled(source.Token());
    for (auto* machine : {&failed, &cancelled})
        machine->RegisterAction(Room::Home, {}, note("home"));

    failed.ChangeState(Room::Garden);
    update(failed);
    // The error does not come out of Update; it is found among the logged ones.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("State not found. state=Garden")));
    // A failed machine still accepts a booking but does nothing with it, whereas a cancelled one
    // throws.
    failed.ChangeState(Room::Home);
    EXPECT_THAT(update(failed), IsEmpty());

    cancelled.ChangeState(Room::Home);
    source.Cancel();
    EXPECT_THAT(update(cancelled), IsEmpty());
    EXPECT_THAT([&] { cancelled.ChangeState(Room::Home); }, throwsWith("Already cancelled"));
}

TEST_F(StateMachines, AChangeInFlightEndsWithItsMachine) {
    {
        SimpleStateMachineAsync<Room> machine(CancellationToken{});
        machine.RegisterAction(Room::Home, {}, {}, noteAndWait("-home", 3));
        machine.RegisterAction(Room::Skin, noteAndWait("+skin"));
        // The second round only begins to leave Home: its exit waits 3 frames, and the machine
        // goes out of scope during that wait.
        for (const Room room : {Room::Home, Room::Skin}) {
            machine.ChangeState(room);
            update(machine);
        }
    }
    // Long enough for the exit to end and "+skin" to follow, had the change outlived its machine.
    Step(5);
    EXPECT_THAT(_calls, IsEmpty());
}

struct RelayData : LevelDataBase {
    // At least 1, because a level is completed when `phase` equals `phaseCount`, and with 0 that
    // would hold before it has started.
    explicit RelayData(const DataNode& node) : phaseCount(node["Phases"].Int({.min = 1})) {
        // The named level is loaded together with this one, so a fault in it shows when the outer
        // level is loaded.
        if (node["Inner"].Exists())
            inner = LevelCatalog::LoadNamedBy(node["Inner"]);
    }
    int phaseCount;
    LevelDataPtr inner;
};

struct RelayLevel : LevelControllerBase {
    static RelayLevel& Build() { return SceneObject::Create("Relay").AddComponent<RelayLevel>(); }

    bool IsLevelCompleted() const override { return phase == phaseCount; }
    bool IsLevelFailed() const override { return false; }
    Camera& GetMainCamera() const override { return *GetObject().GetComponent<Camera>(); }
    void OnAwake() override { phaseCount = LevelDataAs<RelayData>().phaseCount; }
    void OnStart() override { play().Detach(*this); }
    /// Notes what it sees of the pointer: a Press, a frame it is Held after that, a Release.
    void OnUpdate() override {
        // One letter at most for press and hold, since a hold is looked at only when there is no
        // press. The release is asked separately, so a press and a release in one frame would give
        // "PR".
        if (Input::IsPressed())
            touches += 'P';
        else if (Input::IsHeld())
            touches += 'H';
        if (Input::IsReleased())
            touches += 'R';
    }
    Task<> play() {
        // With 3 phases this asks twice, in phases 1 and 2; the loop then ends with `phase` at 3,
        // which is what completes the level.
        for (phase = 1; phase < phaseCount; ++phase)
            co_await RequestProceedLevelInternallyAsync();
    }

    int phase = 0, phaseCount = 0;
    std::string touches;
};

class Levels : public RuntimeTest {
protected:
    Levels() {
        // The folder is a member and exists before this body runs, so its path can be handed over
        // here.
        Restart({.assetsFolder = _assets.Path()});
        LevelCatalog::Add<RelayData>("RelayData", RelayLevel::Build);
        _assets.Write("Levels/Relay.json", R"({"Type": "RelayData", "Phases": 3})");
    }
    TemporaryFolder _assets;
};

TEST_F(Levels, ALevelFromTheCatalogueProceedsPhaseByPhase) {
    const LevelDataPtr data = LevelCatalog::Load("Relay");
    EXPECT_EQ(data, LevelCatalog::Load(LevelCatalog::Names().at(0)));
    EXPECT_EQ(data->assetName + " " + data->typeName, "Relay RelayData");

    LevelControllerBase& level = LevelControllerBase::Build(data, nullptr);
    level.OnStart();
    for (int request = 0; request < 2; ++request) {
        ASSERT_TRUE(level.IsProceedLevelInternallyRequested());
        level.OnCompleteProceedLevelInternally();
        // Granting the request clears it at once, but play() goes on only with the next frame, so
        // the level is neither asking nor completed in between.
        EXPECT_FALSE(level.IsProceedLevelInternallyRequested() || level.IsLevelCompleted());
        Step();
    }
    EXPECT_TRUE(level.IsLevelCompleted());
}

TEST_F(Levels, ATouchHeldOverIntoALevelOrItsNextPhaseIsHiddenFromItToItsEnd) {
    InputQueue& queue = Service<InputQueue>();
    const auto touch = [&](Vector2 point, int heldFrames) {
        queue.Press(point);
        Step(heldFrames);
    };
    // Moves the pointer a frame before the release, so a hidden touch has to stay hidden both
    // while it moves and when it ends.
    const auto lift = [&] {
        queue.Move({500, 500});
        Step();
        queue.Release();
        Step();
    };
    // Begins before the level is built and is still held when it is.
    touch({100, 100}, 2);
    auto& level = static_cast<RelayLevel&>(LevelControllerBase::Build(LevelCatalog::Load("Relay"), nullptr));
    lift();
    EXPECT_EQ(std::exchange(level.touches, ""), "") << "from the level before";

    touch({200, 200}, 2);
    EXPECT_EQ(std::exchange(level.touches, ""), "PH") << "on its way there, when it must not play yet";
    // From here on the touch that is still held is hidden, so its release adds no "R".
    level.Start();
    lift();
    EXPECT_EQ(std::exchange(level.touches, ""), "");

    touch({300, 300}, 2);
    EXPECT_EQ(std::exchange(level.touches, ""), "PH");
    ASSERT_TRUE(level.IsProceedLevelInternallyRequested());
    // Does to a held touch what the start of the level did.
    level.OnCompleteProceedLevelInternally();
    lift();
    EXPECT_EQ(std::exchange(level.touches, ""), "") << "from the phase before";

    // Begins after the hand-over and is seen whole: "P" in this frame, "H" as lift moves it, "R"
    // as it is released.
    touch({400, 400}, 1);
    lift();
    EXPECT_EQ(level.touches, "PHR");
}

TEST_F(Levels, FaultyAssetsAreRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Type": "Other"})", "Levels/Bad.json: Type: expected the data class"},
        {R"({"Type": "RelayData", "Phases": 1, "Inner": "Gone"})", "Levels/Bad.json: Inner: expected the name"},
        {R"({"Type": "RelayData", "Phases": 1, "Inner": "Bad"})", "does not contain itself"},
    };
    for (const auto& [json, message] : cases) {
        // Each round writes over the same file, and the load has to answer for the new content.
        _assets.Write("Levels/Bad.json", json);
        EXPECT_THAT([] { LevelCatalog::Load("Bad"); }, throwsWith<DataError>(message));
    }
    EXPECT_THAT([] { LevelCatalog::Load("Gone"); }, throwsWith<DataError>("Levels/Gone.json"));
}

using Registry = RuntimeTest;

TEST_F(Registry, KeepsAValueUntilItIsRemoved) {
    GlobalObjectManager& registry = GlobalObjectManager::Instance();
    EXPECT_TRUE(registry.RegisterObject(GlobalObjectName::Fish, Room::Skin));
    // A taken name keeps its first value; the attempt answers false and logs an error.
    EXPECT_FALSE(registry.RegisterObject(GlobalObjectName::Fish, Room::Garden));
    EXPECT_THAT(TakeErrors(), ElementsAre("Already register. name=Fish"));
    EXPECT_EQ(registry.GetObject<Room>(GlobalObjectName::Fish), Room::Skin);
    // A value is given only as the type it was stored with, not converted.
    EXPECT_ANY_THROW(registry.GetObject<int>(GlobalObjectName::Fish));
    registry.RemoveObject(GlobalObjectName::Fish);
    // With nothing registered the answer is a Room of value 0, which is Home.
    EXPECT_EQ(registry.GetObject<Room>(GlobalObjectName::Fish), Room::Home);
}

TEST_F(Registry, ATransformOutlivesItsSceneIsReplacedWhileAliveAndBlocksItsKeyOnceGone) {
    constexpr GlobalObjectName Sos = GlobalObjectName::Sos;
    GlobalObjectManager& registry = GlobalObjectManager::Instance();
    const Ref first = SceneObject::Create("Level").AddChild("First");
    registry.RegisterTransform(Sos, first->GetTransform());
    Scenes::Add("Next", [] {});
    // First began as a child of Level, in the scene that ends here, and has to live on because it
    // is registered.
    Scenes::Load("Next");
    Step(2);
    ASSERT_TRUE(first);

    SceneObject& second = SceneObject::Create("Second");
    // A living transform under the key is destroyed and replaced, though an error is logged.
    registry.RegisterTransform(Sos, second.GetTransform());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("Already registered. Destroy transform  before register.name=Sos"));
    EXPECT_FALSE(first);
    EXPECT_EQ(registry.GetTransform(Sos), &second.GetTransform());

    // Destroying the registered object does not free its key: the third transform is refused, and
    // the lookup gives null.
    Destroy(second);
    Step();
    SceneObject& third = SceneObject::Create("Third");
    registry.RegisterTransform(Sos, third.GetTransform());
    EXPECT_THAT(TakeErrors(), ElementsAre("Already register. name=Sos"));
    EXPECT_FALSE(registry.GetTransform(Sos) || third.Parent());
}

} // namespace
} // namespace Keldor
