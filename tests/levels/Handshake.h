#pragma once

#include "services/debug/LevelDebug.h"
#include "support/LevelTest.h"

namespace Keldor {

/// Answers a multi-phase level's requests in the harness's place, and counts the level numbers that they close.
class Handshake {
public:
    /// After the level's first frame, when a harness above it has started it.
    explicit Handshake(LevelControllerBase& level) : _level(level) {
        if (SceneObject* harness = level.GetObject().Parent())
            if (auto* debug = harness->GetComponent<LevelDebug>())
                debug->SetEnabled(false);
    }

    /// For a condition that is tested every frame.
    bool Serve() {
        if (_level->IsProceedLevelInternallyRequested()) {
            ++_closedNumbers;
            _level->OnCompleteProceedLevelInternally();
        }
        return true;
    }
    int ClosedNumbers() const { return _closedNumbers; }

private:
    Ref<LevelControllerBase> _level;
    int _closedNumbers = 0;
};

} // namespace Keldor
