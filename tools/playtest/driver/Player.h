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

    const Habits& GetHabits() const { return _habits; }
    void NoteProgress(const std::string& what);
    /// The screen that is being dealt with; empty when there is none.
    std::string ScreenName() const;
    /// Why play cannot go on; empty while it can.
    std::string Trouble() const;
    int Losses() const { return _losses; }

private:
    /// One bot at one level or screen.
    struct Turn {
        Turn(Player& player, std::function<bool()> isHeldBack) : bot(player, player._finger, std::move(isHeldBack)) {}

        Bot bot;
        Ref<LevelControllerBase> level;
        Ref<SceneObject> screen;
        Lifetime lifetime;
    };

    bool isOver(const Turn& turn);
    void takeUp(LevelControllerBase& level);
    void takeUp(SceneObject& screen, const ScreenBot& bot);
    static void run(Turn& turn, const Object& subject, const std::function<Task<>()>& play);

    Habits _habits;
    Finger _finger;
    std::function<void(const std::string&)> _onProgress;
    std::string _lastProgress = "the start";
    double _lastProgressTime, _nextLookTime = 0;
    int _losses = 0, _lossesInARow = 0;
    std::list<Turn> _turns;
};

} // namespace Keldor::Playtest
