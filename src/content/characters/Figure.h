#pragma once

#include "content/characters/HumanRig.h"
#include "content/shapes/Body.h"

#include <optional>

namespace Keldor::Human {

/// A person being dressed: a body with a face, and the clothes and gear that go on it. The arms are modelled spread,
/// where the shoulders bend best both ways.
class Figure {
public:
    enum class Face { Plain, Lashes, Fierce, Skull };

    struct Definition {
        Color skin = Palette::Skin;
        Color hair = Palette::BrownHair;
        Face face = Face::Plain;
        /// Factors on the girth.
        float chest = 1, belly = 1, limbs = 1;
        /// A hood all round the face, in place of ears.
        std::optional<Color> hood;
        /// The light in a skull's eyes.
        Color glow = Palette::White;
    };

    /// How far down a limb a garment reaches, in metres from the shoulder or the hip.
    static constexpr float Sleeveless = 0, ShortSleeves = 0.14f, LongSleeves = 0.39f;
    static constexpr float Trunks = 0.09f, Shorts = 0.22f, Breeches = 0.36f, LongLegs = 0.5f;
    static constexpr float Waist = 0.77f;

    static Definition Skeleton(Color bone, Color glow) {
        return {.skin = bone, .face = Face::Skull, .chest = 0.9f, .belly = 0.72f, .limbs = 0.58f, .glow = glow};
    }

    explicit Figure(const Definition& definition);
    Figure(const Figure&) = delete;

    void Shirt(Color color, float sleeves, float hem = Waist);
    /// A shirt that stands open in front, over whatever was put on before.
    void Jacket(Color color, float sleeves, float hem = Waist);
    void Trousers(Color color, float length);
    /// The same colour from the neck to the fingertips and toes.
    void Suit(Color color);
    void Boots(Color color, float height);
    void Gloves(Color color);
    /// Level stripes on the trunk, downwards from `top`.
    void Stripes(Color first, Color second, float top, float width, int count);
    /// Colours both arms onwards from that far down.
    void PaintArms(Color color, float from);
    /// A band round the trunk through that height, tilted by `roll` degrees: a belt, a sash, a rib.
    void Strap(Color color, float height, float width, float roll = 0, float lift = 0.022f);
    void Belt(Color color, Color buckle);
    /// Flares from the waist down to `hem`; `fringe` is the depth of its points.
    void Skirt(Color color, float hem, float fringe = 0, float top = Waist);
    void Neckerchief(Color color);
    /// A flat mark on the front of the trunk.
    void Badge(const std::vector<Vector2>& outline, Vector2 place, Color color, float lift = 0.017f);

    /// Close-cut hair; add locks or a hat to it.
    void Hair();
    /// A full beard that hangs `length` below the chin.
    void Beard(float length);
    void Moustache();
    /// A flat mark on the face.
    void Mark(const std::vector<Vector2>& outline, Vector2 place, Color color, float lift = 0.002f);

    /// On the head, about its middle.
    void Wear(const Shape& piece);
    /// On the chest or the back, in the model's space.
    void Carry(const Shape& piece) { _body.Attach("Chest", piece); }
    /// On both arms, about the point that far down the arm, which runs along -y.
    void WearOnArms(const Shape& piece, float along);
    /// Takes the place of the left hand, about the wrist.
    void ReplaceLeftHand(const Shape& piece);
    Body& GetBody() { return _body; }
    Color HairColor() const { return _definition.hair; }

    MeshPtr Finish();

private:
    using Pair = std::vector<Body::Volume*>;

    Body::Volume& addTrunk(Body& body) const;
    void addArm();
    void addLeg();
    void addHead();
    void addEye();
    void addBrow();
    void addMouth();
    void addSkullFace();
    void addRibs();
    void addPatch(std::string_view bone, const std::vector<Vector2>& outline, Vector2 place, Color color, float lift);
    void addSleeves(Color color, float length, float lift);
    static void paint(const Pair& volumes, const Region& region, Color color, float lift = 0);

    Definition _definition;
    Body _body;
    /// The trunk alone, to find its surface.
    Body _dummy;
    Body::Volume *_trunk, *_neck = nullptr, *_head = nullptr;
    Pair _arms, _hands, _legs, _feet;
};

/// An oval outline about the origin.
std::vector<Vector2> Oval(float halfWidth, float halfHeight, int points = 10);

} // namespace Keldor::Human
