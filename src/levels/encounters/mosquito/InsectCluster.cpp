/*
 * Sends out one insect to begin with and then waves of them, and drives each through flight and
 * bite with a routine of its own. OnUpdate first takes up a requested phase, then steps the
 * routines, then decides what comes next. The first phase ends with its single routine, and the
 * second works through the remaining settings by `_index`. Perch draws the points where insects
 * appear and land, and Setup must have run before a phase is requested.
 */
#include "levels/encounters/mosquito/InsectCluster.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/DataNode.h"

#include <algorithm>
#include <cstdlib>

namespace Keldor::Mosquito {
namespace {

/// Real seconds from one wave's end to the next: a handful of waves still make a level of well under a minute.
constexpr FloatLimits WaveInterval{0, 10, "seconds"};

} // namespace

InsectClusterSetting::InsectClusterSetting(const DataNode& node)
    : insectCount(node["InsectCount"].Int({1, MaxInsectCount})),
      kind(node["Kind"].Enum<InsectKind>()),
      interval(node["Interval"].FloatOr(0, WaveInterval)) {}

MosquitoData::MosquitoData(const DataNode& node) : settings(node["Settings"].List<InsectClusterSetting>(2)) {}

// GetCenter needs the minimum of 2: for a single point its index would be 0 + 1, past the end. The
// size check also keeps `columns` from being zero, by which Rand divides.
Perch::Perch(Definition definition) : _grid(std::move(definition)) {
    if (_grid.points.size() < 2 || std::ssize(_grid.points) != _grid.columns * _grid.rows)
        throw std::invalid_argument(
            fmt::format("A perch needs columns times rows of points, and at least 2. points={}", _grid.points.size()));
}

std::vector<Ref<PerchPoint>> Perch::Rand(int size) const {
    std::vector<int> free(_grid.points.size());
    std::ranges::generate(free, [index = 0]() mutable { return index++; });
    std::vector<Ref<PerchPoint>> picks;
    while (std::ssize(picks) < size) {
        if (free.empty()) {
            Log::Error("The perch has no free point left. name={}, size={}", Name(), size);
            break;
        }
        const int pick = free[Random::Integer(0, free.size())];
        picks.push_back(_grid.points[pick]);
        // Strikes out the pick and the points directly beside, above and below it. In a grid of 3
        // by 3, pick 4 removes 1, 3, 4, 5 and 7 and leaves the corners. Comparing column and row
        // keeps 2 and 3, on different rows, from counting as neighbours.
        std::erase_if(free, [&](int index) {
            const int across = std::abs(index % _grid.columns - pick % _grid.columns);
            const int down = std::abs(index / _grid.columns - pick / _grid.columns);
            return across + down <= 1;
        });
    }
    return picks;
}

// Divides the points by the most that one pick can strike out, rounding up. With 4 columns and 3
// rows a pick blocks up to 5 of 12 points; two picks leave at least 2, so a third is sure: (12 +
// 4) / 5 = 3.
int Perch::SureCapacity() const {
    const int blockedByEach = 1 + Min(_grid.columns - 1, 2) + Min(_grid.rows - 1, 2);
    return (static_cast<int>(_grid.points.size()) + blockedByEach - 1) / blockedByEach;
}

PerchPoint& Perch::GetCenter() const {
    return *_grid.points[_grid.points.size() / 2 + _grid.points.size() % 2];
}

void InsectCluster::Setup(std::vector<InsectClusterSetting> settings) {
    // Each wave draws from both perches, so the smaller one sets the limit. The check comes before
    // any change, so a throw leaves the earlier settings in place.
    const int capacity = Min(_parts.start->SureCapacity(), _parts.end->SureCapacity());
    for (const InsectClusterSetting& wave : settings)
        if (wave.insectCount > capacity)
            throw std::invalid_argument(
                fmt::format("A wave might not fit on the perches. InsectCount={}", wave.insectCount));
    _settings = std::move(settings);
    _index = 0;
    _insecters.clear();
    _insecterWorker.clear();
}

void InsectCluster::OnUpdate() {
    if (_nextState == Wave::Phase1)
        launch(create(_settings.at(_index++).kind, _parts.start->GetCenter()), _parts.end->GetCenter(), true);
    else if (_nextState == Wave::Phase2)
        pop();
    if (_nextState != Wave::None)
        _currentState = std::exchange(_nextState, Wave::None);

    runWorkers();
    if (_currentState == Wave::Phase1) {
        // This phase has one worker, and insecterTask counts its landing, so the two are equal
        // while the insect bites.
        _canTap = _flyingEnded == _insecterWorker.size();
        if (_insecterWorker.empty())
            _nextState = Wave::Phase2;
    } else if (_currentState == Wave::Phase2) {
        updateWaves();
    }
}

Routine InsectCluster::insecterTask(Ref<IInsecter> insect, Ref<PerchPoint> point, bool isFirst) {
    while (!insect->IsAttackReady()) {
        insect->Fly(*point, isFirst);
        co_yield Rest::Frame();
    }
    _flyingEnded += isFirst;
    while (!insect->IsDead() && !insect->IsAttackEnd()) {
        if (insect->IsAttacking())
            insect->Attack();
        else
            insect->AttackEnter();
        // Attack has just ended the bite in this pass; the loop then stops, so the insect is sent
        // off only once. One that is killed leaves the loop without this call.
        if (insect->IsAttackEnd())
            insect->AttackEnd(false);
        co_yield Rest::Frame();
    }
}

IInsecter& InsectCluster::create(InsectKind kind, const PerchPoint& at) {
    const Quaternion rotation = Quaternion::Euler(0, Random::Range(-90, 90), 0);
    // Under the cluster from the start, so that one still in the air goes with the level.
    IInsecter& insect =
        Instantiate(_parts.templates.at(static_cast<int>(kind)), at.GetPoint(), rotation, &GetTransform());
    insect.GetObject().SetName("Insect");
    return insect;
}

void InsectCluster::launch(IInsecter& insect, PerchPoint& to, bool isFirst) {
    _insecters.emplace_back(insect);
    _insecterWorker.push_back(insecterTask(insect, to, isFirst));
}

void InsectCluster::pop() {
    const InsectClusterSetting& wave = _settings.at(_index++);
    // The wave is made at its start points before its landing points are drawn.
    std::vector<Ref<IInsecter>> insects;
    for (const Ref<PerchPoint>& start : _parts.start->Rand(wave.insectCount))
        insects.emplace_back(create(wave.kind, *start));
    const std::vector<Ref<PerchPoint>> ends = _parts.end->Rand(wave.insectCount);
    for (std::size_t i = 0; i < insects.size(); ++i)
        if (i < ends.size())
            launch(*insects[i], *ends[i], false);
        else
            Destroy(insects[i]->GetObject());
}

void InsectCluster::runWorkers() {
    // Runs backwards, so that erasing a worker shifts only those already stepped in this frame.
    for (std::size_t i = _insecterWorker.size(); i-- > 0;)
        if (!_insecterWorker[i].Advance())
            _insecterWorker.erase(_insecterWorker.begin() + i);
}

// The interval counts from the sending of the wave before, not from its end, so waves can overlap.
// One frame starts the clock and a later one sends the wave, even when the interval is 0. After
// the last wave, an insect still in the air or biting holds back the finish.
void InsectCluster::updateWaves() {
    if (_index == _settings.size()) {
        _isFinished = std::ranges::all_of(
            _insecters, [](const Ref<IInsecter>& insect) { return insect->IsDead() || insect->IsAttackEnd(); });
    } else if (!_intervalStart) {
        _intervalStart = Time::RealNow();
    } else if (Time::RealNow() - *_intervalStart > _settings[_index].interval) {
        pop();
        _intervalStart.reset();
    }
}

} // namespace Keldor::Mosquito
