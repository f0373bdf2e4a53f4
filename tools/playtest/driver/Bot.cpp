/*
 * Lets level and screen bots enter themselves in lists as they are constructed, and reports to the
 * player each phase that is reached for the first time.
 */
#include "playtest/driver/Bot.h"

#include "playtest/driver/Player.h"

#include <algorithm>

namespace Keldor::Playtest {
namespace {

template <class T>
std::vector<const T*>& known() {
    // Created on first use, so bots that are constants in other source files can register in
    // whatever order those are initialised.
    static std::vector<const T*> list;
    return list;
}

} // namespace

const Habits& Bot::GetHabits() const {
    return _player.GetHabits();
}

void Bot::Phase(const std::string& name) {
    if (std::ranges::find(_phases, name) != _phases.end())
        return;
    _phases.push_back(name);
    _player.NoteProgress(name);
}

LevelBot::LevelBot(decltype(plays) plays, Play win, Play lose)
    : plays(plays), win(std::move(win)), lose(std::move(lose)) {
    known<LevelBot>().push_back(this);
}

const LevelBot* LevelBot::For(const LevelControllerBase& level) {
    // The first registered match wins.
    for (const LevelBot* bot : known<LevelBot>())
        if (bot->plays(level))
            return bot;
    return nullptr;
}

ScreenBot::ScreenBot(std::string objectName, Task<> (*play)(Bot&)) : objectName(std::move(objectName)), play(play) {
    known<ScreenBot>().push_back(this);
}

const std::vector<const ScreenBot*>& ScreenBot::All() {
    return known<ScreenBot>();
}

} // namespace Keldor::Playtest
