/*
 * Runs whole playthroughs for tests: Launch or Open begins one, the input helpers put a finger
 * event in the queue and step the game so that it is seen, and Quit ends it and reports its
 * errors. Launch must come before anything that uses Play().
 */
#include "support/LevelTest.h"

#include "engine/render/MeshRenderer.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Sight.h"

namespace Keldor {

using Playtest::Playthrough;

Playthrough& GameTest::Launch(Playthrough::Options options) {
    Quit();
    _playthrough = std::make_unique<Playthrough>(std::move(options));
    return *_playthrough;
}

void GameTest::Quit() {
    if (!_playthrough)
        return;
    // Quitting first lets errors logged during the shutdown count too. They are read from the
    // playthrough, so it is destroyed last.
    _playthrough->Quit();
    for (const std::string& error : _playthrough->TakeErrors())
        ADD_FAILURE() << "Logged error: " << error;
    _playthrough.reset();
}

void GameTest::Tap(Vector2 point) {
    // Both events are queued at once, but the queue gives them out over two frames, hence two
    // steps.
    Service<InputQueue>().Press(point);
    Service<InputQueue>().Release();
    Play().Step();
    Play().Step();
}

void GameTest::Press(Vector2 point) {
    Service<InputQueue>().Press(point);
    Play().Step();
}

void GameTest::MoveTo(Vector2 point) {
    Service<InputQueue>().Move(point);
    Play().Step();
}

void GameTest::Release() {
    Service<InputQueue>().Release();
    Play().Step();
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the time, so one that already holds needs no step.
    for (const double end = Time::RealNow() + maxSeconds; !condition(); Play().Step())
        if (Time::RealNow() >= end)
            return false;
    return true;
}

LevelControllerBase& LevelTest::Open(const std::string& asset, Playthrough::Options options) {
    Launch(std::move(options)).StartLevel(asset);
    _level = Playtest::LevelsInScene().at(0);
    return *_level;
}

float ShareOnScreen(SceneObject& body, float margin) {
    const Rect inside{{margin, margin}, Screen::Size - Vector2{margin, margin}};
    int seen = 0, all = 0;
    for (const SkinnedMeshRenderer* part : body.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const Transform& at = part->GetObject().GetTransform();
        for (const Vector3& point : part->BakeMesh().positions) {
            // Only rotation and position are applied, so the baked points must already contain the
            // scale.
            seen += inside.Contains(Playtest::ScreenPointOf(at.Position() + at.Rotation() * point)) ? 1 : 0;
            ++all;
        }
    }
    // A body without points counts as unseen: 0 instead of 0 / 0.
    return all > 0 ? static_cast<float>(seen) / static_cast<float>(all) : 0;
}

} // namespace Keldor
