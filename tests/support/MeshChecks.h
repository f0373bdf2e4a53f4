#pragma once

#include "engine/render/Mesh.h"

namespace Keldor {

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (const auto& indices : mesh.submeshes)
        for (std::size_t i = 0; i < indices.size(); i += 3)
            visit(mesh.positions[indices[i]], mesh.positions[indices[i + 1]], mesh.positions[indices[i + 2]]);
}

enum class Winding { Counts, Ignored };

/// The length of the edges that no neighbour runs back along: 0 for a closed mesh.
float OpenLengthOf(const Mesh& mesh, Winding winding = Winding::Counts);

} // namespace Keldor
