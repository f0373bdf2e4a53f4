/*
 * Each constraint asks for the Constraints stage when constructed, and there overwrites its
 * transform from the source's current world pose.
 */
#include "engine/scene/Constraints.h"

namespace Keldor {

PositionConstraint::PositionConstraint(Definition definition) : _definition(definition) {
    stepAt(Stage::Constraints);
}

void PositionConstraint::OnStage(Stage) {
    if (_definition.source)
        GetTransform().SetPosition(_definition.source->Position() + _definition.offset);
}

ParentConstraint::ParentConstraint(Definition definition) : _definition(definition) {
    stepAt(Stage::Constraints);
}

void ParentConstraint::OnStage(Stage) {
    // The source's rotation turns the offset, but its scale does not stretch it: (0, 0, 2) stays
    // two units along the source's z axis.
    if (const Transform* source = _definition.source.Get())
        GetTransform().SetPose(source->Position() + source->Rotation() * _definition.offset,
                               source->Rotation() * _definition.rotation);
}

} // namespace Keldor
