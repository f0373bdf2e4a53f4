#include "playtest/driver/Player.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Keldor::Playtest {
namespace {

constexpr double LookInterval = 0.1, Patience = 120;
constexpr int MostLossesInARow = 4;

} // namespace

std::vector<LevelControllerBase*> LevelsInScene() {
    std::vector<LevelControllerBase*> levels = FindAll<LevelControllerBase>();
    std::erase_if(levels, [](const LevelControllerBase* level) {
        const SceneObject* parent = level->GetObject().Parent();
        const auto* host = parent ? parent->GetComponentInParent<LevelControllerBase>() : nullptr;
        return host && host->LevelData();
    });
    return levels;
}

std::string NameOf(const LevelControllerBase& level) {
    return level.LevelData() ? level.LevelData()->assetName : "Camp";
}

Player::Player(Habits habits, std::uint64_t seed, std::function<void(const std::string&)> onProgress)
    : _habits(habits), _finger(seed), _onProgress(std::move(onProgress)), _lastProgressTime(Time::RealNow()) {}

void Player::Look() {
    _turns.remove_if([this](const Turn& turn) { return isOver(turn); });
    if (Time::RealNow() < _nextLookTime)
        return;
    _nextLookTime = Time::RealNow() + LookInterval;

    for (SceneObject* object : AllObjects())
        for (const ScreenBot* bot : ScreenBot::All())
            if (object->IsActiveInHierarchy() && object->Name() == bot->objectName)
                takeUp(*object, *bot);
    for (LevelControllerBase* level : LevelsInScene())
        if (&level->GetMainCamera() == Camera::Main() && !level->IsLevelCompleted() && !level->IsLevelFailed())
            takeUp(*level);
}

void Player::NoteProgress(const std::string& what) {
    _lastProgress = what;
    _lastProgressTime = Time::RealNow();
    _onProgress(what);
}

std::string Player::ScreenName() const {
    for (auto turn = _turns.rbegin(); turn != _turns.rend(); ++turn)
        if (turn->screen)
            return turn->screen->Name();
    return {};
}

std::string Player::Trouble() const {
    const bool isStuck = Time::RealNow() - _lastProgressTime > Patience;
    if (!isStuck && _lossesInARow <= MostLossesInARow)
        return {};
    const std::vector<LevelControllerBase*> levels = LevelsInScene();
    return fmt::format("The bot {} in {}, after \"{}\".",
                       isStuck ? "made no progress for two minutes" : "lost time after time",
                       levels.empty() ? "no level" : NameOf(*levels.back()), _lastProgress);
}

bool Player::isOver(const Turn& turn) {
    if (turn.screen)
        return !turn.screen->IsActiveInHierarchy();
    if (!turn.level)
        return true;
    if (turn.level->IsLevelCompleted()) {
        _lossesInARow = 0;
        return true;
    }
    if (turn.level->IsLevelFailed()) {
        ++_losses;
        ++_lossesInARow;
        return true;
    }
    return false;
}

void Player::takeUp(LevelControllerBase& level) {
    if (std::ranges::any_of(_turns, [&](const Turn& turn) { return turn.level.Get() == &level; }))
        return;
    const LevelBot* bot = LevelBot::For(level);
    if (!bot)
        return;
    Turn& turn = _turns.emplace_back(*this, [this] { return !ScreenName().empty(); });
    turn.level = level;
    NoteProgress("start");
    const bool shouldLose = _habits.losesFirst && bot->lose && _lossesInARow == 0;
    run(turn, level, [&] { return (shouldLose ? bot->lose : bot->win)(turn.bot, level); });
}

void Player::takeUp(SceneObject& screen, const ScreenBot& bot) {
    if (std::ranges::any_of(_turns, [&](const Turn& turn) { return turn.screen.Get() == &screen; }))
        return;
    Turn& turn = _turns.emplace_back(*this, [] { return false; });
    turn.screen = screen;
    NoteProgress(screen.Name());
    run(turn, screen, [&] { return bot.play(turn.bot); });
}

void Player::run(Turn& turn, const Object& subject, const std::function<Task<>()>& play) {
    play().Detach(CancellationSource::Linked({turn.lifetime.Token(), subject.DestroyToken()}).Token());
}

} // namespace Keldor::Playtest
