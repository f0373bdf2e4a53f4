#pragma once

#include "engine/spline/Spline.h"

namespace Keldor {

/// Carries its object along a path: round and round a closed one, and to a halt at the end of an open one.
class DollyCart : public Component {
public:
    struct Definition {
        Ref<Spline> path;
        float speed = 0;    ///< Units a second.
        float distance = 0; ///< From the path's start.
        bool facesAlongPath = true;
    };

    explicit DollyCart(Definition definition) : _definition(definition) {}

    void SetSpeed(float speed) { _definition.speed = speed; }

    void OnEnable() override { advance(0); }
    void OnUpdate() override;

private:
    void advance(float distance);

    Definition _definition;
};

} // namespace Keldor
