/*
 * Builds a level, starts it, and passes the host's go-ahead to a phase that waits for it. Each of
 * these steps also tells the input queue to ignore a touch in progress, so that it cannot act on
 * what comes next.
 */
#include "framework/LevelControllerBase.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

#include <stdexcept>

namespace Keldor {

LevelControllerBase& LevelControllerBase::Build(LevelDataPtr data, std::shared_ptr<Day::DayCustomize> day,
                                                Transform* parent) {
    LevelControllerBase& level = Instantiate(data->LevelControllerTemplate, parent);
    level.SetDayCustomize(std::move(day));
    // Moved only now, because the template was read through `data` above.
    level.SetLevelData(std::move(data));
    level.OnAwake();
    Service<InputQueue>().IgnoreTouchInProgress();
    return level;
}

void LevelControllerBase::Start() {
    Service<InputQueue>().IgnoreTouchInProgress();
    OnStart();
}

Observable<> LevelControllerBase::RequestProceedLevelInternallyAsync() {
    return Observable<>([level = Ref(*this)](Observer<> observer) {
        level->_onCompleteProcessLevelInternally = [observer] { observer.EmitLast(); };
    });
}

void LevelControllerBase::OnCompleteProceedLevelInternally() {
    Service<InputQueue>().IgnoreTouchInProgress();
    // The callback is taken out before it runs, so a new request made from inside it is kept and
    // not wiped afterwards.
    if (const auto wake = std::exchange(_onCompleteProcessLevelInternally, nullptr))
        wake();
}

void LevelControllerBase::throwWrongData() const {
    throw std::logic_error(fmt::format("The level has no data of its own class. level={}", Name()));
}

} // namespace Keldor
