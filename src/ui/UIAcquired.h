#pragma once

#include "engine/async/Task.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Keldor {

class Animator;
class Image;
class Label;

/// Icons of a material that burst from one point of the screen and fly to another.
class UIAcquired : public Component {
public:
    enum class Type { Wood, Cotton };

    struct Definition {
        std::vector<Ref<Image>> parts;
        SpritePtr woodSprite, cottonSprite;
        /// Its object carries the parts; its state "Play" shows and scatters them.
        Ref<Animator> animator;
    };

    explicit UIAcquired(Definition definition) : _definition(std::move(definition)) {}

    /// Between two world positions of the overlay, which are screen pixels. Ends when the last icon has arrived.
    Task<> PlayAsync(Type type, Vector3 departure, Vector3 destination);
    static Task<> PlayCountUpAsync(Ref<Label> label, int before, int after, float duration);
    /// Three pulses; it returns at the first.
    static void PlayHaptic();

    void OnCreate() override;

private:
    Task<> flyTask(Ref<Image> part, Vector3 destination);

    Definition _definition;
    bool _hasPlayed = false;
};

} // namespace Keldor
