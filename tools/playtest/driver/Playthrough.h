#pragma once

#include "engine/core/Log.h"
#include "playtest/driver/Bot.h"
#include "playtest/driver/TemporaryFolder.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace Keldor {
class Game;
class Renderer;
class Window;
} // namespace Keldor

namespace Keldor::Playtest {

class Album;

/// What the ad kit does, and what the bot does about its offers.
enum class Ads { Decline, Accept, None, Fail };
enum class Outcome { Open, Won, Lost };

/// One run of the real game with no window, on a simulated clock, played by the bot or by a script. The verbs throw,
/// saying where play stood, when they miss their aim.
class Playthrough {
public:
    struct Options {
        std::uint64_t seed = 1;
        float fps = 60;
        /// A fresh temporary one when empty.
        std::string dataFolder;
        std::string assetsFolder;
        Ads ads = Ads::Decline;
        bool usesCamp = false;
        bool loses = false;
        bool isIdle = false;
        /// Draws and finishes every frame.
        bool renders = false;
        std::string shotsFolder;
        float shotInterval = 2;
    };

    explicit Playthrough(Options options);
    ~Playthrough();

    /// From the loading screen; a day above 0 replaces the saved one.
    void Start(int day = 0);
    /// In the one-level harness.
    void StartLevel(const std::string& name);

    /// Until the level is won, or lost if the options say so; when idle, for two minutes.
    void PlayLevel();
    /// Until the camp of the day that many days on. At each camp, a line of JSON on standard error gives the day (by
    /// then saved), the live objects and the memory in use.
    void PlayDays(int count);
    /// Plays on, broken into by random taps, drags, long frames and ad outcomes.
    void PlayMonkey(float minutes);
    /// One burst of those, a few seconds at most, during which no bot plays. Afterwards each bot takes play up again
    /// from what it sees.
    void BreakIn(RandomGenerator& random);
    /// The bot plays until the condition holds after a frame.
    void PlayUntil(const std::function<bool()>& condition);
    /// Frames in which the bot does nothing.
    void Wait(float seconds);
    /// Frames in which the bots rest, until a task that uses a hand of its own is done.
    void Perform(const std::function<Task<>(Hand&)>& act);

    void Step();
    void SaveShot(const std::string& path);
    Outcome GetOutcome() const { return _outcome; }
    const std::vector<std::string>& Errors() const { return _errors; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Ends the run; only its errors can be read afterwards.
    void Quit();
    int Losses() const;
    /// Over all transforms and the save records.
    std::uint64_t StateHash() const;
    /// One line of JSON.
    std::string Report(bool isAimMet) const;

private:
    void step(float seconds);
    /// Takes pictures of each flight, and logs an error when the view flies within reach of a palm, a bush or a rock,
    /// or shows the castaway twice: each once in a flight.
    void watchFlight();
    void takeShot(const std::string& label);
    void reportCamp() const;
    Renderer& renderer();

    Options _options;
    std::vector<std::string> _errors;
    Log::Sink _outerSink;
    Finally _restoreSink{[this] { Log::SetSink(std::move(_outerSink)); }};
    std::optional<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Game> _game;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<Album> _album;
    std::unique_ptr<Player> _player;

    Outcome _outcome = Outcome::Open;
    std::string _phase;
    bool _isShotDue = false;
    double _nextShotTime = 0, _wallStart;
    /// How many frames took each number of hundredths of a millisecond, so that a long run does not grow; the second
    /// counts processor time of this thread, which a loaded machine does not inflate.
    std::map<long long, long long> _frameCounts, _frameProcessorCounts;
    long long _frameCount = 0;
    /// A frame and what it was doing.
    struct FrameRecord {
        long long frame = 0;
        double milliseconds = -1, processorMilliseconds = -1;
        std::string phase, scene, level;
    };
    /// The frame that took the most processor time of this thread, and the one that took the most time on the clock:
    /// the second also counts what the thread waited on.
    FrameRecord _longestFrame, _longestWallFrame;
    int _mostTriangles = 0, _mostDrawCalls = 0;
    /// What the flight in view has been found to do wrong.
    std::set<std::string> _flightFaults;
    double _nextFlightShot = -1;
    /// Where the flight in view began, and where it is to end.
    std::vector<Vector3> _flightEnds;
};

} // namespace Keldor::Playtest
