#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {
class ManModel;
}

namespace Keldor::StatuesEscape {

/// The castaway at the front of the scene, dragged sideways by one finger. He steps towards where the finger points,
/// no faster than a brisk walk, and turns to the side that he steps to.
class StatuesEscapePlayerController : public Component {
public:
    struct Definition {
        /// What moves and turns.
        Ref<Transform> transform;
        Ref<ManModel> manModel;
    };

    /// The scene's width that the screen's 1080 pixels stand for, the top speed in units a second, and the limits of
    /// the local x.
    static constexpr float WORLD_WIDTH = 3.4f, MAX_SPEED = 2, LEFT_END = -1.5f, RIGHT_END = 1.5f;

    explicit StatuesEscapePlayerController(Definition definition) : _parts(definition) {}

    /// Input is read only while it is set.
    bool IsOperatable() const { return _isOperatable; }
    void SetOperatable(bool isOperatable) { _isOperatable = isOperatable; }
    void PlaySuccess();
    void PlayEscape();

    void OnUpdate() override;

private:
    /// The sideways step of this frame, in local units.
    float drag(float x, float dt);
    void turn(float step, float dt);
    void animate(float step, float dt);
    float groundHeight() const;

    Definition _parts;
    float _mouseDownPositionX = 0, _downPositionX = 0;
    bool _isPlaying = false, _isOperatable = false;
};

} // namespace Keldor::StatuesEscape
