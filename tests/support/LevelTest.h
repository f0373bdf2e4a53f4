#pragma once

#include "engine/core/Runtime.h"
#include "engine/data/DataNode.h"
#include "platform/Haptics.h"
#include "playtest/driver/Playthrough.h"

#include <gtest/gtest.h>

namespace Keldor {

/// The real game with no window. An error in its log fails the test.
class GameTest : public testing::Test {
protected:
    ~GameTest() override { Quit(); }

    /// Ends the run in progress, and begins one that has loaded no scene yet.
    Playtest::Playthrough& Launch(Playtest::Playthrough::Options options = {});
    void Quit();
    Playtest::Playthrough& Play() { return *_playthrough; }

    /// A press frame and a release frame.
    void Tap(Vector2 point = Screen::Center);
    /// Each of these takes one frame: the finger comes down, moves while it is down, and goes up.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    /// Whether the condition came true within the time, with nobody playing.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float maxSeconds = 20);
    static const std::vector<HapticPattern>& Pulses() { return Service<RecordingHaptics>().pulses; }

private:
    std::unique_ptr<Playtest::Playthrough> _playthrough;
};

/// One level asset in the one-level harness.
class LevelTest : public GameTest {
protected:
    /// Begins a fresh run with the level built; its first frame is still to come.
    LevelControllerBase& Open(const std::string& asset, Playtest::Playthrough::Options options = {});
    LevelControllerBase& Level() const { return *_level; }

    /// The level's first component of that class, active or not.
    template <class T>
    T& Find() const {
        T* found = _level->GetObject().GetComponentInChildren<T>();
        if (!found)
            throw std::logic_error("The level has no such component.");
        return *found;
    }

    /// The message with which a data class refuses that JSON; empty when it takes it.
    template <class Data>
    static std::string Refusal(std::string_view json) {
        try {
            Data{DataNode::Parse(json, "Level.json")};
        } catch (const DataError& error) {
            return error.what();
        }
        return {};
    }

private:
    Ref<LevelControllerBase> _level;
};

/// How much of a posed body the screen shows, from 0 to 1: the share of the points of its skinned models. With a
/// `margin`, in screen pixels, a point must lie that far inside the screen's edges to count.
float ShareOnScreen(SceneObject& body, float margin = 0);

} // namespace Keldor
