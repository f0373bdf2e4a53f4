#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Keldor {
class Camera;
class Renderer;
} // namespace Keldor

namespace Keldor::Playtest {

class ContactSheet;

/// What a gallery page works with: a fresh run with the content registered, an empty scene and one camera.
///
///     const GalleryPage Props("props", [](Studio& studio) {
///         studio.Sheet({.columns = 6});
///         studio.Model("Palm", Instantiate(BuildPalm));
///     });
class Studio {
public:
    struct Layout {
        int columns = 6;
        /// Of one picture. It is the middle of the portrait screen at its full width, so 270 by 480 shows all of it.
        int width = 270, height = 270;
        /// Added to the page's name, for a page with several sheets.
        std::string suffix;
    };

    Studio(Renderer& renderer, std::string path);
    ~Studio();

    /// Saves the sheet in progress, and begins another.
    void Sheet(Layout layout);
    /// Adds the camera's present picture to the sheet.
    void Snap(const std::string& label);
    /// Frames the subject, snaps it, and destroys it.
    void Model(const std::string& label, SceneObject& subject, float yaw = 150, float pitch = 15);

    /// Aims the camera at the meshes of the subject, so that they fill the picture. At a yaw of 180 it faces the front
    /// of a subject that looks along +z.
    void Frame(SceneObject& subject, float yaw = 150, float pitch = 15);
    void Frame(const Bounds& box, float yaw = 150, float pitch = 15);
    void View(Vector3 position, Vector3 target, float fieldOfView = 60);
    Camera& GetCamera() { return *_camera; }
    /// A plain floor at height 0, to catch shadows.
    void AddFloor(Color color = Color::Hex(0xF6DFA4));

    /// Runs frames for that long, and at least one.
    void Step(float seconds = 0);
    /// Destroys the object now.
    void Remove(SceneObject& object);
    Renderer& GetRenderer() { return _renderer; }

private:
    void save();

    Renderer& _renderer;
    std::string _path;
    Layout _layout;
    std::unique_ptr<ContactSheet> _sheet;
    Ref<Camera> _camera;
};

/// Define one as a constant in any file of this folder, and `playtest gallery DIR [--only PREFIX]` draws it.
struct GalleryPage {
    GalleryPage(std::string name, void (*draw)(Studio&));
    static const std::vector<const GalleryPage*>& All();

    std::string name;
    void (*draw)(Studio&);
};

} // namespace Keldor::Playtest
