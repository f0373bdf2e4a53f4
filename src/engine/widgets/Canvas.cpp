/*
 * Draws trees of widgets, over the screen or standing in the scene, by handing a root object to a
 * Pen. DrawTree copies the pen for each object, so tint, clip and matrix reach the children but
 * not the siblings. DrawRect and DrawTriangle take vertices through that matrix into the sketch.
 * Only an overlay flattens depth and gathers clips on the way down.
 */
#include "engine/widgets/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/widgets/Pen.h"

namespace Keldor {

SceneObject& Canvas::Create(std::string name, int sortOrder) {
    return addTo(SceneObject::Create(std::move(name)), sortOrder);
}

SceneObject& Canvas::Create(WidgetParent parent, std::string name, int sortOrder) {
    return addTo(parent.object.AddChild(std::move(name)), sortOrder);
}

SceneObject& Canvas::addTo(SceneObject& object, int sortOrder) {
    object.AddComponent<Canvas>(sortOrder).coverScreen();
    object.AddComponent<Widget>(Layout{.size = Screen::Size});
    return object;
}

void Canvas::OnEnable() {
    OverlaySketcher::OnEnable();
    coverScreen();
}

void Canvas::coverScreen() {
    Transform& transform = GetTransform();
    // A changed version means that something has moved the transform since it was last placed.
    if (transform.Version() == _placedVersion)
        return;
    transform.SetPose({Screen::Center, 0}, {});
    // Read again after SetPose, since the placing itself may change the version and would
    // otherwise look like a move on the next call.
    _placedVersion = transform.Version();
}

void Canvas::Draw(Sketch& sketch) const {
    // Composed from the screen's centre and the local scale alone, so the pose and scale of
    // parents have no effect.
    Pen pen{sketch, Matrix4::Compose({Screen::Center, 0}, {}, GetTransform().LocalScale())};
    // DrawTree stops at nested canvases, so the alpha from above has to be gathered here. Under
    // two widgets at 0.5 the pen starts at 0.25.
    for (const SceneObject* above = GetObject().Parent(); above; above = above->Parent())
        if (const Widget* widget = above->GetComponent<Widget>())
            pen.tint.a *= widget->Alpha();
    pen.DrawTree(GetObject());
}

SceneObject& WorldCanvas::Create(WidgetParent parent, std::string name, const Definition& definition) {
    SceneObject& object = parent.object.AddChild(std::move(name), {.position = definition.position});
    object.AddComponent<WorldCanvas>(definition);
    object.AddComponent<Widget>(Layout{.size = definition.size});
    return object;
}

void WorldCanvas::Draw(Sketch& sketch, const Camera& camera) const {
    const Transform& transform = GetTransform();
    // Takes the camera's rotation as it is, so the canvas stands parallel to the view instead of
    // turning towards the camera's position.
    const Quaternion rotation = (_definition.facesCamera ? camera.GetTransform() : transform).Rotation();
    // At 400 pixels per metre, a widget 400 pixels wide is 1 metre wide under a scale of 1.
    const Vector3 scale = transform.WorldScale() / _definition.pixelsPerMetre;
    const Pen pen{
        .sketch = sketch, .toSketch = Matrix4::Compose(transform.Position(), rotation, scale), .isOverlay = false};
    pen.DrawTree(GetObject());
}

void Pen::DrawTree(const SceneObject& object) const {
    Pen pen = *this;
    if (const Widget* widget = object.GetComponent<Widget>()) {
        pen.tint = tint.Shaded(widget->_drawnShade).WithAlpha(tint.a * Clamp01(widget->_alpha));
        if (pen.tint.a <= 0)
            return;
        if (widget->_drawnScale != 1)
            pen.toSketch = toSketch * Matrix4::Scaling(Vector3::All(widget->_drawnScale));
        // A disabled widget is not drawn itself, but its tint, scale and clip still apply to its
        // children.
        if (widget->IsEnabled())
            widget->Draw(pen);
        // Set after the widget's own drawing, so it cuts only the children. Intersecting with the
        // inherited clip means a nested one can narrow the area but not widen it.
        if (widget->_isClipping && isOverlay)
            pen.clip = Intersection(widget->ScreenRect(), clip.value_or(Rect{{}, Screen::Size}));
    }
    const Matrix4 frame = pen.toSketch;
    for (const Transform* child : object.GetTransform().Children()) {
        const SceneObject& next = child->GetObject();
        // A nested canvas has its own Draw and would otherwise appear twice.
        if (!next.IsActiveSelf() || next.GetComponent<Canvas>())
            continue;
        // Starts from the kept frame each time, or every child would add to the transform of the
        // one before.
        pen.toSketch = frame * Matrix4::Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        pen.DrawTree(next);
    }
}

void Pen::DrawRect(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color color) const {
    const auto corner = [&](float x, float y, float u, float v) { return Sketch::Vertex{{x, y, 0}, {u, v}, color}; };
    const Sketch::Vertex first = corner(rect.min.x, rect.min.y, uv.min.x, uv.min.y);
    const Sketch::Vertex opposite = corner(rect.max.x, rect.max.y, uv.max.x, uv.max.y);
    // Both triangles share the diagonal and run the same way round.
    DrawTriangle(texture, first, corner(rect.min.x, rect.max.y, uv.min.x, uv.max.y), opposite);
    DrawTriangle(texture, first, opposite, corner(rect.max.x, rect.min.y, uv.max.x, uv.min.y));
}

void Pen::DrawTriangle(const TexturePtr& texture, const Sketch::Vertex& a, const Sketch::Vertex& b,
                       const Sketch::Vertex& c) const {
    const auto place = [this](const Sketch::Vertex& vertex) {
        const Vector3 position = toSketch.MultiplyPoint(vertex.position);
        return Sketch::Vertex{isOverlay ? Vector3{position.XY(), 0} : position, vertex.uv, vertex.color * tint};
    };
    const Sketch::Vertex corners[] = {place(a), place(b), place(c)};
    if (clip) {
        Bounds bounds;
        for (const Sketch::Vertex& corner : corners)
            bounds.Include(corner.position);
        // Drops a triangle whose bounds miss the clip. One that is partly inside goes on whole,
        // with the clip beside it.
        const Vector2 shared = Intersection(*clip, {bounds.min.XY(), bounds.max.XY()}).Size();
        if (shared.x <= 0 || shared.y <= 0)
            return;
    }
    sketch.AddTriangle({.texture = texture, .clip = clip}, corners[0], corners[1], corners[2]);
}

} // namespace Keldor
