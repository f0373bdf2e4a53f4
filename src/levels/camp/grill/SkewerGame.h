#pragma once

#include "engine/async/Observable.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "levels/camp/grill/GrillTargetType.h"

namespace Keldor {
class VirtualCamera;
class Widget;
} // namespace Keldor

namespace Keldor::Grill {

/// The stick that slides up and down beside the food, in its parent's space.
class Skewer : public Component {
public:
    float LocalY() const;
    /// Keeps x and z.
    void SetLocalY(float y);

    /// Levels with the food, then runs it through.
    Sequence StickTween() const;
    /// A jab past the food and back.
    Sequence StickAndBackTween() const;
};

/// One look of a food: the object that shows it while that kind is chosen.
struct TargetSkin {
    GrillTargetType type = GrillTargetType::Catfish;
    Ref<SceneObject> sceneObject;
};

/// Logs an error for each food that can arrive and has none of these skins: it would show nothing.
void ReportFoodsWithoutSkin(std::string_view holder, const std::vector<GrillTargetType>& skinTypes);
/// The same for skins of any look that have a `type`.
template <class Skin>
void ReportFoodsWithoutSkin(std::string_view holder, const std::vector<Skin>& skins) {
    std::vector<GrillTargetType> types;
    for (const Skin& skin : skins)
        types.push_back(skin.type);
    ReportFoodsWithoutSkin(holder, types);
}

/// Shows the first skin of that kind and hides all the others. Returns the one shown, or null when none is of that
/// kind.
template <class Skin>
const Skin* ShowSkinOf(const std::vector<Skin>& skins, GrillTargetType type) {
    for (const Skin& skin : skins)
        skin.sceneObject->SetActive(false);
    for (const Skin& skin : skins)
        if (skin.type == type) {
            skin.sceneObject->SetActive(true);
            return &skin;
        }
    return nullptr;
}

/// The food before it is skewered. It starts hidden; choosing a kind shows that kind's skin.
class SkewerTarget : public Component {
public:
    struct Definition {
        std::vector<TargetSkin> skins;
    };

    explicit SkewerTarget(Definition definition) : _definition(std::move(definition)) {}

    GrillTargetType Type() const { return _type; }
    void SetType(GrillTargetType type);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }

    void OnCreate() override;

private:
    Definition _definition;
    GrillTargetType _type = GrillTargetType::Catfish;
};

/// Three bands centred on a vertical bar, each as a share of the bar's height.
class VerticalMeter : public Component {
public:
    struct Definition {
        Ref<Widget> moveArea, clearArea, goodArea;
    };

    explicit VerticalMeter(Definition definition) : _definition(definition) {}

    float MoveAreaHeight() const { return _moveAreaHeight; }
    void SetMoveAreaHeight(float height);
    float ClearAreaHeight() const { return _clearAreaHeight; }
    void SetClearAreaHeight(float height);
    float GoodAreaHeight() const { return _goodAreaHeight; }
    void SetGoodAreaHeight(float height);

private:
    Definition _definition;
    float _moveAreaHeight = 0, _clearAreaHeight = 0, _goodAreaHeight = 0;
};

/// The first phase: a tap while the moving skewer is level with the food runs it through.
class SkewerGame : public Component {
public:
    struct Settings {
        /// Local units a second.
        float skewerMoveSpeed = 0;
        /// Of the band that the skewer travels, centred on the food; also the meter's share.
        float moveAreaHeight = 0;
        /// Of the band in which a tap sticks; also the meter's share.
        float clearAreaHeight = 0;
        /// Only drawn on the meter.
        float goodAreaHeight = 0;
        /// The speed is multiplied by this after each miss.
        float easySpeedDamping = 0;
    };

    struct Definition {
        Ref<VirtualCamera> camera;
        Ref<SkewerTarget> target;
        Ref<Skewer> skewer;
        Ref<VerticalMeter> meter;
        /// Holds the skewer and the food, and is carried onto the fire after a hit.
        Ref<Transform> moveGroup;
        Settings settings;
    };

    explicit SkewerGame(Definition definition) : _definition(definition) {}

    VirtualCamera& GetCamera() const;
    const Settings& GetSettings() const { return _definition.settings; }
    void Configure(const Settings& settings);

    /// Ends when the food is on the skewer.
    Task<> MainLoopTask(GrillTargetType targetType, CancellationToken token);
    /// Carries the skewered food to `target`'s pose, on subscription; emits once when it has arrived.
    Observable<> PutOnFireAsync(Transform& target, float duration);

    void OnCreate() override { Configure(_definition.settings); }

private:
    Task<> moveLoopTask(CancellationToken token);

    Definition _definition;
};

} // namespace Keldor::Grill
