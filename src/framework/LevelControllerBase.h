#pragma once

#include "engine/async/Observable.h"
#include "framework/DayCustomize.h"
#include "framework/LevelDataBase.h"

namespace Keldor {

class Camera;

/// The root component of a level. A host builds it, flies to its camera, starts it, and from then on only polls it;
/// a level never calls its host.
class LevelControllerBase : public Component {
public:
    /// Instantiates the level's template, hands it the day's settings (null in the garden) and its data, and wakes it.
    /// A touch in progress then stays hidden from it to its end.
    static LevelControllerBase& Build(LevelDataPtr data, std::shared_ptr<Day::DayCustomize> day,
                                      Transform* parent = nullptr);

    /// Polled every frame while the level runs. Completion wins over failure.
    virtual bool IsLevelCompleted() const = 0;
    virtual bool IsLevelFailed() const = 0;
    /// Valid from the moment OnAwake has returned.
    virtual Camera& GetMainCamera() const = 0;
    /// Once, after the day's settings and the data are set. OnCreate comes earlier, and must read neither.
    virtual void OnAwake() {}
    /// Once, when the camera has arrived. The level is live during the flight, but must not begin play by itself.
    virtual void OnStart() = 0;
    /// What a host calls in place of OnStart: the level then sees only touches that begin from now on, and none that
    /// was held over from the level or screen before it.
    void Start();

    /// Null in the garden's sequences.
    const std::shared_ptr<Day::DayCustomize>& GetDayCustomize() const { return _dayCustomize; }
    void SetDayCustomize(std::shared_ptr<Day::DayCustomize> day) { _dayCustomize = std::move(day); }
    const LevelDataPtr& LevelData() const { return _levelData; }
    void SetLevelData(LevelDataPtr data) { _levelData = std::move(data); }
    /// The data as the level's own class. Throws when there is none, or it is of another class.
    template <class Data>
    const Data& LevelDataAs() const {
        const auto* data = dynamic_cast<const Data*>(_levelData.get());
        if (!data)
            throwWrongData();
        return *data;
    }

    /// The host destroys it to remove the level.
    SceneObject& GetRootObject() const { return GetObject(); }
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }

    bool IsProceedLevelInternallyRequested() const { return static_cast<bool>(_onCompleteProcessLevelInternally); }
    /// The host's answer to the request: the level goes on with its next phase, after this call has returned. Like a
    /// start, the phase sees only touches that begin in it.
    void OnCompleteProceedLevelInternally();

protected:
    /// Subscribing ends a phase that counts as a level of its own; the one value comes when the next may begin. Only
    /// the latest subscriber is woken, and unsubscribing does not withdraw the request.
    Observable<> RequestProceedLevelInternallyAsync();

private:
    [[noreturn]] void throwWrongData() const;

    std::shared_ptr<Day::DayCustomize> _dayCustomize;
    LevelDataPtr _levelData;
    std::function<void()> _onCompleteProcessLevelInternally;
};

} // namespace Keldor
