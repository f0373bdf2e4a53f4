#pragma once

#include "engine/core/Runtime.h"

namespace Keldor {

/// One run of Keldor: a runtime with the desktop platform and the content plugged in. It neither opens a window nor
/// draws.
class Game {
public:
    struct Definition {
        Runtime::Definition runtime;
        /// Where saves and the analytics file go. Without it they stay in memory.
        std::string dataFolder;
        /// A person is playing: links open and the device rumbles.
        bool isInteractive = false;
    };

    /// Throws, with a line for the player, when the game cannot run.
    explicit Game(const Definition& definition);

    /// Loads the loading screen, from which the game goes on by itself.
    void Start();
    /// Loads the one-level harness with that level asset instead.
    void StartLevel(const std::string& name);
    void Step(float realSeconds) { _runtime.Step(realSeconds); }

    /// The assets and fonts that were built or installed with the running program.
    static Runtime::Definition FoldersOfProgram();

private:
    Runtime _runtime;
};

} // namespace Keldor
