#pragma once

#include "engine/math/Color.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Keldor {

enum class LightKind {
    Sun,   ///< Shines along its object's +z and casts shadows. The latest enabled counts; without one, a default does.
    Point, ///< The four nearest to the camera count. They light vertices, and pale in daylight.
};

class Light : public Component {
public:
    struct Definition {
        LightKind kind = LightKind::Sun;
        Color color{1, 0.87f, 0.58f};
        /// At 1, a sun of the default colour and the default ambient show level ground in its own colour.
        float intensity = 1;
        float range = 5; ///< Of a point light, in metres.
        /// While it is the sun, these replace the atmosphere's ambient: a moon brings its own dark blue shade.
        std::optional<Color> skyAmbient, groundAmbient;
    };

    explicit Light(Definition definition) : _definition(definition) {}

    const Definition& GetDefinition() const { return _definition; }
    float Intensity() const { return _definition.intensity; }
    void SetIntensity(float intensity) { _definition.intensity = intensity; }
    void SetColor(Color color) { _definition.color = color; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Definition _definition;
};

} // namespace Keldor
