/*
 * Steps the game frame by frame, lets the player act between frames, and gathers errors, frame
 * times, pictures and a hash of the state for a report. The playing verbs mostly go through
 * PlayUntil, which alternates a look by the player with one step. A step advances the game, draws
 * it if asked, times that, checks the flight in view and takes a picture if one is due. Start or
 * StartLevel comes before the verbs that play, and nothing may be stepped after Quit, which
 * destroys the game and the player.
 */
#include "playtest/driver/Playthrough.h"

#include "app/Game.h"
#include "content/characters/People.h"
#include "day/DayTransition.h"
#include "day/ManModel.h"
#include "engine/camera/Camera.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/data/DataNode.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/DesktopKit.h"
#include "platform/window/Window.h"
#include "playtest/driver/Album.h"
#include "playtest/driver/Player.h"
#include "services/SaveData.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <set>
#include <unistd.h>

namespace Keldor::Playtest {
namespace {

namespace fs = std::filesystem;
using SaveData::PlayerData;

constexpr int ShotWidth = 540, ShotHeight = 960;
// Perform uses it too, as the limit for its task, and names it in its message as two minutes.
constexpr float IdleSeconds = 120;

// A steady clock is not set back, so the difference of two readings cannot be negative.
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Processor time of the calling thread, which a loaded machine does not inflate.
double threadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

constexpr double Mebibyte = 1 << 20;

/// Of the whole process, as the system counts it.
double residentBytes() {
    // The first two fields are the total and the resident size, both in pages, hence the factor.
    // If the file cannot be read, both stay 0.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, residentPages = 0;
    statm >> pages >> residentPages;
    return static_cast<double>(residentPages) * sysconf(_SC_PAGESIZE);
}

/// The castaways whose head or hips are in the camera's picture, near enough to be known for one: from hips to head at
/// least a twentieth of the screen's height, about a tenth for the whole figure. One further off is a speck on the way.
int CastawaysInPicture(const Camera& camera) {
    constexpr float LeastHipsToHead = Screen::Height / 20.0f;
    // A point behind the camera can still project to coordinates within the screen, so the depth
    // is tested as well.
    const auto isInPicture = [](Vector3 seen) {
        return seen.z > 0 && seen.x >= 0 && seen.x <= Screen::Width && seen.y >= 0 && seen.y <= Screen::Height;
    };
    int seen = 0;
    for (const ManModel* model : FindAll<ManModel>()) {
        const Vector3 head = camera.WorldToScreenPoint(BoneOf(*model, "Head").GetTransform().Position());
        const Vector3 hips = camera.WorldToScreenPoint(BoneOf(*model, "Hips").GetTransform().Position());
        // Both points must lie in front of the camera before their distance on the screen means
        // anything. One of them inside the picture is then enough.
        const bool isKnown =
            head.z > 0 && hips.z > 0 && Distance(Vector2{head.x, head.y}, Vector2{hips.x, hips.y}) >= LeastHipsToHead;
        seen += isKnown && (isInPicture(head) || isInPicture(hips));
    }
    return seen;
}

// Whole numbers serve as keys of the frame counts: 16.674 ms becomes 1667, and shares that key
// with 16.67 ms.
long long hundredths(double value) {
    return static_cast<long long>(Round(value * 100));
}

double rounded(double value) {
    return hundredths(value) / 100.0;
}

// Decline and Accept set the same thing, ads that are ready and display; they differ in the bot's
// habits alone. Fail offers an ad that is ready and then does not display.
void setAdTrouble(Ads ads) {
    KitSettings& kit = Service<DesktopKit>().settings;
    kit.rewarded = kit.interstitial = {.isReady = ads != Ads::None, .failsToDisplay = ads == Ads::Fail};
}

// FNV-1a in 64 bits. Each byte is mixed in before the multiplication, so the order of what is
// added changes the result.
class Hash {
public:
    // Takes the bytes as they lie in memory. A type with padding or pointers would give a
    // different hash for equal values, and 0 and -0 differ.
    template <class T>
    void Add(const T& value) {
        for (std::size_t i = 0; i < sizeof value; ++i)
            _value = (_value ^ reinterpret_cast<const unsigned char*>(&value)[i]) * 0x100000001B3;
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xCBF29CE484222325;
};

} // namespace

Playthrough::Playthrough(Options options) : _options(std::move(options)), _wallStart(wallSeconds()) {
    // Set before the game is made, so that errors from its construction are kept too. Every error
    // is stored, but printing stops once more than 20 are held: the twentieth is still shown, the
    // next is not, nor are warnings after it. TakeErrors empties the list, and printing resumes.
    _outerSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        constexpr std::size_t MostShown = 20;
        if (level == Log::Level::Error)
            _errors.emplace_back(line);
        if (level != Log::Level::Info && _errors.size() <= MostShown)
            fmt::print(stderr, "[{}] {}\n", EnumName(level), line);
    });
    // The folder is a member declared before the game, so it is still there while the game is
    // being destroyed.
    if (_options.dataFolder.empty())
        _options.dataFolder = _temporaryFolder.emplace().Path();

