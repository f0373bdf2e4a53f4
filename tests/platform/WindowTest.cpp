/*
 * Checks three things between the window and the game: how window points map onto the letterboxed
 * screen, how picture times become game steps, and how SDL finger events become one pointer. The
 * pointer test sends its events through SDL's queue, a hidden window and the input queue, in that
 * order.
 */
#include "platform/window/Window.h"

#include "engine/input/Input.h"
#include "platform/window/Display.h"
#include "support/RuntimeTest.h"

#include <SDL2/SDL_events.h>

namespace Keldor {
namespace {

TEST(Display, TheScreenIsCentredInAnyWindowAndPointsMapOntoIt) {
    // The screen is 9 by 16: at height 960 it is 960 * 9 / 16 = 540 wide, which leaves (1000 -
    // 540) / 2 = 230 on either side.
    EXPECT_EQ(Letterbox({1000, 960}), (Rect{{230, 0}, {770, 960}}));
    EXPECT_EQ(Letterbox({540, 2000}), (Rect{{0, 520}, {540, 1480}}));
    // x is 365 pixels, so (365 - 230) / 540 = 0.25 of the screen, or 270. Window y runs down and
    // screen y runs up, so 0.25 becomes 0.75 * 1920 = 1440.
    EXPECT_TRUE(IsNear({WindowToScreen({0.365f, 0.25f}, {1000, 960}), 0}, {270, 1440, 0}, 0.01f));
    // This point lies in the bar left of the screen, so x is clamped to the edge.
    EXPECT_EQ(WindowToScreen({0, 1}, {1000, 960}), Vector2(0, 0));
    // A window of no size must not bring a division by zero into the pointer's position.
    EXPECT_TRUE(IsFinite({WindowToScreen({0.5f, 0.5f}, {0, 0}), 0}));
}

TEST(Display, TheGameStepsSixtyTimesASecondOnAnyDisplay) {
    for (const int refreshRate : {24, 30, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int picture = 0; picture < refreshRate * 10; ++picture)
            steps += pacer.Advance(1.0f / refreshRate, 60).count;
        EXPECT_NEAR(steps, 600, 1) << refreshRate;
    }
}

TEST(Display, JitterGivesOneStepAPictureAndAStallIsNotMadeUpFor) {
    FramePacer pacer;
    for (int picture = 0; picture < 100; ++picture)
        ASSERT_EQ(pacer.Advance(1.0f / 60 + (picture % 2 ? 0.001f : -0.001f), 60).count, 1);
    const FramePacer::Steps stall = pacer.Advance(30, 60);
    EXPECT_LE(stall.count, 6);
    // At most six steps cover the 30 seconds, so each lasts at least 5. The next picture takes one
    // step again: nothing is carried over.
    EXPECT_NEAR(stall.count * stall.seconds, 30, 0.01f);
    EXPECT_EQ(pacer.Advance(1.0f / 60, 60).count, 1);
}

TEST(Window, OnlyTheFirstFingerCountsAndLosingFocusReleasesIt) {
    const auto window = Window::OpenHidden();
    InputQueue input;
    const auto after = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        window->PollEvents(input);
        input.Sample();
        return input.Pointer();
    };
    const auto finger = [](Uint32 type, SDL_FingerID id, float y) {
        return SDL_Event{.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = y}};
    };

    EXPECT_TRUE(after(finger(SDL_FINGERDOWN, 1, 0.25f)).isPressed);
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
        const PointerState pointer = after(finger(type, 2, 0.9f));
        EXPECT_TRUE(pointer.isHeld);
        // Still the first finger's height, (1 - 0.25) * 1920, and not the second's.
        EXPECT_EQ(pointer.position.y, 1440);
    }
    EXPECT_EQ(after(finger(SDL_FINGERMOTION, 1, 0.5f)).position.y, 960);
    EXPECT_TRUE(after({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}).isReleased);
    // Finger 1 never sent its up event, yet it must no longer block another finger.
    EXPECT_TRUE(after(finger(SDL_FINGERDOWN, 2, 0.5f)).isPressed);
}

} // namespace
} // namespace Keldor
