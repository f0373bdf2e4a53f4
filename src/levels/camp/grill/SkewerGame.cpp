/*
 * Plays the skewering phase: the skewer slides up and down until a press, and its height at that
 * moment decides between a thrust through the food and a jab that misses. One set of settings
 * feeds both the meter, which draws the bands, and the move loop, which tests the tap, so the
 * picture and the rule agree. After a hit the thrust plays to its end before the meter is hidden.
 * The carry to the fire is a separate step that the caller starts.
 */
#include "levels/camp/grill/SkewerGame.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widget.h"
#include "framework/Extensions.h"
#include "platform/Haptics.h"

#include <algorithm>

namespace Keldor::Grill {
namespace {

/// Seconds of the stick's levelling and of its thrust through the food.
constexpr float LevelSeconds = 0.25f, ThrustSeconds = 0.5f;
/// A missed jab: how far past the food, in local units, and the seconds of each way.
constexpr float JabReach = 0.2f, JabSeconds = 0.5f;

/// A full-width band of that share of the height, centred on the meter.
void setBand(Widget& band, float height) {
    // A height of 0.4 leaves 0.3 free at each end, so the anchors run from 0.3 to 0.7.
    band.SetAnchors({0, (1 - height) * 0.5f}, {1, 1 - (1 - height) * 0.5f});
}

} // namespace

void ReportFoodsWithoutSkin(std::string_view holder, const std::vector<GrillTargetType>& skinTypes) {
    for (const GrillTargetType type : EnumValues<GrillTargetType>())
        if (std::ranges::find(skinTypes, type) == skinTypes.end())
            Log::Error("Skin not found. target={}, type={}", holder, EnumName(type));
}

float Skewer::LocalY() const {
    return GetTransform().LocalPosition().y;
}

void Skewer::SetLocalY(float y) {
    Vector3 position = GetTransform().LocalPosition();
    position.y = y;
    GetTransform().SetLocalPosition(position);
}

Sequence Skewer::StickTween() const {
    const Sequence stick(GetObject());
    // Both moves end at local 0, where the food is taken to be. Height comes first, because a hit
    // may be anywhere in the clear band and the thrust has to run level.
    return stick.Then(Tween::LocalMoveY(GetTransform(), 0, LevelSeconds))
        .ThenCall([] { Haptics::Play(HapticPattern::MediumImpact); })
        .Then(Tween::LocalMoveX(GetTransform(), 0, ThrustSeconds));
}

Sequence Skewer::StickAndBackTween() const {
    const Sequence jab(GetObject());
    // The two relative moves cancel out and leave y alone, so the slide resumes from the height of
    // the miss.
    return jab.Then(Tween::LocalMoveX(GetTransform(), JabReach, JabSeconds).SetRelative())
        .Then(Tween::LocalMoveX(GetTransform(), -JabReach, JabSeconds).SetRelative());
}

void SkewerTarget::SetType(GrillTargetType type) {
    _type = type;
    ShowSkinOf(_definition.skins, type);
}

void SkewerTarget::OnCreate() {
    ReportFoodsWithoutSkin(Name(), _definition.skins);
    SetType(_type);
    Hide();
}

void VerticalMeter::SetMoveAreaHeight(float height) {
    _moveAreaHeight = height;
    setBand(*_definition.moveArea, height);
}

void VerticalMeter::SetClearAreaHeight(float height) {
    _clearAreaHeight = height;
    setBand(*_definition.clearArea, height);
}

void VerticalMeter::SetGoodAreaHeight(float height) {
    _goodAreaHeight = height;
    setBand(*_definition.goodArea, height);
}

VirtualCamera& SkewerGame::GetCamera() const {
    return *_definition.camera;
}

void SkewerGame::Configure(const Settings& settings) {
    _definition.settings = settings;
    _definition.meter->SetMoveAreaHeight(settings.moveAreaHeight);
    _definition.meter->SetClearAreaHeight(settings.clearAreaHeight);
    _definition.meter->SetGoodAreaHeight(settings.goodAreaHeight);
}

Task<> SkewerGame::MainLoopTask(GrillTargetType targetType, CancellationToken token) {
    _definition.target->SetType(targetType);
    _definition.target->Show();
    co_await moveLoopTask(token);
    co_await TweenExtensions::OnCompleteAsObservable(_definition.skewer->StickTween()).FirstAsync(token);
    _definition.meter->GetObject().SetActive(false);
}

Task<> SkewerGame::moveLoopTask(CancellationToken token) {
    Skewer& skewer = *_definition.skewer;
    float sign = 1;
    int missCount = 0;
    for (;;) {
        const Settings& settings = _definition.settings;
        // Halved because the bands are centred on local y 0: a clear height of 0.3 accepts -0.15
        // to 0.15, ends included.
        const float moveLimit = settings.moveAreaHeight * 0.5f, clearLimit = settings.clearAreaHeight * 0.5f;
        while (!Input::IsPressed()) {
            co_await NextFrame(token);
            // With a speed of 2 and a damping of 0.5, two misses leave 0.5 units a second. The
            // count is local to this task, so a new run starts at full speed.
            const float speed = settings.skewerMoveSpeed * Pow(settings.easySpeedDamping, missCount);
            skewer.SetLocalY(skewer.LocalY() + speed * Time::Delta() * sign);
            // The direction is set, not flipped, and the overshoot of a long frame is cut off, so
            // the skewer cannot get stuck beyond an end.
            if (skewer.LocalY() >= moveLimit) {
                sign = -1;
                skewer.SetLocalY(moveLimit);
            } else if (skewer.LocalY() <= -moveLimit) {
                sign = 1;
                skewer.SetLocalY(-moveLimit);
            }
        }
        if (-clearLimit <= skewer.LocalY() && skewer.LocalY() <= clearLimit)
            co_return;
        // No press is read until the jab is over.
        co_await TweenExtensions::OnCompleteAsObservable(skewer.StickAndBackTween()).FirstAsync(token);
        ++missCount;
    }
}

Observable<> SkewerGame::PutOnFireAsync(Transform& target, float duration) {
    // The tween is built for each subscription, so this object and the target must still exist
    // then, and a second subscriber would start a second carry.
    return Observable<>([this, target = Ref(&target), duration](Observer<> observer) {
        const Sequence carry = TransformExtensions::DOSync(*_definition.moveGroup, *target, duration);
        carry.LinkTo(GetObject());
        TweenExtensions::OnCompleteAsObservable(carry).Forward(observer);
    });
}

} // namespace Keldor::Grill
