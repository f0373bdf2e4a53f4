#pragma once

#include "engine/scene/SceneObject.h"

namespace Keldor {

class SpriteRenderer;

/// The bubble over the castaway's head, with what is on his mind today.
class HomePlayerMessage : public Component {
public:
    /// Each but None is the ending of a sprite's resource path.
    enum class EmojiType {
        None,
        Fish,
        Coconut,
        Fire,
        Sos,
        Water,
        Egg,
        Warning,
        Rain,
        House,
        Bear,
        Axe,
        Banana,
        Bee,
        Chicken,
        Danger,
        FaceBandage,
        FaceGrimace,
        FaceScream,
        FaceSerious,
        FaceYawn,
        Fork,
        Gorilla,
        Letter,
        Meat,
        Moon,
        PirateFlag,
        Plant,
        Potato,
        Rabbit,
        Sun,
        Thunderstorm,
        Tools,
        Boat,
        Bow,
        Crab,
        Crocodile,
        FaceSurprised,
        Fist,
        Island,
        Leaf,
        Ship,
        Skull,
    };

    struct Definition {
        Ref<SpriteRenderer> emojiSpriteRenderer;
    };

    explicit HomePlayerMessage(Definition definition) : _emojiSpriteRenderer(definition.emojiSpriteRenderer) {}

    /// None hides the bubble. A missing sprite is logged, and leaves it as it was.
    void ShowEmoji(EmojiType type);
    void Hide() { GetObject().SetActive(false); }

    void OnCreate() override { Hide(); }

private:
    Ref<SpriteRenderer> _emojiSpriteRenderer;
};

} // namespace Keldor