    Game::Definition definition{.runtime = Game::FoldersOfProgram(), .dataFolder = _options.dataFolder};
    definition.runtime.seed = _options.seed;
    if (!_options.assetsFolder.empty())
        definition.runtime.assetsFolder = _options.assetsFolder;
    _game = std::make_unique<Game>(definition);
    // For Accept and Decline the kit keeps the settings it came with.
    if (_options.ads == Ads::None || _options.ads == Ads::Fail)
        setAdTrouble(_options.ads);

    if (!_options.shotsFolder.empty())
        _album = std::make_unique<Album>(_options.shotsFolder);
    const Habits habits{
        .takesOffers = _options.ads != Ads::Decline, .usesCamp = _options.usesCamp, .losesFirst = _options.loses};
    // The complement differs from every seed, so the finger's errors and the game do not start
    // from the same one. The callback just raises a flag: the picture is taken at the end of the
    // next step, when the new phase has been through a frame.
    _player = std::make_unique<Player>(habits, ~_options.seed, [this](const std::string& phase) {
        _phase = phase;
        _isShotDue = true;
    });
}

// Defined here because the header merely declares Game, Renderer and others, and a unique_ptr
// needs the whole type to destroy what it owns.
Playthrough::~Playthrough() = default;

void Playthrough::Quit() {
    // The player goes first, since its bots may still be at work on objects of the game. This is
    // the order in which the members would be destroyed anyway.
    _player.reset();
    _renderer.reset();
    _game.reset();
}

void Playthrough::Start(int day) {
    // The teaching days that light the bonfire, build the shelter and make the garden: a start after them finds the
    // camp as a player who had played them would.
    constexpr int BonfireDay = 1, ShelterDay = 3, GardenDay = 5;
    // Day 0 leaves the save as it is. Otherwise unlocks are added and not taken away: a start on
    // day 4 has the bonfire (4 > 1) and the shelter (4 > 3), but the garden (4 > 5) only if the
    // save had it.
    if (day > 0) {
        PlayerData& player = PlayerData::Data();
        player.currentDay = day;
        player.isBonfireUnlocked = player.isBonfireUnlocked || day > BonfireDay;
        player.isUpgradeUnlocked = player.isUpgradeUnlocked || day > ShelterDay;
        player.isGardenUnlocked = player.isGardenUnlocked || day > GardenDay;
    }
    _game->Start();
}

void Playthrough::StartLevel(const std::string& name) {
    // The campaign has made its pictures and compiled its code while its loading screen was up.
    if (_options.renders) {
        // Outside step, so this time does not enter the frame counts.
        renderer().Draw(ShotWidth, ShotHeight);
        renderer().RehearseAll();
    }
    _game->StartLevel(name);
}

