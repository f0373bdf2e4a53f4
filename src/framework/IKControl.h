#pragma once

#include "engine/animation/Animator.h"

/// Keeps one hand of the animator on its own object on a transform, and the head looking at another.
class IKControl : public Keldor::Component {
public:
    struct Definition {
        bool ikActive = true;
        Keldor::Ref<Keldor::Transform> handObj, lookObj; ///< Both optional.
    };

    void SetIKActive(bool isActive) { _definition.ikActive = isActive; }
    void OnFirstFrame() override;

protected:
    IKControl(Keldor::HandSide hand, Definition definition) : _hand(hand), _definition(definition) {}

private:
    void setGoals(Keldor::Animator& animator) const;

    Keldor::HandSide _hand;
    Definition _definition;
};

class IKControlLeft : public IKControl {
public:
    explicit IKControlLeft(Definition definition) : IKControl(Keldor::HandSide::Left, definition) {}
};

class IKControlRight : public IKControl {
public:
    explicit IKControlRight(Definition definition) : IKControl(Keldor::HandSide::Right, definition) {}
};
