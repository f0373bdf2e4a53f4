/*
 * Collects the gallery's pages and gives each a studio to draw in: a camera, a frame stepper and a
 * contact sheet in progress. Pages register themselves when they are constructed. A picture is
 * made by aiming the camera with Frame or View and calling Snap, which adds to the current sheet.
 * A sheet is written when the next one begins or the studio ends.
 */
#include "playtest/gallery/Gallery.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "playtest/driver/ContactSheet.h"

namespace Keldor::Playtest {
namespace {

std::vector<const GalleryPage*>& pages() {
    // Pages are constants in several files, and the order in which files initialise theirs is not
    // fixed. A list made at first use is there for whichever comes first.
    static std::vector<const GalleryPage*> list;
    return list;
}

Bounds posedBounds(const MeshRenderer& renderer) {
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    if (!skinned)
        return renderer.WorldBounds();
    const Transform& transform = renderer.GetTransform();
    // A skinned mesh is measured in its present pose, as it may reach well beyond its resting
    // shape.
    return skinned->BakeMesh().ComputeBounds().Transformed(
        Matrix4::Compose(transform.Position(), transform.Rotation()));
}

} // namespace

GalleryPage::GalleryPage(std::string name, void (*draw)(Studio&)) : name(std::move(name)), draw(draw) {
    // Only the address is kept, so a page must live as long as the program.
    pages().push_back(this);
}

const std::vector<const GalleryPage*>& GalleryPage::All() {
    return pages();
}

Studio::Studio(Renderer& renderer, std::string path) : _renderer(renderer), _path(std::move(path)) {
    _camera = SceneObject::Create("StudioCamera").AddComponent<Camera>({.background = Color::Hex(0xBFE3F5)});
    Sheet({});
}

Studio::~Studio() {
    // No later call of Sheet follows the last sheet, so it is saved here.
    Guarded([this] { save(); });
}

void Studio::Sheet(Layout layout) {
    // Comes before the new layout is stored, as the file name is made from the old suffix.
    save();
    _layout = std::move(layout);
    _sheet = std::make_unique<ContactSheet>(_layout.columns);
}

void Studio::Snap(const std::string& label) {
    // The screen's full height at this width: 480 for 270. The picture is captured at 540 by 960,
    // halved to smooth its edges, then cropped to the layout's height.
    const int fullHeight = static_cast<int>(_layout.width * Screen::Height / Screen::Width);
    _sheet->Add(Cropped(Halved(_renderer.Capture(_layout.width * 2, fullHeight * 2)), _layout.height), label);
}

void Studio::Model(const std::string& label, SceneObject& subject, float yaw, float pitch) {
    // Lets a subject that was just made run a frame before it is measured.
    Step();
    Frame(subject, yaw, pitch);
    Snap(label);
    Remove(subject);
}

void Studio::Frame(SceneObject& subject, float yaw, float pitch) {
    Bounds box;
    for (const MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>())
        if (renderer->IsActiveAndEnabled())
            box.Include(posedBounds(*renderer));
    Frame(box, yaw, pitch);
}

void Studio::Frame(const Bounds& box, float yaw, float pitch) {
    constexpr float FieldOfView = 40, Margin = 1.06f;
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0);
    // The field of view is vertical and belongs to the whole screen. Cropping shortens the
    // picture, so its vertical slope follows from the horizontal one, and in a square picture the
    // two are equal.
    const float slopeX = Tan(FieldOfView / 2) * Screen::Width / Screen::Height;
    const float slopeY = slopeX * _layout.height / _layout.width;
    float distance = 0.15f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the sides: corner 5 is +x, -y, +z.
        const Vector3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vector3 seen = rotation.Inverse() * Scale(box.Size(), side) * Margin;
        // A corner 1 to the side needs a depth of 5 at a slope of 0.2. If it lies 0.5 beyond the
        // centre, a camera distance of 4.5 will do. The corner that asks for most decides.
        distance = Max(distance, Max(Abs(seen.x) / slopeX, Abs(seen.y) / slopeY) - seen.z);
    }
    View(box.Center() - rotation * Vector3::Forward * distance, box.Center(), FieldOfView);
}

void Studio::View(Vector3 position, Vector3 target, float fieldOfView) {
    _camera->GetTransform().SetPosition(position);
    _camera->GetTransform().LookAt(target);
    _camera->SetFieldOfView(fieldOfView);
}

void Studio::AddFloor(Color color) {
    constexpr float Reach = 30;
    Mesh floor{.positions = {{-Reach, 0, -Reach}, {-Reach, 0, Reach}, {Reach, 0, Reach}, {Reach, 0, -Reach}},
               .submeshes = {{0, 1, 2, 0, 2, 3}}};
    floor.RecalculateNormals();
    SceneObject::Create("StudioFloor").AddComponent<MeshRenderer>({Share(std::move(floor)), {{.color = color}}, false});
}

void Studio::Step(float seconds) {
    // Rounds to whole frames: were FixedDelta 0.02, 1.5 seconds would be 75 frames. 0 seconds
    // still gives one.
    for (int frames = Max(1, static_cast<int>(Round(seconds / Time::FixedDelta))); frames > 0; --frames)
        Runtime::Current().Step(Time::FixedDelta);
}

void Studio::Remove(SceneObject& object) {
    Destroy(object);
    Step();
}

void Studio::save() {
    // There is no sheet yet when the constructor begins the first. Sheets of one page need
    // different suffixes, or they get the same file name.
    if (_sheet)
        _sheet->Save(_path + (_layout.suffix.empty() ? "" : "-" + _layout.suffix) + ".png");
}

} // namespace Keldor::Playtest