void Playthrough::PlayLevel() {
    const std::vector<LevelControllerBase*> levels = LevelsInScene();
    if (levels.empty())
        throw std::runtime_error("The level was not built.");
    // The newest level, as the list runs from oldest to newest.
    const Ref<LevelControllerBase> level = levels.back();
    // Also records the outcome each time it is asked, so the outcome stays Open if the idle loop
    // runs out of time.
    const auto hasEnded = [&] {
        _outcome = level->IsLevelCompleted() ? Outcome::Won : level->IsLevelFailed() ? Outcome::Lost : Outcome::Open;
        return _outcome != Outcome::Open;
    };
    if (_options.isIdle) {
        // The player does not look here, so no bot is started and nothing counts as stuck. The
        // limit is a reading of the clock, not a time from this call.
        while (!hasEnded() && Time::RealNow() < IdleSeconds)
            Step();
        return;
    }

    const LevelBot* bot = LevelBot::For(*level);
    // Checked before play, or a level without a bot would run on until the player's patience
    // ended, with a less telling message.
    if (!bot || (_options.loses && !bot->lose))
        throw std::runtime_error(bot ? "This level cannot be lost." : "No bot plays this level.");
    PlayUntil(hasEnded);
    takeShot(std::string(EnumName(_outcome)));
    // PlayUntil comes back when the level has ended, so the outcome cannot be Open here, and a
    // missed aim means exactly the opposite one.
    if (_outcome != (_options.loses ? Outcome::Lost : Outcome::Won))
        throw std::runtime_error(
            fmt::format("The level was {}, after \"{}\".", _options.loses ? "won" : "lost", _phase));
}

void Playthrough::PlayDays(int count) {
    // From day 3 with a count of 2 this is day 5: the camps of days 3, 4 and 5 are each reported
    // once, and the third ends play.
    const int lastDay = PlayerData::Data().currentDay + count;
    int reportedDay = 0;
    PlayUntil([&] {
        const int day = PlayerData::Data().currentDay;
        // A new day number alone is not enough: the camp counts as reached when its start button
        // can be pressed. The remembered day keeps later frames of the same camp from reporting
        // again.
        if (day == reportedDay || !CanPress("Start"))
            return false;
        reportCamp();
        reportedDay = day;
        return day >= lastDay;
    });
    takeShot("camp");
    _outcome = Outcome::Won;
}

void Playthrough::PlayMonkey(float minutes) {
    // A generator of its own, seeded from the options, so the same seed draws the same bursts.
    RandomGenerator random(_options.seed * 31);
    // The time is checked between bursts, so play may run past the end by one stretch of up to 25
    // seconds and the burst after it.
    for (const double end = Time::RealNow() + minutes * 60; Time::RealNow() < end;) {
        const double burstTime = Time::RealNow() + random.Range(1, 25);
        PlayUntil([&] { return Time::RealNow() >= burstTime; });
        BreakIn(random);
    }
    // Whatever state that has left, the bot must be able to finish the day from it.
    PlayDays(1);
}

void Playthrough::reportCamp() const {
    const struct mallinfo2 heap = mallinfo2();
    const std::string line = DataWriter()
                                 .SetInt("camp_day", PlayerData::Data().currentDay)
                                 .SetInt("objects", AllObjects().size())
                                 .SetDouble("resident_mib", rounded(residentBytes() / Mebibyte))
                                 .SetDouble("heap_mib", rounded((heap.uordblks + heap.hblkhd) / Mebibyte))
                                 .SetDouble("game_seconds", rounded(Time::Now()))
                                 .ToJson();
    fmt::print(stderr, "{}\n", line);
}

