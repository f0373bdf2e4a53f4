/*
 * Matches each level and screen that comes up with the bot that plays it, and judges from losses
 * and elapsed time whether play still gets anywhere. A look first settles the list of showings: an
 * ended level is counted once, and what has gone is dropped together with its turns. Then it
 * starts a turn for what is on view, has a bot and is not being played yet. Turns refer to
 * elements of the list of showings, so a turn has to go before its showing does.
 */
#include "playtest/driver/Player.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Keldor::Playtest {
namespace {

constexpr double LookInterval = 0.1, Patience = 120;
constexpr int MostLossesInARow = 4;

} // namespace

std::vector<LevelControllerBase*> LevelsInScene() {
    std::vector<LevelControllerBase*> levels = FindAll<LevelControllerBase>();
    // The search starts at the parent, so that a level is not taken for its own host. A host
    // without level data hides nothing: levels below it stay in the list.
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
    // Runs on every call, ahead of the time check, so that a level which ends and goes between two
    // looks is still counted. The rest runs about ten times a second.
    watch();
    if (Time::RealNow() < _nextLookTime)
        return;
    _nextLookTime = Time::RealNow() + LookInterval;

    // Screens go before levels: a level's bot that starts in the same look then finds its hand
    // held back by the screen at once.
    for (SceneObject* object : AllObjects())
        for (const ScreenBot* bot : ScreenBot::All())
            if (object->IsActiveInHierarchy() && object->Name() == bot->objectName)
                takeUp(*object, *bot);
    for (LevelControllerBase* level : LevelsInScene())
        if (&level->GetMainCamera() == Camera::Main() && !level->IsLevelCompleted() && !level->IsLevelFailed())
            takeUp(*level);
}

void Player::BreakIn() {
    LetGo();
    // Makes a showing for an open level that had none yet, so that its loss is not counted either.
    // Those taken up earlier stay marked so, and report no second start.
    for (LevelControllerBase* level : LevelsInScene())
        if (!level->IsLevelCompleted() && !level->IsLevelFailed())
            showingOf(level, nullptr).isBrokenInto = true;
}

void Player::NoteProgress(const std::string& what) {
    _lastProgress = what;
    _lastProgressTime = Time::RealNow();
    _onProgress(what);
}

std::string Player::ScreenName() const {
    // Newest first, so the screen that came up last is the one named. A screen's turn stays here
    // until the screen goes, even if its bot has finished, and holds the levels' hands back that
    // long.
    for (auto turn = _turns.rbegin(); turn != _turns.rend(); ++turn)
        if (turn->showing.screen)
            return turn->showing.screen->Name();
    return {};
}

std::string Player::Trouble() const {
    // The fifth loss in a row is the first to count as trouble. The message spells out Patience as
    // two minutes, so the two must change together.
    const bool isStuck = Time::RealNow() - _lastProgressTime > Patience;
    if (!isStuck && _lossesInARow <= MostLossesInARow)
        return {};
    const std::vector<LevelControllerBase*> levels = LevelsInScene();
    return fmt::format("The bot {} in {}, after \"{}\".",
                       isStuck ? "made no progress for two minutes" : "lost time after time",
                       levels.empty() ? "no level" : NameOf(*levels.back()), _lastProgress);
}

void Player::watch() {
    for (Showing& showing : _showings) {
        const LevelControllerBase* level = showing.level.Get();
        if (!level || showing.hasEnded || !(level->IsLevelCompleted() || level->IsLevelFailed()))
            continue;
        // Marks the end as counted, since the level may stay in the scene for many frames more. An
        // end restarts the patience even when lost. A loss after a break-in leaves the row of
        // losses as it was.
        showing.hasEnded = true;
        _lastProgressTime = Time::RealNow();
        if (level->IsLevelCompleted()) {
            _lossesInARow = 0;
        } else if (!showing.isBrokenInto) {
            ++_losses;
            ++_lossesInARow;
        }
    }
    // A level that is open again after its end, as the camp is on the next day, begins another attempt.
    const auto isGone = [](const Showing& showing) {
        if (showing.screen)
            return !showing.screen->IsActiveInHierarchy();
        const LevelControllerBase* level = showing.level.Get();
        return !level || (showing.hasEnded && !level->IsLevelCompleted() && !level->IsLevelFailed());
    };
    // Turns first, for they hold references to showings. An ended level loses its turn at once but
    // keeps its showing until it goes or reopens, or its end would be counted again.
    _turns.remove_if([&](const Turn& turn) { return isGone(turn.showing) || turn.showing.hasEnded; });
    _showings.remove_if(isGone);
}

Player::Showing& Player::showingOf(LevelControllerBase* level, SceneObject* screen) {
    // Exactly one of the two is expected: the level decides when given, and a new showing
    // dereferences the one in use.
    for (Showing& showing : _showings)
        if (level ? showing.level.Get() == level : showing.screen.Get() == screen)
            return showing;
    Showing& showing = _showings.emplace_back();
    if (level)
        showing.level = *level;
    else
        showing.screen = *screen;
    return showing;
}

void Player::takeUp(LevelControllerBase& level) {
    if (std::ranges::any_of(_turns, [&](const Turn& turn) { return turn.showing.level.Get() == &level; }))
        return;
    const LevelBot* bot = LevelBot::For(level);
    if (!bot)
        return;
    Showing& showing = showingOf(&level, nullptr);
    if (!std::exchange(showing.isTakenUp, true))
        NoteProgress("start");
    Turn& turn = _turns.emplace_back(*this, [this] { return !ScreenName().empty(); }, showing);
    // With losses in a row at 0 the bot loses, which makes it 1, so the next attempt is played to
    // win; the win sets it back to 0, and the next level is lost first again.
    const bool shouldLose = _habits.losesFirst && bot->lose && _lossesInARow == 0;
    run(turn, level, [&] { return (shouldLose ? bot->lose : bot->win)(turn.bot, level); });
}

void Player::takeUp(SceneObject& screen, const ScreenBot& bot) {
    if (std::ranges::any_of(_turns, [&](const Turn& turn) { return turn.showing.screen.Get() == &screen; }))
        return;
    Showing& showing = showingOf(nullptr, &screen);
    if (!std::exchange(showing.isTakenUp, true))
        NoteProgress(screen.Name());
    Turn& turn = _turns.emplace_back(*this, [] { return false; }, showing);
    run(turn, screen, [&] { return bot.play(turn.bot); });
}

void Player::run(Turn& turn, const Object& subject, const std::function<Task<>()>& play) {
    // The task works with the turn's bot and with the subject, so the end of either one cancels
    // it.
    play().Detach(CancellationSource::Linked({turn.lifetime.Token(), subject.DestroyToken()}).Token());
}

} // namespace Keldor::Playtest
