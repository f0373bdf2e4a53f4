#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

namespace Keldor::MeshCutter {
class CutterTarget;
}

namespace Keldor::ChoppingWood {

/// One log. When it is split, its halves become its own children and fly apart under physics.
class Wood : public Component {
public:
    struct Settings {
        /// The push of each half, away from the middle of the log.
        float explosionForce = 0;
        /// Metres at which the push has faded to nothing; 0 keeps it whole.
        float explosionRadius = 0;
        /// Metres below the middle from which the push comes, which throws the halves up as well as apart.
        float upwardsModifier = 0;
        ForceMode mode = ForceMode::Impulse;
    };

    struct Definition {
        /// On a child of the log, so that retiring it leaves the log and its halves alone.
        Ref<MeshCutter::CutterTarget> cutterTarget;
        Settings settings;
    };

    explicit Wood(Definition definition) : _parts(definition) {}

    MeshCutter::CutterTarget& CutterTarget() const { return *_parts.cutterTarget; }

    void OnFirstFrame() override;

private:
    void takePieces(const std::vector<Ref<SceneObject>>& pieces);

    Definition _parts;
};

/// The chopping block.
class WoodLocater : public Component {
public:
    struct Definition {
        /// The pose that a log takes on the block.
        Ref<Transform> cutPosition;
    };

    explicit WoodLocater(Definition definition) : _parts(definition) {}

    /// Seconds.
    Tween LocateTween(Wood& wood, float duration) const;

private:
    Definition _parts;
};

} // namespace Keldor::ChoppingWood