void Playthrough::BreakIn(RandomGenerator& random) {
    // Before the first random input, so that no bot's finger mixes with it, and a level that is
    // lost during the burst is not held against the bots.
    _player->BreakIn();
    // This setting outlasts the burst, until the next one draws another. The bot's own habit of
    // taking offers does not change.
    setAdTrouble(static_cast<Ads>(random.Integer(0, 4)));
    auto& queue = Service<InputQueue>();
    for (int frames = random.Integer(10, 150); frames > 0; --frames) {
        const Vector2 point{random.Range(0, Screen::Width), random.Range(0, Screen::Height)};
        // Events come in whatever order the draw gives, so a release may have no press before it
        // and a press may follow a press. The default is a frame without input.
        switch (random.Integer(0, 8)) {
        case 0: queue.Press(point); break;
        case 1: queue.Move(point); break;
        case 2: queue.Release(); break;
        default: break;
        }
        // Now and then one frame is stretched to between 0.1 and 2 seconds, as if the program had
        // stalled.
        step(random.Integer(0, 40) == 0 ? random.Range(0.1f, 2) : 1 / _options.fps);
    }
    // The last random event may have left the finger down. At 60 frames a second the wait gives
    // the game six frames to take in the release before a bot plays again.
    queue.Release();
    Wait(0.1f);
    // The levels that came up meanwhile had their share of it too.
    _player->BreakIn();
}

void Playthrough::PlayUntil(const std::function<bool()>& condition) {
    // Asked before the first frame, so a condition that already holds costs no frame. The look
    // precedes the step, and the trouble is read right after it, when the ends of levels have just
    // been counted.
    while (!condition()) {
        _player->Look();
        if (const std::string trouble = _player->Trouble(); !trouble.empty()) {
            // Taken before the throw, so that the album shows where play stopped.
            takeShot("stuck");
            throw std::runtime_error(trouble);
        }
        Step();
    }
}

void Playthrough::Wait(float seconds) {
    // Rounded to whole frames: 0.1 s at 60 frames a second is 6, and less than half a frame is
    // none.
    for (int frames = static_cast<int>(Round(seconds * _options.fps)); frames > 0; --frames)
        Step();
}

void Playthrough::Perform(const std::function<Task<>(Hand&)>& act) {
    // As the loop below never looks, no bot is taken up again until the next PlayUntil.
    _player->LetGo();
    // The order of these three matters: the task uses the hand and the hand refers to the finger,
    // so they are destroyed in reverse.
    Finger finger(_options.seed);
    Hand hand(finger, [] { return false; });
    Task<> task = act(hand);
    for (const double end = Time::RealNow() + IdleSeconds; !task.IsDone(); Step())
        if (Time::RealNow() > end)
            throw std::runtime_error("The hand was not done after two minutes.");
    task.await_resume();
}

void Playthrough::Step() {
    step(1 / _options.fps);
}

void Playthrough::step(float seconds) {
    // Fetched before the clocks are read, so that opening the window and making the renderer on
    // first use does not count as a slow frame.
    Renderer* drawing = _options.renders ? &renderer() : nullptr;
    const double start = wallSeconds(), processorStart = threadProcessorSeconds();
    _game->Step(seconds);
    if (drawing) {
        drawing->Draw(ShotWidth, ShotHeight);
        _mostTriangles = Max(_mostTriangles, drawing->Stats().triangles);
        _mostDrawCalls = Max(_mostDrawCalls, drawing->Stats().drawCalls);
    }
    // Covers the game's step and the drawing. The player's look, the watch on flights and the
    // taking of pictures fall outside.
    const double milliseconds = (wallSeconds() - start) * 1000;
    const double processor = (threadProcessorSeconds() - processorStart) * 1000;
    ++_frameCounts[hundredths(milliseconds)];
    ++_frameProcessorCounts[hundredths(processor)];
    ++_frameCount;
    // A function, because listing the levels and copying the names is worth doing only for a frame
    // that sets a new record.
    const auto record = [&] {
        const std::vector<LevelControllerBase*> levels = LevelsInScene();
        return FrameRecord{.frame = Time::Frame(),
                           .milliseconds = milliseconds,
                           .processorMilliseconds = processor,
                           .phase = _phase,
                           .scene = std::string(Scenes::ActiveName()),
                           .level = levels.empty() ? std::string() : std::string(NameOf(*levels.back()))};
    };
    // The records start at -1, so the first frame sets both, even at a time of 0.
    if (processor > _longestFrame.processorMilliseconds)
        _longestFrame = record();
    if (milliseconds > _longestWallFrame.milliseconds)
        _longestWallFrame = record();
    // Before the test below, since it can ask for a picture, which then shows this very frame.
    watchFlight();
    if (_isShotDue || Time::RealNow() >= _nextShotTime)
        takeShot(_phase);
}

