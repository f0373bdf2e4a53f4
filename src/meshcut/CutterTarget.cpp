/*
 * Settles which object's mesh a target offers for cutting, and whether that mesh is skinned.
 */
#include "meshcut/CutterTarget.h"

#include "engine/render/MeshRenderer.h"

namespace Keldor::MeshCutter {

CutterTarget::CutterTarget(Definition definition) : _definition(std::move(definition)) {}

void CutterTarget::SetMesh(Ref<Transform> mesh) {
    if (mesh)
        _definition.mesh = mesh;
}

bool CutterTarget::NeedsConvertLocal() const {
    return _definition.mesh && _definition.mesh->GetObject().GetComponent<SkinnedMeshRenderer>();
}

void CutterTarget::OnCreate() {
    // A holder given in the definition or by an earlier SetMesh is kept.
    if (!_definition.mesh)
        _definition.mesh = GetTransform();
}

} // namespace Keldor::MeshCutter
