#pragma once

#include "playtest/driver/Bot.h"

#include <list>

namespace Keldor::Playtest {

/// The levels in the scene, oldest first, the camp among them; without those that another level hosts.
std::vector<LevelControllerBase*> LevelsInScene();
/// Its asset's name, or "Camp".
std::string NameOf(const LevelControllerBase& level);

/// Looks at the screen, and hands each level and screen that comes up to its bot.
class Player {
public:
    /// `onProgress` is told each level, screen and phase that is reached.
    Player(Habits habits, std::uint64_t seed, std::function<void(const std::string&)> onProgress);

    /// After each frame.
    void Look();
    /// Takes the finger off and forgets what the bots were doing.
    void LetGo() { _turns.clear(); }
    /// Before input from elsewhere: lets go, and counts a loss of a level now open against that input, not the bots.
    void BreakIn();

    const Habits& GetHabits() const { return _habits; }
    void NoteProgress(const std::string& what);
    /// The screen that is being dealt with; empty when there is none.
    std::string ScreenName() const;
    /// Why play cannot go on; empty while it can.
    std::string Trouble() const;
    /// Of the attempts that no input from elsewhere broke into.
    int Losses() const { return _losses; }

private:
    /// A level or screen from when it comes up until it goes: one attempt at a level, however many bots take it up.
    struct Showing {
        Ref<LevelControllerBase> level;
        Ref<SceneObject> screen;
        std::vector<std::string> phases;
        bool isTakenUp = false, isBrokenInto = false, hasEnded = false;
    };
    /// One bot at one level or screen.
    struct Turn {
        Turn(Player& player, std::function<bool()> isHeldBack, Showing& showing)
            : bot(player, player._finger, std::move(isHeldBack), showing.phases), showing(showing) {}

        Bot bot;
        Showing& showing;
        Lifetime lifetime;
    };

    /// Counts the levels that have ended, and forgets what has gone.
    void watch();
    /// The one of that level, or else of that screen.
    Showing& showingOf(LevelControllerBase* level, SceneObject* screen);
    void takeUp(LevelControllerBase& level);
    void takeUp(SceneObject& screen, const ScreenBot& bot);
    static void run(Turn& turn, const Object& subject, const std::function<Task<>()>& play);

    Habits _habits;
    Finger _finger;
    std::function<void(const std::string&)> _onProgress;
    std::string _lastProgress = "the start";
    double _lastProgressTime, _nextLookTime = 0;
    int _losses = 0, _lossesInARow = 0;
    std::list<Showing> _showings;
    std::list<Turn> _turns;
};

} // namespace Keldor::Playtest
