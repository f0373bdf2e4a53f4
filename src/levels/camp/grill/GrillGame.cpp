/*
 * Cooks the food on the spit until the player takes it off. MainLoopTask picks and shows the food,
 * waits for the grilling loop, then carries the food to its result pose. In the loop one ratio
 * from 0 to 1 drives both the gauge and the food's tint, and its thresholds start the button's
 * bounce and the smoke. The food cannot be spoilt: at 1 it just goes on turning until a click.
 */
#include "levels/camp/grill/GrillGame.h"

#include "engine/async/Subject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Button.h"
#include "framework/Extensions.h"
#include "levels/camp/grill/SkewerGame.h"
#include "platform/Haptics.h"

namespace Keldor::Grill {
namespace {

/// Of the carry from the spit to the result pose.
constexpr float ServeSeconds = 0.8f;

void setBand(Widget& band, const RangeFloat& range) {
    // The anchors are shares of the parent's size, so a range of 0.6 to 0.8 covers that part of
    // its width at full height. Zero offsets make the band fit the anchors exactly.
    band.SetAnchors({range.Min(), 0}, {range.Max(), 1});
    band.SetOffsetMin({});
    band.SetOffsetMax({});
}

} // namespace

void GrillTarget::OnCreate() {
    ReportFoodsWithoutSkin(Name(), _definition.skins);
    SetType(_type);
}

void GrillTarget::SetType(GrillTargetType type) {
    _type = type;
    ShowSkinOf(_definition.skins, type);
}

// Gives the first skin of the current type, or null if there is none, in which case tinting does
// nothing.
const GrillTarget::Skin* GrillTarget::currentSkin() const {
    for (const Skin& skin : _definition.skins)
        if (skin.type == _type)
            return &skin;
    return nullptr;
}

Transform& GrillTarget::RotateRoot() const {
    return *_definition.rotateRoot;
}

void GrillTarget::PlaySmokeParticle() {
    if (!_definition.smokeParticle->IsEmitting())
        _definition.smokeParticle->Play();
}

void GrillTarget::SetGrilledRatio(float ratio) {
    const Skin* skin = currentSkin();
    if (!skin)
        return;
    // The renderer and its raw colour are taken once, before the first tint, so that each tint
    // starts from the raw colour and not from the last result. The type therefore has to be set
    // before the first call, as MainLoopTask does.
    if (!_material) {
        _material = skin->renderer;
        _originalColor = _material->GetMaterial().color;
    }
    _grilledRatio = Clamp01(ratio);
    // Unclamped, so a curve that rises above 1 or falls below 0 carries the colour past either
    // end.
    _material->GetMaterial().color =
        LerpUnclamped(_originalColor, _definition.grilledColor, _definition.colorCurve.Evaluate(_grilledRatio));
}

void Gauge::SetRatio(float ratio) {
    // A ratio of 0 is stored as 0.01, so Ratio() gives that too.
    _ratio = Clamp(ratio, Min, Max);
    Vector3 scale = _definition.graphic->LocalScale();
    scale.x = _ratio;
    _definition.graphic->SetLocalScale(scale);
}

void Gauge::SetClearRange(const RangeFloat& range) {
    _clearRange = range;
    setBand(*_definition.clearRangeGraphic, range);
}

void Gauge::SetGoodRange(const RangeFloat& range) {
    _goodRange = range;
    setBand(*_definition.goodRangeGraphic, range);
}

Observable<> FinishButton::OnClickAsObservable() const {
    return _definition.graphic->Clicks();
}

void FinishButton::PlayScaleAnimation() {
    // The loop asks for a bounce in every frame once the food is ready; this lets one finish
    // before the next begins, so punches do not pile up on the scale.
    if (_bounce.IsActive())
        return;
    _bounce = Tween::PunchScale(GetTransform(), Vector3::All(_definition.scalePunch), _definition.scaleSeconds)
                  .LinkTo(GetObject());
}

VirtualCamera& GrillGame::GetCamera() const {
    return *_definition.camera;
}

Transform& GrillGame::GrillTargetTransform() const {
    return _definition.target->GetTransform();
}

void GrillGame::Configure(const Settings& settings) {
    _definition.settings = settings;
    _definition.gauge->SetClearRange(settings.clearRange);
    _definition.gauge->SetGoodRange(settings.goodRange);
}

void GrillGame::OnCreate() {
    Configure(_definition.settings);
    // Hidden until MainLoopTask turns them on.
    _definition.support->SetActive(false);
    _definition.ui->SetActive(false);
    _definition.target->Hide();
}

Task<> GrillGame::MainLoopTask(GrillTargetType targetType, CancellationToken token) {
    GrillTarget& target = *_definition.target;
    target.SetType(targetType);
    _definition.support->SetActive(true);
    _definition.ui->SetActive(true);
    target.Show();

    co_await grillLoopTask(token);

    // Only these two go; the support and the rest of the interface stay active while the food is
    // carried.
    _definition.gauge->GetObject().SetActive(false);
    _definition.finishButton->GetObject().SetActive(false);
    const Sequence serve = TransformExtensions::DOSync(target.RotateRoot(), *_definition.resultTransform, ServeSeconds);
    serve.LinkTo(GetObject());
    co_await TweenExtensions::OnCompleteAsObservable(serve).FirstAsync(token);
}

Task<> GrillGame::grillLoopTask(CancellationToken token) {
    // A reference, so a call to Configure during the loop changes the speeds and thresholds from
    // then on.
    const Settings& settings = _definition.settings;
    GrillTarget& target = *_definition.target;
    FinishButton& finishButton = *_definition.finishButton;

    // A click counts only in the frame in which it comes.
    const Lifetime bindings;
    // Shared with both callbacks, which hold their own copies of the pointer, so the flag does not
    // depend on this coroutine's frame.
    auto isClicked = std::make_shared<bool>(false);
    finishButton.OnClickAsObservable().Subscribe(bindings, [isClicked] { *isClicked = true; });
    EveryFrame(Stage::EndOfFrame).Subscribe(bindings, [isClicked] { *isClicked = false; });
    ReactiveProperty<float> ratio(0.0f);
    ratio.Subscribe(bindings, [this, &target](float value) {
        _definition.gauge->SetRatio(value);
        target.SetGrilledRatio(value);
    });

    for (;;) {
        target.RotateRoot().Rotate({settings.rotateSpeed * Time::Delta(), 0, 0});
        // At a speed of 0.1 the food takes 6 seconds to reach a clear minimum of 0.6, and stays at
        // 1 after 10.
        ratio.SetValue(Clamp01(ratio.Value() + settings.grillSpeed * Time::Delta()));
        // The click is read late in the frame but before the end-of-frame callback wipes it, so a
        // click from earlier in the same frame is still seen.
        co_await Yield(Stage::LastUpdate, token);
        if (ratio.Value() >= settings.clearRange.Min())
            finishButton.PlayScaleAnimation();
        if (ratio.Value() >= settings.goodRange.Min())
            target.PlaySmokeParticle();
        if (*isClicked) {
            Haptics::Play(HapticPattern::MediumImpact);
            // An earlier press gives its pulse but the cooking goes on. The minimum must be below
            // 1, as the ratio stops there and has to exceed it.
            if (ratio.Value() > settings.clearRange.Min())
                co_return;
        }
        // Moves on to the next frame, so the food turns and cooks once per frame.
        co_await NextFrame(token);
    }
}

} // namespace Keldor::Grill
