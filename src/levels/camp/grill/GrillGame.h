#pragma once

#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/RangeFloat.h"
#include "levels/camp/grill/GrillTargetType.h"

namespace Keldor {
class Button;
class MeshRenderer;
class ParticleSystem;
class VirtualCamera;
class Widget;
} // namespace Keldor

namespace Keldor::Grill {

/// The food on the spit. It darkens as it cooks, and starts hidden.
class GrillTarget : public Component {
public:
    struct Skin {
        GrillTargetType type = GrillTargetType::Catfish;
        Ref<SceneObject> sceneObject;
        /// Whose first material is tinted.
        Ref<MeshRenderer> renderer;
    };

    struct Definition {
        std::vector<Skin> skins;
        /// Turns on the spit, and is carried off when the food is done.
        Ref<Transform> rotateRoot;
        Color grilledColor = Color::Black;
        /// From the grilled ratio to the share of the grilled colour.
        Curve colorCurve{{0, 0}, {1, 1}};
        Ref<ParticleSystem> smokeParticle;
    };

    explicit GrillTarget(Definition definition) : _definition(std::move(definition)) {}

    GrillTargetType Type() const { return _type; }
    void SetType(GrillTargetType type);
    Transform& RotateRoot() const;
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    void PlaySmokeParticle();

    /// From 0, raw, to 1.
    float GrilledRatio() const { return _grilledRatio; }
    void SetGrilledRatio(float ratio);

    void OnCreate() override;

private:
    const Skin* currentSkin() const;

    Definition _definition;
    GrillTargetType _type = GrillTargetType::Catfish;
    float _grilledRatio = 0;
    Color _originalColor;
    Ref<MeshRenderer> _material;
};

/// How far the food has cooked, with the bands in which it is done and in which it smokes.
class Gauge : public Component {
public:
    /// The fill never shrinks out of sight.
    static constexpr float Min = 0.01f, Max = 1;

    struct Definition {
        /// Scaled along x from its left end.
        Ref<Transform> graphic;
        Ref<Widget> clearRangeGraphic, goodRangeGraphic;
    };

    explicit Gauge(Definition definition) : _definition(definition) {}

    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);
    const RangeFloat& ClearRange() const { return _clearRange; }
    void SetClearRange(const RangeFloat& range);
    const RangeFloat& GoodRange() const { return _goodRange; }
    void SetGoodRange(const RangeFloat& range);

private:
    Definition _definition;
    float _ratio = 0;
    RangeFloat _clearRange, _goodRange;
};

/// The button that takes the food off the fire. It bounces to say that the food is ready.
class FinishButton : public Component {
public:
    struct Definition {
        Ref<Button> graphic;
        /// Of one bounce.
        float scalePunch = 0.12f, scaleSeconds = 0.45f;
    };

    explicit FinishButton(Definition definition) : _definition(definition) {}

    Observable<> OnClickAsObservable() const;
    /// Starts a bounce unless one is under way.
    void PlayScaleAnimation();

private:
    Definition _definition;
    Tween _bounce;
};

/// The second phase: the food turns over the fire until the player takes it off, cooked enough.
class GrillGame : public Component {
public:
    struct Settings {
        /// Degrees a second.
        float rotateSpeed = 0;
        /// Of the grilled ratio, a second.
        float grillSpeed = 0;
        /// From its minimum, the food is cooked: above it a press of the button takes it off.
        RangeFloat clearRange;
        /// From its minimum, the food smokes.
        RangeFloat goodRange;
    };

    struct Definition {
        Ref<VirtualCamera> camera;
        /// The spit's stand, seen only while grilling.
        Ref<SceneObject> support;
        Ref<GrillTarget> target;
        /// Where the cooked food is shown.
        Ref<Transform> resultTransform;
        Ref<SceneObject> ui;
        Ref<Gauge> gauge;
        Ref<FinishButton> finishButton;
        Settings settings;
    };

    explicit GrillGame(Definition definition) : _definition(definition) {}

    VirtualCamera& GetCamera() const;
    Transform& GrillTargetTransform() const;
    void Configure(const Settings& settings);

    /// Ends when the cooked food has been carried to the result pose.
    Task<> MainLoopTask(GrillTargetType targetType, CancellationToken token);

    void OnCreate() override;

private:
    Task<> grillLoopTask(CancellationToken token);

    Definition _definition;
};

} // namespace Keldor::Grill
