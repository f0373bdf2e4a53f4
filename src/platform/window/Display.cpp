/*
 * Fits the game's screen into a window, maps places in the window back onto it, and turns elapsed
 * time into whole steps, carrying the remainder in _owedSeconds.
 */
#include "platform/window/Display.h"

#include "engine/input/Input.h"

namespace Keldor {
namespace {

constexpr int MaxStepsPerPicture = 6;
/// Of a frame. A display at the game's own rate jitters: without this, some pictures would get no step and others two.
constexpr float Leeway = 0.1f;

float frameSeconds(int frameRate) {
    return 1.0f / Max(frameRate, 1);
}

} // namespace

Rect Letterbox(Vector2 windowSize) {
    const float scale = Min(windowSize.x / Screen::Width, windowSize.y / Screen::Height);
    // At least one pixel each way, so even an empty window gives an area with a width and a
    // height.
    const Vector2 size{Max(Round(Screen::Width * scale), 1), Max(Round(Screen::Height * scale), 1)};
    const Vector2 corner{Floor((windowSize.x - size.x) / 2), Floor((windowSize.y - size.y) / 2)};
    return {corner, corner + size};
}

Vector2 WindowToScreen(Vector2 place, Vector2 windowSize) {
    const Rect area = Letterbox(windowSize);
    // Window places count down from the top, so y is flipped here.
    const Vector2 pixel = Scale({place.x, 1 - place.y}, windowSize);
    return Scale({InverseLerp(area.min.x, area.max.x, pixel.x), InverseLerp(area.min.y, area.max.y, pixel.y)},
                 Screen::Size);
}

FramePacer::Steps FramePacer::Advance(float elapsedSeconds, int frameRate) {
    const float frame = frameSeconds(frameRate);
    _owedSeconds += elapsedSeconds;
    const float due = Floor(_owedSeconds / frame + Leeway);
    // At 60 steps a second, 0.2 owed seconds are 12 frames: they become 6 steps of 0.033 s, and
    // nothing stays owed.
    if (due > MaxStepsPerPicture) {
        const Steps steps{MaxStepsPerPicture, _owedSeconds / MaxStepsPerPicture};
        _owedSeconds = 0;
        return steps;
    }
    // If 0.95 of a frame was owed, the leeway granted a step and -0.05 is carried over.
    _owedSeconds -= Max(due, 0) * frame;
    return {static_cast<int>(Max(due, 0)), frame};
}

float FramePacer::SecondsToWait(int frameRate) const {
    return Max(frameSeconds(frameRate) - _owedSeconds, 0);
}

} // namespace Keldor
