#pragma once

#include "engine/input/Input.h"
#include "framework/LevelControllerBase.h"
#include "playtest/driver/Hand.h"
#include "playtest/driver/Sight.h"

namespace Keldor::Playtest {

class Player;

/// How the player goes about the game.
struct Habits {
    /// Tries each rewarded offer, and goes the plain way when no ad comes.
    bool takesOffers = false;
    /// Also uses the chest, the garden, the upgrades and the wardrobe.
    bool usesCamp = false;
    /// Loses each level that can be lost, once, before winning it.
    bool losesFirst = false;
};

/// The player at one level or screen. It may read the scene, but acts only through its hand.
class Bot : public Hand {
public:
    /// `phases` are those reached so far in the level or screen, by this bot or by one that played it before.
    Bot(Player& player, Finger& finger, std::function<bool()> isHeldBack, std::vector<std::string>& phases)
        : Hand(finger, std::move(isHeldBack)), _player(player), _phases(phases) {}

    const Habits& GetHabits() const;
    /// Names the phase that play has reached. The first time in the level counts as progress, and takes a picture.
    void Phase(const std::string& name);

private:
    Player& _player;
    std::vector<std::string>& _phases;
};

/// Plays one kind of level, from the moment its camera is in view until it is won or lost. Define one as a constant in
/// a file of bots/. A bot may be started again at any point of the level, so it goes by what it sees.
struct LevelBot {
    using Play = std::function<Task<>(Bot&, const LevelControllerBase&)>;

    /// `lose` is for the levels that can be lost.
    template <class Level>
    explicit LevelBot(Task<> (*win)(Bot&, const Level&), decltype(win) lose = nullptr)
        : LevelBot(isOf<Level>, asPlay(win), asPlay(lose)) {}
    /// One way of play for a level that can be lost, told which end to go for.
    template <class Level>
    explicit LevelBot(Task<> (*play)(Bot&, const Level&, bool isWinning))
        : LevelBot(isOf<Level>, asPlay(play, true), asPlay(play, false)) {}

    /// Null when no bot plays that level.
    static const LevelBot* For(const LevelControllerBase& level);

    bool (*plays)(const LevelControllerBase&);
    Play win, lose;

private:
    LevelBot(decltype(plays) plays, Play win, Play lose);

    template <class Level>
    static bool isOf(const LevelControllerBase& level) {
        return dynamic_cast<const Level*>(&level) != nullptr;
    }

    template <class Level>
    static Play asPlay(Task<> (*play)(Bot&, const Level&, bool isWinning), bool isWinning) {
        return [play, isWinning](Bot& bot, const LevelControllerBase& level) {
            return play(bot, static_cast<const Level&>(level), isWinning);
        };
    }

    template <class Level>
    static Play asPlay(Task<> (*play)(Bot&, const Level&)) {
        if (!play)
            return {};
        return
            [play](Bot& bot, const LevelControllerBase& level) { return play(bot, static_cast<const Level&>(level)); };
    }
};

/// Deals with a screen that interrupts play, for as long as an object of that name is active. Meanwhile the level's bot
/// makes no press. Define one as a constant in a file of bots/.
struct ScreenBot {
    ScreenBot(std::string objectName, Task<> (*play)(Bot&));
    static const std::vector<const ScreenBot*>& All();

    std::string objectName;
    Task<> (*play)(Bot&);
};

} // namespace Keldor::Playtest
