#pragma once

#include "engine/async/Subject.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Keldor::MeshCutter {

/// The objects that hold a cut's two meshes: first the left one, on the side that the plane's normal points to. Each is
/// the child of a new root object, and whoever receives them must see to it that they go with the level.
using Pieces = std::vector<Ref<SceneObject>>;

/// Something that a Cutter can cut.
class ICutterTarget {
public:
    /// What the pieces replace.
    virtual SceneObject& OwnObject() const = 0;
    /// For the caps.
    virtual const std::optional<Material>& CutMaterial() const = 0;
    /// Whether the mesh is baked with its holder's world scale, which the plane must then take too.
    virtual bool NeedsConvertLocal() const = 0;
    /// Of the object that holds the mesh.
    virtual Ref<Transform> MeshTransform() const = 0;
    virtual void Cutted(const Pieces& pieces) = 0;

protected:
    ~ICutterTarget() = default;
};

class CutterTarget : public Component, public ICutterTarget {
public:
    struct Definition {
        /// Without one, the cutter's default.
        std::optional<Material> cutMaterial;
        /// The object with the mesh renderer; without one, its own.
        Ref<Transform> mesh;
    };
    struct Cut {
        Ref<ICutterTarget> target;
        Pieces pieces;
    };

    explicit CutterTarget(Definition definition = {});

    Subject<Cut> OnCutted;

    void SetCutMaterial(std::optional<Material> material) { _definition.cutMaterial = std::move(material); }
    /// Nothing is ignored: the target can be moved to another mesh, but not cleared.
    void SetMesh(Ref<Transform> mesh);

    SceneObject& OwnObject() const override { return GetObject(); }
    const std::optional<Material>& CutMaterial() const override { return _definition.cutMaterial; }
    bool NeedsConvertLocal() const override;
    Ref<Transform> MeshTransform() const override { return _definition.mesh; }
    void Cutted(const Pieces& pieces) override { OnCutted.Emit({this, pieces}); }

    void OnCreate() override;

private:
    Definition _definition;
};

} // namespace Keldor::MeshCutter
