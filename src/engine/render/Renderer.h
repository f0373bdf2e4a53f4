#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace Keldor {

/// Draws the scene as the main camera sees it, and the overlay on top. It reads the scene and changes nothing. It needs
/// a current GL context for its whole life, and a Runtime while it is made and while it draws.
class Renderer {
public:
    /// Of the main view in the last frame, without its shadow map and the overlay.
    struct Statistics {
        int triangles = 0;
        int drawCalls = 0;
    };

    /// Throws when a shader is missing; drawing throws when one does not compile.
    Renderer();
    ~Renderer();

    /// Draws a frame offscreen as Present would, once the one before it is finished: as in the window, a frame is
    /// painted while the game steps on to the next.
    void Draw(int width, int height);
    /// Draws a frame and reads it back. It is multisampled also on a software rasteriser, where the others are not.
    Texture Capture(int width, int height);
    /// Draws a frame into that part of the window, in its pixels from the bottom left, and clears the rest. The
    /// rasteriser is started on it and left to finish it, while the game goes on, until the window shows it.
    void Present(Rect area);

    /// Compiles now the code of every kind of surface, which drawing otherwise spreads over the frames of the loading
    /// screen. For a start straight into a scene that the first frame draws whole.
    void RehearseAll();

    const Statistics& Stats() const { return _statistics; }

private:
    class Frame;
    /// Made on first use: a software rasteriser needs it only for captures.
    Frame& fine();
    /// What is drawn and shown: quick on a software rasteriser.
    Frame& played();

    std::unique_ptr<Frame> _fine, _quick;
    Statistics _statistics;
};

} // namespace Keldor
