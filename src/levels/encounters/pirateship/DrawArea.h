#pragma once

#include "engine/widgets/Pointer.h"

namespace Keldor {
class Graphic;
class Line;
} // namespace Keldor

namespace Keldor::PirateShip {

/// The touch area of a duel, and the fading trail that the finger leaves on it.
class DrawArea : public Component {
public:
    struct Definition {
        /// Its rectangle is the touch area.
        Ref<Graphic> swipeAreaGraphic;
        /// The finger's trail, in screen pixels.
        Ref<Line> vectorObject;
        /// The least distance between two points of the trail, in pixels.
        float dragThreshold = 20;
        /// Seconds from a point's making to the shortening of the trail that it causes.
        float lifeTimeOfPoint = 0.2f;
    };

    explicit DrawArea(Definition definition) : _parts(definition) {}

    const Definition& Parts() const { return _parts; }
    /// In screen pixels.
    Rect GetRect() const;
    PointerTrigger& Trigger() const { return *_swipeAreaTrigger; }
    void Hide() { GetObject().SetActive(false); }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void beginTrail(Vector2 pressPosition);
    void addPoint(Vector2 position);
    void onPointExpired();
    void redraw();

    Definition _parts;
    Ref<PointerTrigger> _swipeAreaTrigger;
    std::vector<Vector2> _points;
    Vector2 _previous;
    bool _isDrawing = false;
    std::unique_ptr<CancellationSource> _timers;
};

} // namespace Keldor::PirateShip
