/*
 * Runs the slap's two on-screen gauges in real time. BattleGauge swings an arrow to and fro, one
 * sweep routine after another, until it is stopped, and turns the arrow's angle into an AttackKind
 * and a damage value. HealthGauge plays a change of health as four routines, which its OnUpdate
 * steps while DoAnimation waits for their shared count to reach zero. PlayGauge must therefore
 * come before StopGauge, and the fighter's health must already be lowered when DoAnimation starts.
 */
#include "levels/encounters/slap/Gauges.h"

#include "engine/core/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "levels/encounters/slap/Fighters.h"

#include <charconv>

namespace Keldor::Slap {
namespace {

/// Of the swing, in degrees away from its ends: 45 at either end and 90 in the middle.
constexpr float HeavyFrom = 75, HeavyTo = 105, MiddleAbove = 55, MiddleBelow = 95;
constexpr float LightShare = 0.4f;
constexpr float DamageRise = 64; ///< Overlay pixels.

} // namespace

// Progress is measured before `action` runs and is not clamped, so a timer that plays out hands
// over a last value of at least 1, and a caller that must not overshoot clamps it.
Routine ActTimer(float time, std::function<void(float)> action) {
    const double start = Time::RealNow();
    float progress = 0;
    while (progress < 1) {
        progress = time > 0 ? static_cast<float>((Time::RealNow() - start) / time) : 1;
        if (action)
            action(progress);
        co_yield Rest::Frame();
    }
    co_yield Rest::Frame();
}

void BattleGauge::OnCreate() {
    _parts.gauge->SetActive(false);
}

void BattleGauge::setArrow(Vector3 angles) {
    _arrowAngle = angles.x;
    _parts.arrow->SetLocalEulerAngles(angles);
}

void BattleGauge::PlayGauge(int attackValue, float speed) {
    _value = attackValue;
    _speed = speed;
    _move.reset();
    _isSweepOver = false;
    setArrow(_min);
    _parts.attackValue->SetNumber(_value);
    _parts.gauge->SetActive(true);
    _turn = 1;
    _isPlay = true;
}

// CalcStrendth replaces the strength in _value with the damage, so a second call without a new
// PlayGauge would scale the damage again.
void BattleGauge::StopGauge() {
    _isPlay = false;
    CalcStrendth();
}

void BattleGauge::HideGauge() {
    _parts.gauge->SetActive(false);
}

void BattleGauge::OnUpdate() {
    if (!_isPlay)
        return;
    if (!_move)
        _move = _turn >= 1 ? moveRight(_speed, _delay) : moveLeft(_speed, _delay);
    _move->Advance();
    // A sweep reports its end through the flag and then yields, so it is dropped here while still
    // suspended, and the next frame starts the opposite one.
    if (std::exchange(_isSweepOver, false)) {
        _turn = _turn >= 1 ? 0 : 1;
        _move.reset();
    }
}

Routine BattleGauge::sweep(Vector3 from, Vector3 to, float speed, float delay) {
    const float duration = MoveTime / (speed * delay);
    const double start = Time::RealNow();
    float progress = 0;
    while (progress < 1) {
        progress = duration > 0 ? static_cast<float>((Time::RealNow() - start) / duration) : 1;
        setArrow(Lerp(from, to, progress));
        co_yield Rest::Frame();
    }
    // The last measured progress can lie beyond 1, so the arrow is put on the exact end before the
    // sweep back begins.
    setArrow(to);
    _isSweepOver = true;
    co_yield Rest::Frame();
}

void BattleGauge::CalcStrendth() {
    const float a = 360 - _parts.arrow->LocalEulerAngles().x;
    // Heavy is tested first because its range overlaps Middle's from 75 to 95.
    _kind = a >= HeavyFrom && a <= HeavyTo       ? AttackKind::Heavy
            : a > MiddleAbove && a < MiddleBelow ? AttackKind::Middle
                                                 : AttackKind::Light;
    const float value = static_cast<float>(_value);
    // The share grows evenly from LightShare at 45 to the full value at 90: a value of 40 stopped
    // at 60 lies a third of the way from 16 to 40, which gives 24.
    _value = static_cast<int>(Round(Lerp(LightShare * value, value, (a - 45) / 45)));
    _parts.attackValue->SetNumber(_value);
}

// Text that does not start with a number leaves `shown` at 0.
int HealthGauge::ShownHealth() const {
    const std::string& text = _parts.health->Text();
    int shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return shown;
}

void HealthGauge::Setup(const std::string& name, int health) {
    constexpr std::size_t LongName = 8;
    _name = name;
    _max = health;
    _min = 0;
    (name.size() < LongName ? _parts.name : _parts.nameLong)->SetText(name);
    _parts.health->SetNumber(health);
}

Routine HealthGauge::DoAnimation(const IFighter& fighter) {
    const int current = ShownHealth(), health = fighter.Health();
    _animationPopDamage = {PopDamage(current - health), true};
    _animationHelthDown = {HelthDown(current, health), true};
    _animationChangeGreenGauge = {ChangeGreenGauge(health), true};
    _animationChangeRedGauge = {ChangeRedGauge(health), true};
    _playCount = 4;
    while (_playCount > 0)
        co_yield Rest::Frame();
}

bool HealthGauge::step(Animation& animation) {
    if (!animation.isRunning || animation.routine.Advance())
        return false;
    animation = {};
    --_playCount;
    return true;
}

void HealthGauge::OnUpdate() {
    if (_playCount <= 0)
        return;
    step(_animationPopDamage);
    step(_animationHelthDown);
    step(_animationChangeGreenGauge);
    // The red bar waits for the green one to end, and may take its first step in that same frame.
    if (!_animationChangeGreenGauge.isRunning)
        step(_animationChangeRedGauge);
}

Routine HealthGauge::PopDamage(int value) {
    constexpr float Rising = 0.8f, Fading = 0.2f;
    Label& text = Clone(*_parts.damage, _parts.damageParent.Get());
    text.SetText(std::to_string(-value));
    text.GetObject().SetActive(true);
    const Vector2 from = _parts.damage->AnchoredPosition();
    co_yield ActTimer(Rising,
                      [&text, from](float p) { text.SetAnchoredPosition(from + Vector2{0, DamageRise * Clamp01(p)}); });
    co_yield ActTimer(Fading, [&text](float p) { text.SetAlpha(Lerp(1.0f, 0.0f, p)); });
}

Routine HealthGauge::HelthDown(int current, int next) {
    constexpr float Counting = 0.5f;
    co_yield ActTimer(Counting, [this, current, next](float p) {
        _parts.health->SetNumber(
            Keldor::Max(0, static_cast<int>(Lerp(static_cast<float>(current), static_cast<float>(next), p))));
    });
}

Routine HealthGauge::ChangeRedGauge(int health) {
    constexpr float Lag = 0.1f, Following = 0.45f;
    co_yield ActTimer(Lag);
    co_yield changeGauge(*_parts.redGauge, health, Following);
}

// Works on the right inset, the negated x of OffsetMax: with the default ends 190 and 1, 50 health
// of 100 aims at 95.5. Health below zero counts as empty. Setup must have given _max a value above
// zero.
Routine HealthGauge::changeGauge(Image& bar, int health, float seconds) {
    const float target = Lerp(static_cast<float>(_parts.gaugeMin), static_cast<float>(_parts.gaugeMax),
                              Clamp01(static_cast<float>(health) / static_cast<float>(_max)));
    const float start = -bar.OffsetMax().x;
    co_yield ActTimer(
        seconds, [&bar, start, target](float p) { bar.SetOffsetMax({-Lerp(start, target, p), bar.OffsetMax().y}); });
}

} // namespace Keldor::Slap
