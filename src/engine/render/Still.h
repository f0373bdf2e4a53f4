#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <functional>

namespace Keldor {

/// Meshes and a viewpoint, outside any scene. They are lit as on a sunny day, from over the viewer's shoulder.
struct Still {
    struct Part {
        MeshPtr mesh; ///< A skinned one is drawn in its bind pose, unless `skinMatrices` poses it.
        std::vector<Material> materials{Material{}};
        Matrix4 pose;
        /// In place of `pose`: for each bone, from the mesh's space to the still's.
        std::vector<Matrix4> skinMatrices;
    };

    std::vector<Part> parts;
    Vector3 eye{0, 1, -3};
    Vector3 lookAt{0, 1, 0};
    float fieldOfView = 30; ///< Vertical, in degrees.
};

struct StillSource {
    std::function<Still()> compose;
};

/// A texture with a transparent background that the renderer paints once, when it is first shown. Until then `compose`
/// is not called, and no GL is needed.
inline TexturePtr StillPicture(int width, int height, std::function<Still()> compose) {
    auto texture = PaintedTexture(width, height);
    texture->still = std::make_shared<StillSource>(StillSource{std::move(compose)});
    return texture;
}

} // namespace Keldor
