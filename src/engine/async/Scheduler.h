#pragma once

#include "engine/core/Stage.h"

#include <vector>

namespace Keldor {

class Wait;

/// Resumes waiting tasks, in the order in which they began to wait.
class Scheduler {
public:
    void Poll(Stage stage);
    void ResumeWoken();

private:
    friend class Wait;
    using List = std::vector<Wait*>;

    static void add(List& list, Wait& wait);
    static void remove(Wait& wait);
    static void resume(Wait& wait);
    static void compact(List& list);

    List _polled[StageCount];
    List _woken;
};

} // namespace Keldor