void Playthrough::watchFlight() {
    // The camera of the flights between levels; a level's cameras have names of their own.
    constexpr std::string_view FlierName = "TransitionCamera";
    // Pictures come this often in game seconds during a flight, which lasts one to three.
    constexpr float FlightShotInterval = 0.25f;
    const Camera* view = Camera::Main();
    // Any other camera ends the flight, and clearing this state lets the next flight report its
    // faults afresh.
    if (!view || view->GetObject().Name() != FlierName) {
        _flightFaults.clear();
        _flightEnds.clear();
        _nextFlightShot = -1;
        return;
    }
    // A negative time marks the first frame of a flight, which is pictured at once. At 60 frames a
    // second, later pictures come about every fifteenth frame.
    if (_nextFlightShot < 0 || Time::Now() >= _nextFlightShot) {
        _isShotDue = true;
        _nextFlightShot = Time::Now() + FlightShotInterval;
    }
    const std::vector<LevelControllerBase*> levels = LevelsInScene();
    const auto fault = [&](std::string_view kind, const std::string& what) {
        // Keyed by kind and not by text, as the text holds a position that changes with every
        // frame. The error goes through the log sink, so it also keeps the report from being ok.
        if (!_flightFaults.insert(std::string(kind)).second)
            return;
        Log::Error("A flight {}, on its way to {}", what,
                   levels.empty() ? std::string("the camp") : std::string(NameOf(*levels.back())));
    };
    const Vector3 eye = view->GetTransform().Position();
    // Fixed on the first frame seen in flight: the eye's place then, and that of the newest
    // level's camera. With no level there is one entry, and front and back below are the same
    // point.
    if (_flightEnds.empty()) {
        _flightEnds.push_back(eye);
        if (!levels.empty())
            _flightEnds.push_back(levels.back()->GetMainCamera().GetTransform().Position());
    }
    // The room asked for depends on the prop and on both ends of the flight, not on one fixed
    // distance.
    for (const Bounds& prop : Service<Day::Airspace>().All())
        if (const float distance = prop.DistanceTo(eye);
            distance < Day::Airspace::RoomFrom(prop, _flightEnds.front(), _flightEnds.back()))
            fault("scenery",
                  fmt::format("passes {:.1f} from a palm, a bush or a rock {:.1f} across at ({:.1f}, {:.1f}, "
                              "{:.1f})",
                              distance, Max(prop.Size().x, prop.Size().z), eye.x, eye.y, eye.z));
    if (const int seen = CastawaysInPicture(*view); seen > 1)
        fault("castaways",
              fmt::format("shows {} castaways at once at ({:.1f}, {:.1f}, {:.1f})", seen, eye.x, eye.y, eye.z));
}

void Playthrough::takeShot(const std::string& label) {
    // Any picture puts off the timed one as well: with an interval of 2, one taken at 10.3 s sets
    // the next for 12.3 s. Both are reset even without an album.
    _isShotDue = false;
    _nextShotTime = Time::RealNow() + _options.shotInterval;
    if (!_album)
        return;
    std::string subject = _player->ScreenName();
    // Named after the screen being dealt with, else the newest level, else the scene.
    if (const std::vector<LevelControllerBase*> levels = LevelsInScene(); subject.empty())
        subject = levels.empty() ? Scenes::ActiveName() : NameOf(*levels.back());
    _album->Add(renderer().Capture(ShotWidth, ShotHeight), subject, fmt::format("{:.1f}s {}", Time::RealNow(), label));
}

void Playthrough::SaveShot(const std::string& path) {
    SavePng(renderer().Capture(ShotWidth, ShotHeight), path);
}

Renderer& Playthrough::renderer() {
    // Made on first use, so a run without drawing or pictures opens no window. The window is
    // declared before the renderer and so outlives it.
    if (!_renderer) {
        _window = Window::OpenHidden();
        _renderer = std::make_unique<Renderer>();
    }
    return *_renderer;
}

