#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"
#include "levels/encounters/slap/SlapData.h"

#include <functional>
#include <optional>

namespace Keldor {
class Image;
class Label;
} // namespace Keldor

namespace Keldor::Slap {

class IFighter;

/// A wait on the unscaled real-time clock that hands its progress, from 0 up to 1 or a little more, to `action`, from
/// its first step on; it ends two steps after the one that reached 1. A time of 0 or less is over at its first
/// measurement.
Routine ActTimer(float time, std::function<void(float)> action = {});

/// The timing gauge of the player's turn: an arrow that swings between two ends, and the closer to the middle the tap
/// stops it, the heavier the slap.
class BattleGauge : public Component {
public:
    /// Seconds of one sweep at speed 1 and delay rate 1.
    static constexpr float MoveTime = 1.0f;
    /// Degrees about the arrow's local x axis: the right and the left end of the swing.
    static constexpr float MaxAngle = -45.0f, MinAngle = -135.0f;

    struct Definition {
        /// The whole display.
        Ref<SceneObject> gauge;
        /// Turned about its local x axis.
        Ref<Transform> arrow;
        Ref<Label> attackValue;
    };

    explicit BattleGauge(Definition definition) : _parts(definition) {}

    Vector3 Max() const { return _max; }
    Vector3 Min() const { return _min; }
    bool IsPlay() const { return _isPlay; }
    AttackKind Kind() const { return _kind; }
    int Value() const { return _value; }
    float Speed() const { return _speed; }
    float Delay() const { return _delay; }
    /// The arrow's angle, from MinAngle to MaxAngle.
    float ArrowAngle() const { return _arrowAngle; }

    void SetDelay(float delay) { _delay = delay; }
    /// Shows the gauge, and swings the arrow from its left end.
    void PlayGauge(int attackValue, float speed);
    /// Stops the arrow where it stands, and works out the slap.
    void StopGauge();
    void HideGauge();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine moveRight(float speed, float delay) { return sweep(_min, _max, speed, delay); }
    Routine moveLeft(float speed, float delay) { return sweep(_max, _min, speed, delay); }
    Routine sweep(Vector3 from, Vector3 to, float speed, float delay);
    void CalcStrendth();
    void setArrow(Vector3 angles);

    Definition _parts;
    const Vector3 _max = Vector3::Right * MaxAngle, _min = Vector3::Right * MinAngle;
    bool _isPlay = false;
    int _turn = 1;
    float _arrowAngle = MinAngle;
    std::optional<Routine> _move;
    /// Set by the step of a sweep that has reached its end.
    bool _isSweepOver = false;
    float _speed = 1, _delay = 1;
    AttackKind _kind = AttackKind::Light;
    int _value = 0;
};

/// One fighter's bar in the header: the name, a number that counts down, a green bar that drops at once, a red one that
/// follows, and a popping "-N".
class HealthGauge : public Component {
public:
    struct Definition {
        /// For names of fewer than 8 characters, and for longer ones.
        Ref<Label> name, nameLong;
        Ref<Label> health;
        Ref<Transform> damageParent;
        /// The template of the damage text.
        Ref<Label> damage;
        Ref<Image> greenGauge, redGauge;
        /// The bars' right inset in overlay pixels at no health and at full health.
        int gaugeMin = 190, gaugeMax = 1;
    };

    explicit HealthGauge(Definition definition) : _parts(definition) {}

    const std::string& Name() const { return _name; }
    int Max() const { return _max; }
    int Min() const { return _min; }
    int PlayCount() const { return _playCount; }
    bool IsPlay() const { return _playCount > 0; }
    /// What the number shows.
    int ShownHealth() const;

    void Setup(const std::string& name, int health);
    /// Plays the change from the shown health to the fighter's, and ends when it has played out.
    Routine DoAnimation(const IFighter& fighter);

    void OnUpdate() override;

private:
    struct Animation {
        Routine routine;
        bool isRunning = false;
    };

    Routine PopDamage(int value);
    Routine HelthDown(int current, int next);
    Routine ChangeGreenGauge(int health) { return changeGauge(*_parts.greenGauge, health, 0.01f); }
    Routine ChangeRedGauge(int health);
    Routine changeGauge(Image& bar, int health, float seconds);
    bool step(Animation& animation);

    Definition _parts;
    std::string _name;
    int _max = 0, _min = 0;
    int _playCount = 0;
    Animation _animationPopDamage, _animationHelthDown, _animationChangeGreenGauge, _animationChangeRedGauge;
};

} // namespace Keldor::Slap
