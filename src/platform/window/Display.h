#pragma once

#include "engine/math/Geometry.h"

namespace Keldor {

/// How frames are paced, for the whole run: `Service<DisplaySettings>()`.
struct DisplaySettings {
    /// A picture is shown at every n-th refresh of the display; 0 does not wait for the display.
    int verticalSync = 1;
    /// Steps of the game in a second, on any display.
    int targetFrameRate = 60;
};

/// The largest area of the game screen's shape in the middle of a window of that size, in whole pixels.
Rect Letterbox(Vector2 windowSize);
/// From a place in the window, (0, 0) at its top left and (1, 1) at its bottom right, to the game's screen.
Vector2 WindowToScreen(Vector2 place, Vector2 windowSize);

/// Decides how many steps of the game are due, so that their rate does not depend on the display's.
class FramePacer {
public:
    struct Steps {
        int count = 0;
        /// For each of them; longer than a frame only when the machine cannot keep up.
        float seconds = 0;
    };

    Steps Advance(float elapsedSeconds, int frameRate);
    /// Until the next step is due.
    float SecondsToWait(int frameRate) const;

private:
    float _owedSeconds = 0;
};

} // namespace Keldor
