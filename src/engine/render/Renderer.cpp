/*
 * Paints the scene into an offscreen picture, then shows it in the window or reads it back. A
 * Frame holds what one quality needs and reuses it from frame to frame. Draw and Present use the
 * played frame, which is the quick one on a software rasteriser; Capture always uses the fine one.
 * Both rely on Paint leaving its picture bound for reading.
 */
#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/ActiveList.h"

#include <GLES3/gl3.h>
#include <utility>

namespace Keldor {

class Renderer::Frame {
public:
    explicit Frame(Gl::Quality quality) : _painter(quality), _easel(quality) { _painter.RehearseFirstFrame(); }

    /// Leaves the finished picture bound for reading.
    Statistics Paint(int width, int height) {
        // Made anew only when the size changes.
        if (!_picture || _picture->Width() != width || _picture->Height() != height)
            _picture.emplace(width, height, false);
        _painter.FreeWhatIsGone();
        // The first frame has its own shaders to compile.
        if (std::exchange(_hasPainted, true))
            _painter.Rehearse();

        // Camera targets are painted before the main view, so it can show what they hold from this
        // frame.
        for (const Camera* camera : ActiveList<Camera>::All())
            if (const TexturePtr& target = camera->GetDefinition().target)
                _painter.PaintInto(target, View::Of(*camera, _painter.ShadowMapSize()));
        const Camera* camera = Camera::Main();
        const View view = camera ? View::Of(*camera, _painter.ShadowMapSize()) : View{.background = Color::Black};
        const Statistics statistics = _painter.Paint(view, _easel, *_picture);
        _painter.PaintOverlay(SketchOverlay(), *_picture);
        return statistics;
    }

    void RehearseAll() {
        // Rehearse returns true while there is more to do.
        while (_painter.Rehearse()) {
        }
    }

private:
    Gl::Painter _painter;
    Gl::Easel _easel;
    bool _hasPainted = false;
    std::optional<Gl::Picture> _picture;
};

// On a software rasteriser the fine frame is left until the first Capture, which then bears the
// cost of making it.
Renderer::Renderer() {
    if (Gl::IsSoftwareRasteriser())
        _quick = std::make_unique<Frame>(Gl::Quality::Quick);
    else
        fine();
}
Renderer::~Renderer() = default;

Renderer::Frame& Renderer::fine() {
    if (!_fine)
        _fine = std::make_unique<Frame>(Gl::Quality::Fine);
    return *_fine;
}

Renderer::Frame& Renderer::played() {
    return _quick ? *_quick : fine();
}

void Renderer::Draw(int width, int height) {
    // Waits until the commands of earlier frames are done, so they can't pile up.
    glFinish();
    _statistics = played().Paint(width, height);
    glFlush();
}

void Renderer::RehearseAll() {
    played().RehearseAll();
}

Texture Renderer::Capture(int width, int height) {
    _statistics = fine().Paint(width, height);
    Texture picture(width, height);
    // Reads the picture that Paint left bound, bottom row first.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void Renderer::Present(Rect area) {
    const int left = area.min.x, bottom = area.min.y, width = area.Size().x, height = area.Size().y;
    // An area without pixels, as of a minimised window, paints nothing and keeps the previous
    // statistics.
    if (width < 1 || height < 1)
        return;
    _statistics = played().Paint(width, height);
    // Only the drawing side moves to the window; the picture stays bound as the source of the
    // blit.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Blackens the whole window, so what lies outside the area shows as bars.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Source and destination have the same size, so each pixel is copied as it is.
    glBlitFramebuffer(0, 0, width, height, left, bottom, left + width, bottom + height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glFlush();
}

} // namespace Keldor