int Playthrough::Losses() const {
    return _player->Losses();
}

std::uint64_t Playthrough::StateHash() const {
    Hash hash;
    // Objects are hashed in the order they are listed, so the same objects in another order give
    // another hash.
    for (const SceneObject* object : AllObjects()) {
        const Transform& transform = object->GetTransform();
        hash.Add(transform.LocalPosition());
        hash.Add(transform.LocalRotation());
        hash.Add(transform.LocalScale());
    }
    std::error_code noSaves;
    // With the error code, a folder that does not exist yields no files instead of an exception.
    const fs::directory_iterator files(fs::path(_options.dataFolder) / "serialize_data", noSaves);
    // The order of a directory listing is unspecified, so the set sorts the paths to make runs
    // comparable. File names and the borders between files do not enter the hash.
    for (const fs::path& path : std::set<fs::path>(begin(files), end(files))) {
        std::ifstream file(path, std::ios::binary);
        for (char byte = 0; file.get(byte);)
            hash.Add(byte);
    }
    return hash.Value();
}

std::string Playthrough::Report(bool isAimMet) const {
    const auto setRanks = [this](DataWriter& report, std::string_view field,
                                 const std::map<long long, long long>& counts) {
        const auto rank = [&](double share) {
            // The rank is a position among the frames sorted by time, counted from 0. With three
            // frames at 16 ms and two at 17 ms, the median has index 2 and gives 16, as 3 > 2; p99
            // has index 3 (3.96 cut off) and gives 17. The map is walked in rising order of its
            // keys, which this relies on. Without frames the result is 0.
            const auto index = static_cast<long long>((_frameCount - 1) * share);
            long long below = 0;
            for (const auto& [time, count] : counts)
                if ((below += count) > index)
                    return time / 100.0;
            return 0.0;
        };
        report.SetObject(
            field, DataWriter().SetDouble("median", rank(0.5)).SetDouble("p99", rank(0.99)).SetDouble("max", rank(1)));
    };
    const PlayerData& player = PlayerData::Data();
    // Indexed by the enum's value, so the order must follow Outcome.
    constexpr const char* Outcomes[] = {"open", "won", "lost"};

    DataWriter report;
    // Meeting the aim is not enough: an error still held in the list makes the run fail. Those
    // removed by TakeErrors no longer count.
    report.SetBool("ok", isAimMet && _errors.empty())
        .SetString("outcome", Outcomes[static_cast<int>(_outcome)])
        .SetInt("errors", _errors.size())
        .SetInt("frames", Time::Frame())
        .SetDouble("game_seconds", rounded(Time::Now()))
        .SetDouble("wall_seconds", rounded(wallSeconds() - _wallStart))
        .SetInt("day", player.currentDay)
        .SetInt("wood", player.woodCount)
        .SetInt("cotton", player.cottonCount)
        .SetInt("losses", Losses())
        .SetInt("objects", AllObjects().size())
        .SetString("state_hash", fmt::format("{:016x}", StateHash()));
    setRanks(report, "frame_ms", _frameCounts);
    setRanks(report, "frame_cpu_ms", _frameProcessorCounts);
    const auto describe = [&report](std::string_view field, const FrameRecord& frame) {
        report.SetObject(field, DataWriter()
                                    .SetInt("frame", frame.frame)
                                    .SetDouble("ms", rounded(frame.milliseconds))
                                    .SetDouble("cpu_ms", rounded(frame.processorMilliseconds))
                                    .SetString("phase", frame.phase)
                                    .SetString("scene", frame.scene)
                                    .SetString("level", frame.level));
    };
    describe("longest_frame", _longestFrame);
    describe("longest_wall_frame", _longestWallFrame);
    // Without drawing these fields are left out, so that a 0 is not read as a measurement.
    if (_options.renders)
        report.SetInt("triangles_max", _mostTriangles).SetInt("draw_calls_max", _mostDrawCalls);
    return report.ToJson();
}

} // namespace Keldor::Playtest
