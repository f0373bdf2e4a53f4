#pragma once

#include "levels/encounters/mosquito/Insect.h"
#include "levels/encounters/mosquito/MosquitoData.h"

namespace Keldor::Mosquito {

/// A grid of points.
class Perch : public Component {
public:
    struct Definition {
        int columns = 0, rows = 0;
        /// Row after row.
        std::vector<Ref<PerchPoint>> points;
    };

    /// A grid that lacks points, or has fewer than two, throws.
    explicit Perch(Definition definition);

    /// Random points, no two of them neighbours. When none is left it logs an error and gives fewer.
    std::vector<Ref<PerchPoint>> Rand(int size) const;
    /// How many Rand gives however its picks fall.
    int SureCapacity() const;
    PerchPoint& GetCenter() const;

private:
    Definition _grid;
};

/// Sends the first insect, and then the waves.
class InsectCluster : public Component {
public:
    enum class Wave { None, Phase1, Phase2 };

    struct Definition {
        /// By InsectKind.
        std::vector<Template<IInsecter>> templates;
        /// Where insects appear, and where they land.
        Ref<Perch> start, end;
    };

    explicit InsectCluster(Definition definition) : _parts(std::move(definition)) {}
    InsectCluster(const InsectCluster&) = delete;

    /// A wave that might not fit on the perches throws.
    void Setup(std::vector<InsectClusterSetting> settings);
    void SetNextState(Wave state) { _nextState = state; }
    /// The first insect has landed.
    bool CanTap() const { return _canTap; }
    bool IsFinished() const { return _isFinished; }
    /// All that there have been, oldest first.
    const std::vector<Ref<IInsecter>>& Insecters() const { return _insecters; }

    void OnUpdate() override;

private:
    Routine insecterTask(Ref<IInsecter> insect, Ref<PerchPoint> point, bool isFirst);
    IInsecter& create(InsectKind kind, const PerchPoint& at);
    void launch(IInsecter& insect, PerchPoint& to, bool isFirst);
    void pop();
    void runWorkers();
    void updateWaves();

    Definition _parts;
    Wave _currentState = Wave::None, _nextState = Wave::None;
    std::vector<InsectClusterSetting> _settings;
    std::size_t _index = 0, _flyingEnded = 0;
    std::vector<Ref<IInsecter>> _insecters;
    std::vector<Routine> _insecterWorker;
    std::optional<double> _intervalStart;
    bool _canTap = false, _isFinished = false;
};

} // namespace Keldor::Mosquito
