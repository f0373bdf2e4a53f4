#pragma once

#include "engine/async/Subject.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {
class Collider;
class MeshRenderer;
class PointerTrigger;
class Tween;
} // namespace Keldor

namespace Keldor::Crafting {

/// The ghost that shows where a part is missing.
class PartSkeleton : public Component {
public:
    struct Definition {
        Ref<MeshRenderer> meshRenderer;
        Ref<Collider> collider;
        /// Shown while the part's material is held over it.
        Color highlightColor;
    };

    explicit PartSkeleton(Definition definition) : _definition(definition) {}

    bool Highlight() const { return _highlight; }
    /// A colour that something else has given the ghost is left alone.
    void SetHighlight(bool highlight);
    /// Whether the ray meets the ghost, whatever stands before it.
    bool Raycast(const Ray& ray) const;
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    void OnCreate() override;

private:
    Definition _definition;
    Color _originalColor;
    bool _highlight = false;
};

/// A part as it stands when it is fitted.
class PartSubstance : public Component {
public:
    bool IsLocated() const { return GetObject().IsActiveInHierarchy(); }
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    Tween PunchTween(float deltaScale, float duration);
};

class Part : public Component {
public:
    struct Definition {
        /// Any object: the material with the same key fits this part.
        Ref<SceneObject> key;
        Ref<PartSkeleton> skeleton;
        Ref<PartSubstance> substance;
    };

    explicit Part(Definition definition) : _definition(definition) {}

    std::uint64_t Key() const { return _definition.key->Id(); }
    PartSkeleton& Skeleton() const { return *_definition.skeleton; }
    PartSubstance& Substance() const { return *_definition.substance; }

private:
    Definition _definition;
};

/// A loose piece that the player carries to its part.
class DraggableMaterial : public Component {
public:
    struct Definition {
        Ref<SceneObject> key;
        Ref<Collider> collider; ///< Optional.
        Ref<PointerTrigger> eventTrigger;
        /// Optional: a model that lies turned, and rights itself to the part's pose while it is carried.
        Ref<Transform> model;
    };

    explicit DraggableMaterial(Definition definition) : _definition(definition) {}

    std::uint64_t Key() const { return _definition.key->Id(); }
    bool IsDragged() const { return _isDragged; }
    /// Emits the key at each press.
    Observable<std::uint64_t> OnPointerDownAsObservable() const;

    /// It has its full size, and is in nothing's way for as long as the result is kept.
    Subscription BeginDrag();
    void Drag(Vector3 position) { GetTransform().SetPosition(position); }
    void EndDrag();
    void ResetTransform();
    void Hide();

    void OnCreate() override;

private:
    void setTrigger(bool isTrigger);

    Definition _definition;
    Vector3 _originalPosition, _originalScale;
    Quaternion _originalModelRotation;
    bool _isDragged = false;
};

/// What is being built. Materials are carried at this object's distance from the camera.
class Workpiece : public Component {
public:
    struct Definition {
        std::vector<Ref<Part>> parts;
        std::vector<Ref<DraggableMaterial>> draggableMaterials;
    };

    explicit Workpiece(Definition definition) : _definition(std::move(definition)) {}

    const std::vector<Ref<Part>>& Parts() const { return _definition.parts; }
    const std::vector<Ref<DraggableMaterial>>& DraggableMaterials() const { return _definition.draggableMaterials; }
    /// The first part with the material's key; null when there is none.
    Part* PartFor(const DraggableMaterial& material) const;
    bool IsFinished() const;

    /// Reports each material that fits no part.
    void OnCreate() override;

private:
    Definition _definition;
};

} // namespace Keldor::Crafting
