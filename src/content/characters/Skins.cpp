/*
 * Builds the meshes of the skins and hands them out by skin number. An outfit function sets up a
 * Figure with its colours and proportions, adds clothes and gear, and ends with Finish, which
 * gives the mesh. What goes to Wear is laid out about the middle of the head, as the pieces from
 * Gear are, while Carry and Drape take shapes at their height on the body. SkinMesh picks the
 * function from the table Outfits, runs it at the first request and keeps the mesh for later ones.
 */
#include "content/characters/Figure.h"
#include "content/characters/Gear.h"
#include "content/characters/People.h"

namespace Keldor::Human {
namespace {

using namespace Gear;
using namespace Shapes;
namespace P = Palette;
using Face = Figure::Face;

Shape backpack(Color color, Color roll) {
    // Laid out at its place on the body: z = -0.2 is behind the back. The roll lies across the
    // top, and its ends at 0.24 stick out past the pack, which is 0.27 wide in all.
    return RoundedBox({0.27f, 0.28f, 0.16f}, 0.05f, 1).Move({0, 0.97f, -0.2f}).Paint(color) +
           Rod({-0.24f, 1.15f, -0.23f}, {0.24f, 1.15f, -0.23f}, 0.06f, 0.06f, 7).Paint(roll);
}

/// Leaves that hang all round from a ring of that radius.
Shape leafRing(int count, float radius, float length, float pitch, Color color) {
    // The pitch is applied at the leaf's root, before the move out to the ring, so it changes how
    // steeply the leaf hangs and leaves the ring's radius alone.
    return Leaf({.length = length, .width = length * 0.62f, .droop = 30, .fold = -12, .steps = 3})
        .Rotate({pitch, 0, 0})
        .Move({0, 0, radius})
        .Ring(count)
        .Paint(color);
}

/// Tufts that stand out all round the y axis.
Shape tufts(int count, float radius, Vector3 growth, float thickness) {
    // In `growth`, z points outward and y up, and its length is the height of the cone. With {0,
    // -0.06, 0.17} and a radius of 0.1 the cones are 0.18 long, start 0.1 from the axis and end
    // 0.27 from it, 0.06 lower.
    return Cone(thickness, growth.Length(), 4).Aim(growth).Move({0, 0, radius}).Ring(count).Smooth();
}

MeshPtr castaway() {
    Figure man({});
    man.Hair();
    // Taking the colour from the figure keeps the quiff the same as the hair under it, even where
    // the outfit leaves the colour at its default, as here.
    man.Wear(Quiff(man.HairColor()));
    man.Trousers(P::Denim, Figure::Shorts);
    man.Shirt(P::Cotton, Figure::Sleeveless);
    man.Jacket(P::Red, Figure::ShortSleeves);
    man.Strap(P::Rope, Figure::Waist, 0.05f, 0, 0.038f);
    // The two spikes share one root at the front of the waist, so they look like the loose ends of
    // a single knot.
    man.GetBody().Drape((Spike({0.06f, 0.77f, 0.155f}, {0.075f, 0.72f, 0.165f}, {0.07f, 0.65f, 0.16f}, 0.018f, 1) +
                         Spike({0.06f, 0.77f, 0.155f}, {0.1f, 0.735f, 0.15f}, {0.13f, 0.68f, 0.135f}, 0.018f, 1))
                            .Paint(P::Rope));
    return man.Finish();
}

MeshPtr foxSuit() {
    Figure man({.belly = 1.1f, .limbs = 1.1f, .hood = P::Orange});
    man.Suit(P::Orange);
    man.Gloves(P::Brown);
    man.Boots(P::Brown, 0.16f);
    man.Badge(Oval(0.085f, 0.13f, 12), {0, 0.91f}, P::Cream, 0.022f);
    // The lining is a smaller cone pushed forward. At the foot it reaches z = 0.036 + 0.06 * 0.5 =
    // 0.066, against 0.1 * 0.55 = 0.055 for the fur, so it shows in front and is hidden from
    // behind.
    const Shape ear = Cone(0.1f, 0.22f, 7).Scale({1, 1, 0.55f}).Paint(P::Orange) +
                      Cone(0.06f, 0.16f, 5).Scale({1, 1, 0.5f}).Move({0, 0.01f, 0.036f}).Paint(P::Cream);
    // The ear is tilted before it is moved, so it leans outward about its own foot, and pairing
    // then makes the other one lean the opposite way.
    man.Wear(ear.Rotate({0, 0, -24}).Move({0.14f, 0.185f, 0.01f}).Paired());
    // The tail swings out behind him to his left. All its points belong to the hips, so it moves
    // with them as one stiff piece. The last stretch rises from 0.8 to 1.04, so the colour above
    // 0.89 covers just the tip.
    man.GetBody()
        .Limb({{"Hips", {0, 0.68f, -0.12f}, 0.04f},
               {"Hips", {-0.17f, 0.66f, -0.27f}, 0.09f},
               {"Hips", {-0.36f, 0.8f, -0.32f}, 0.115f},
               {"Hips", {-0.46f, 1.04f, -0.3f}, 0.03f}},
              P::Orange)
        .Sides(8)
        .Paint(Region::Above(0.89f), P::Cream);
    return man.Finish();
}

MeshPtr soldier() {
    Figure man({.skin = P::TanSkin, .hair = P::BlackHair});
    man.Hair();
    // The values follow the order of the fields in HatStyle: colour, band, brim, droop, height,
    // taper. A new field in the middle would shift them.
    man.Wear(Hat({P::Olive, P::Olive.Shaded(0.7f), 0.29f, 0.05f, 0.18f, 0.7f}));
    man.Wear(
        Extrude(StarOutline(5, 0.05f, 0.022f), 0.02f).Rotate({-32, 0, 0}).Move({0, 0.252f, 0.16f}).Paint(P::White));
    man.Trousers(P::Olive.Shaded(0.8f), Figure::LongLegs);
    man.Shirt(P::Olive, Figure::ShortSleeves);
    man.Boots(P::Black, 0.24f);
    man.Belt(P::Khaki, P::Steel);
    // The pocket's outline is the same on both sides of its middle, so one outline serves left and
    // right, and only its place changes sign.
    for (const float side : {-1.0f, 1.0f})
        man.Badge({{-0.035f, 0.03f}, {0.035f, 0.03f}, {0.035f, -0.025f}, {0, -0.04f}, {-0.035f, -0.025f}},
                  {0.075f * side, 1}, P::Khaki);
    return man.Finish();
}

MeshPtr bearHunter() {
    Figure man({.chest = 1.12f, .belly = 1.1f, .limbs = 1.1f, .hood = P::BrownFur});
    man.Wear(AnimalEars(P::BrownFur, P::LightFur));
    // A bear's muzzle, nose and eyes sit on the hood above the man's own face: the muzzle is at
    // 0.175, his brows at 0.078. The nose is on the middle line, so only the eye is paired.
    man.Wear(Ellipsoid({0.09f, 0.055f, 0.09f}, 8).Move({0, 0.175f, 0.19f}).Paint(P::LightFur) +
             (Sphere(0.03f, 6).Move({0, 0.195f, 0.275f}) + Sphere(0.02f, 5).Move({0.1f, 0.22f, 0.105f}).Paired())
                 .Paint(P::Pupil));
    man.Trousers(P::DarkBark, Figure::Shorts);
    man.Jacket(P::BrownFur, Figure::ShortSleeves);
    man.Skirt(P::BrownFur, 0.6f, 0.07f);
    man.Boots(P::BrownFur, 0.26f);
    // The ring is squeezed to an oval while it is still centred on the axis, wider than it is
    // deep, and only then lifted to the shoulders.
    man.Carry(tufts(10, 0.1f, {0, -0.06f, 0.17f}, 0.07f)
                  .Scale({1.1f, 1, 0.8f})
                  .Move({0, 1.18f, 0})
                  .Paint(P::BrownFur.Shaded(0.85f)));
    return man.Finish();
}

MeshPtr oldCastaway() {
    Figure man({.skin = P::TanSkin, .hair = P::GreyHair, .chest = 0.92f, .belly = 0.9f, .limbs = 0.88f});
    man.Hair();
    man.Beard(0.2f);
    man.Moustache();
    // The tufts repeat the tilt of a worn hat, so they lie along the brim and fray its edge: they
    // start at 0.31, inside the brim's 0.36, and end at 0.45.
    man.Wear(Hat({P::Straw, P::DarkStraw, 0.36f, 0.03f, 0.16f, 0.6f}) +
             tufts(13, 0.31f, {0, -0.02f, 0.14f}, 0.035f).Move({0, 0.09f, 0}).Rotate({-13, 0, 0}).Paint(P::Straw));
    man.Trousers(P::Driftwood, Figure::Trunks);
    man.Skirt(P::Cloth, 0.58f, 0.08f);
    man.Strap(P::Rope, 0.96f, 0.035f, 42);
    return man.Finish();
}

MeshPtr explorer() {
    Figure man({.skin = P::PaleSkin, .hair = P::RedHair});
    man.Hair();
    man.Moustache();
    man.Wear(Hat({P::Cream, P::Leather, 0.35f, 0.055f, 0.22f, 0.6f}));
    man.Trousers(P::Khaki.Shaded(0.85f), Figure::Shorts);
    man.Shirt(P::Khaki, Figure::ShortSleeves);
    man.Boots(P::Leather, 0.22f);
    man.Belt(P::Leather, P::Gold);
    man.Carry(backpack(P::Leather, P::Green));
    return man.Finish();
}

MeshPtr flower() {
    Figure man({.hood = P::Yellow});
    man.Suit(P::Green);
    man.Gloves(P::Sprout);
    // The petals reach from 0.19 to 0.43 from the middle, and what is nearer than 0.24 is cut
    // away, so they start at the edge of the head. Cutting and colouring measure from the middle,
    // so they must follow the move. The last turn stands the flat ring upright around the face.
    man.Wear(
        Ellipsoid({0.095f, 0.025f, 0.12f}, 7)
            .Move({0, 0, 0.31f})
            .Ring(9)
            .Without([](Vector3 p, Vector3) { return p.Length() < 0.24f; })
            .Paint([](Vector3 p, Vector3) { return Lerp(P::Magenta, P::Pink, InverseLerp(0.2f, 0.36f, p.Length())); })
            .Rotate({-90, 0, 0}));
    man.Carry(leafRing(6, 0.05f, 0.2f, 10, P::LightLeaf).Move({0, 1.19f, 0}));
    return man.Finish();
}

MeshPtr grassMan() {
    Figure man({.skin = P::TanSkin, .hair = P::Leaf});
    man.Hair();
    // Two rings make the clump: the outer nine lean out, while the inner five are longer and
    // nearly upright, which fills the middle.
    man.Wear((tufts(9, 0.15f, {0, 0.24f, 0.14f}, 0.065f) + tufts(5, 0.06f, {0, 0.36f, 0.06f}, 0.07f))
                 .Move({0, 0.13f, -0.02f})
                 .Gradient(P::Leaf, P::Sprout));
    man.Trousers(P::Leaf, Figure::Trunks);
    man.Skirt(P::Grass, 0.5f, 0.13f);
    man.Strap(P::Straw, Figure::Waist, 0.05f, 0, 0.035f);
    man.WearOnArms(tufts(7, 0.035f, {0, 0.07f, 0.06f}, 0.03f).Paint(P::Grass), 0.39f);
    man.Carry(tufts(12, 0.08f, {0, -0.06f, 0.15f}, 0.045f).Move({0, 1.19f, 0}).Paint(P::Grass));
    return man.Finish();
}

MeshPtr linen() {
    Figure man({.skin = P::BrownSkin, .hair = P::BlackHair});
    man.Hair();
    // The negative droop turns the brim's edge up by 0.03, and the taper of 0.9 keeps the crown
    // almost straight.
    man.Wear(Hat({P::Cotton, P::Teal, 0.4f, -0.03f, 0.17f, 0.9f}));
    man.Trousers(P::Cloth, Figure::LongLegs);
    man.Shirt(P::Glass, Figure::Sleeveless);
    man.Jacket(P::Cotton, Figure::LongSleeves);
    man.Skirt(P::Cotton, 0.6f);
    man.Strap(P::Teal, Figure::Waist, 0.07f, 0, 0.044f);
    return man.Finish();
}

MeshPtr pirate() {
    Figure man({.hair = P::BlackHair});
    man.Hair();
    // Both pieces are already in the head's space and painted, so they can be joined and worn as
    // one shape.
    man.Wear(Tricorn(P::Black, P::Gold) + EyePatch());
    man.Trousers(P::Black, Figure::LongLegs);
    man.Shirt(P::Cotton, Figure::Sleeveless);
    man.Jacket(P::Blue, Figure::LongSleeves);
    man.Boots(P::Leather, 0.28f);
    man.Belt(P::Red, P::Gold);
    return man.Finish();
}

MeshPtr islander() {
    Figure man({.skin = P::BrownSkin, .hair = P::BlackHair, .chest = 1.1f, .limbs = 1.08f});
    man.Hair();
    man.Wear(Mane(man.HairColor(), 0.26f) + Fringe(man.HairColor()));
    for (int i = -2; i <= 2; ++i) {
        // For an odd negative number the remainder is -1, which still counts as true, so the
        // flowers at -1 and 1 are white and those at -2, 0 and 2 are coral.
        const Color petals = i % 2 ? P::White : P::Coral;
        // The first turn tips the blossom to face outward, and the second, after the move, carries
        // it round the head. The five stand at -76, -38, 0, 38 and 76 degrees.
        man.Wear(Blossom(0.075f, petals).Rotate({62, 0, 0}).Move({0, 0.175f, 0.205f}).Rotate({0, i * 38.0f, 0}));
        // The squares make the garland hang: the middle flower is at 1.02, the next two at 1.05
        // and the outer ones at 1.14, each a little closer to the body.
        man.Carry(Blossom(0.055f, i % 2 ? P::Yellow : P::Pink, P::White)
                      .Rotate({70, 0, 0})
                      .Move({0, 1.02f + i * i * 0.03f, 0.175f - i * i * 0.006f})
                      .Rotate({0, i * 22.0f, 0}));
    }
    man.Trousers(P::Teal, Figure::Trunks);
    man.Skirt(P::Teal, 0.44f);
    man.Strap(P::Yellow, Figure::Waist, 0.05f, 6, 0.03f);
    return man.Finish();
}

MeshPtr commando() {
    Figure man({.skin = P::TanSkin, .hair = P::BlackHair, .face = Face::Fierce, .chest = 1.25f, .limbs = 1.25f});
    man.Hair();
    man.Wear(Mane(man.HairColor(), 0.25f) + Headband(P::Red, 0.036f) + Tails(P::Red));
    // The stripes of paint lie on the cheeks, 0.07 below the eyes.
    for (const float side : {-1.0f, 1.0f})
        man.Mark(Oval(0.036f, 0.009f, 6), {0.135f * side, -0.075f}, P::Olive, 0.003f);
    man.Trousers(P::Olive, Figure::LongLegs);
    man.Boots(P::Black, 0.22f);
    man.Strap(P::Leather, 0.97f, 0.07f, 40);
    man.Belt(P::Black, P::Steel);
    // The bullets follow the strap across the chest: a rise of 0.034 for each 0.04 sideways is a
    // slope of about 40 degrees, the strap's own tilt. Change one and the other must follow. Each
    // outline is long at right angles to the strap.
    for (int i = -2; i <= 2; ++i)
        man.Badge({{-0.02f, 0.022f}, {0.022f, -0.028f}, {0.008f, -0.038f}, {-0.03f, 0.012f}},
                  {i * 0.04f, 0.975f + i * 0.034f}, P::Gold, 0.03f);
    return man.Finish();
}

MeshPtr sailor() {
    Figure man({.skin = P::PaleSkin, .hair = P::BlondHair});
    man.Hair();
    // The parts of the cap are stacked upright from y = 0 and then lifted and tilted together, so
    // they stay joined. The white top starts at 0.05, inside the band's 0.06, and the pompom sinks
    // into the top. The fringe is outside the brackets and does not tilt.
    man.Wear(Fringe(man.HairColor()) +
             (Cylinder(0.2f, 0.06f).Paint(P::Navy) +
              Lathe({{0.19f, 0.05f}, {0.27f, 0.1f}, {0.24f, 0.135f}, {0, 0.16f}}).Paint(P::White) +
              Sphere(0.045f, 6).Move({0, 0.18f, 0}).Paint(P::Red))
                 .Move({0, 0.16f, 0})
                 .Rotate({-10, 0, 10}));
    man.Shirt(P::White, Figure::ShortSleeves);
    man.Stripes(P::Navy, P::White, 1.05f, 0.056f, 5);
    man.Trousers(P::Navy, Figure::LongLegs);
    man.Neckerchief(P::Red);
    return man.Finish();
}

MeshPtr tourist() {
    Figure man({.belly = 1.22f});
    man.Hair();
    // The peak uses the same lift of 0.105 and tilt of -13 degrees as a worn hat, so it meets the
    // rim of the cap.
    man.Wear(Cap(P::Blue) +
             Ellipsoid({0.17f, 0.018f, 0.17f}, 9).Move({0, 0.105f, 0.26f}).Rotate({-13, 0, 0}).Paint(P::White) +
             Sunglasses(P::Black));
    man.Trousers(P::Cream, Figure::Shorts);
    man.Shirt(P::Magenta, Figure::ShortSleeves, 0.72f);
    for (const Vector2 place :
         {Vector2{-0.09f, 1.03f}, {0.08f, 0.99f}, {-0.03f, 0.9f}, {0.11f, 0.84f}, {-0.12f, 0.81f}})
        man.Badge(StarOutline(5, 0.045f, 0.025f), place, P::Yellow);
    return man.Finish();
}

MeshPtr skeleton() {
    // The whole body comes from Figure::Skeleton; no hair or clothes are added.
    Figure bones(Figure::Skeleton(P::Bone, P::White));
    return bones.Finish();
}

MeshPtr wrestler() {
    Figure man({.skin = P::PaleSkin, .hair = P::BlackHair, .chest = 1.35f, .belly = 1.75f, .limbs = 1.45f});
    man.Hair();
    // The white tie at 0.23 bridges the gap between the top of the head, at 0.225, and the
    // topknot, whose underside is at about 0.255.
    man.Wear(Ellipsoid({0.075f, 0.065f, 0.1f}, 8).Move({0, 0.32f, -0.02f}).Paint(man.HairColor()) +
             Cylinder(0.045f, 0.05f, 0, 8).Move({0, 0.23f, -0.03f}).Paint(P::White));
    man.Trousers(P::Purple, Figure::Trunks);
    man.Strap(P::Purple, 0.75f, 0.11f, 0, 0.035f);
    man.Badge(Oval(0.01f, 0.013f, 6), {0, 0.86f}, P::TanSkin, 0.003f);
    return man.Finish();
}

MeshPtr swimmer() {
    Figure man({});
    // The snorkel runs from beside the mouth up past the head, at x = 0.262 where the head's
    // radius is 0.24, so it stays clear of the skull. The mirror applies to the tube alone and
    // puts it on his left.
    man.Wear(Cap(P::Cyan, 0.15f) + Goggles(P::Orange, P::Glass, 42) +
             Tube({{{0.13f, -0.17f, 0.13f}, 0.02f},
                   {{0.24f, -0.1f, 0.07f}, 0.02f},
                   {{0.262f, 0.1f, 0.02f}, 0.02f},
                   {{0.262f, 0.33f, 0}, 0.02f},
                   {{0.31f, 0.37f, 0}, 0.024f}},
                  {5, 1, Ends::Flat})
                 .Paint(P::Yellow)
                 .Mirror());
    man.Trousers(P::Blue, Figure::Trunks);
    // Three times the angle makes the sine change sign every 60 degrees, so the ring has three red
    // and three white parts. It is painted before it is moved, while its middle is still the
    // origin. Being fixed to the hips, it does not bend with the trunk.
    man.GetBody().Attach(
        "Hips", Torus(0.215f, 0.068f, 12, 6)
                    .Scale({1, 1, 0.95f})
                    .PaintFaces([](Vector3 p, Vector3) { return Sin(3 * Atan2(p.x, p.z)) > 0 ? P::Red : P::White; })
                    .Move({0, 0.76f, 0.02f}));
    man.Boots(P::Yellow, 0.1f);
    // The flipper is described for the right foot only, and BothSides takes care of the left one.
    man.GetBody().BothSides([&] {
        man.GetBody().Attach("FootR",
                             Ellipsoid({0.095f, 0.02f, 0.15f}, 7).Move({0.115f, 0.03f, 0.2f}).Paint(P::Yellow));
    });
    return man.Finish();
}

MeshPtr tattooed() {
    Figure man({.hair = P::Magenta, .face = Face::Fierce, .chest = 1.12f, .limbs = 1.12f});
    // The five spikes are turned about the middle of the head to 35, 7, -21, -49 and -77 degrees,
    // which makes a crest from the brow to the back. Hair is not called, so the rest of the head
    // stays bare.
    for (int i = 0; i < 5; ++i)
        man.Wear(Spike({0, 0.18f, 0}, {0, 0.28f, 0}, {0, 0.44f, -0.03f}, 0.06f, 1)
                     .Rotate({35 - i * 28.0f, 0, 0})
                     .Gradient(P::Purple, P::Magenta));
    man.Wear(Torus(0.028f, 0.008f, 8, 3).Rotate({90, 0, 0}).Move({0.255f, -0.09f, 0}).Paint(P::Gold).Paired());
    // The colours alternate along the arm: navy at 0.09 and 0.23, skin at 0.16 and 0.3. The skin
    // colour has to match the figure's own, so a change of one needs a change of the other.
    for (int i = 0; i < 4; ++i)
        man.PaintArms(i % 2 ? P::Skin : P::Navy, 0.09f + i * 0.07f);
    man.Badge({{0, 0.03f},
               {0.03f, 0.06f},
               {0.065f, 0.04f},
               {0.06f, -0.005f},
               {0, -0.065f},
               {-0.06f, -0.005f},
               {-0.065f, 0.04f},
               {-0.03f, 0.06f}},
              {0, 0.99f}, P::Red, 0.006f);
    for (const float side : {-1.0f, 1.0f})
        man.Badge(StarOutline(5, 0.04f, 0.018f), {0.105f * side, 0.9f}, P::Navy, 0.004f);
    man.Trousers(P::Black, Figure::Breeches);
    man.Belt(P::Iron, P::Steel);
    return man.Finish();
}

MeshPtr birdDancer() {
    Figure man({.skin = P::TanSkin, .hair = P::DarkBark});
    man.Hair();
    // The pupil is narrower but higher than the white, 0.03 against 0.02, so it stands out in
    // front and is not buried.
    const Shape eye = Dome(0.05f, 0.02f, 8).Paint(P::White) + Dome(0.026f, 0.03f, 6).Paint(P::Pupil);
    man.Wear(Cap(P::Teal, 0.23f) + eye.Aim({0.6f, 0.4f, 0.8f}).Move({0.13f, 0.245f, 0.115f}).Paired() +
             Spike({0, 0.22f, 0.13f}, {0, 0.25f, 0.28f}, {0, 0.15f, 0.43f}, 0.07f).Gradient(P::Red, P::Yellow));
    // The three feathers share a root and fan out by 20 degrees to either side; the middle one,
    // where i is 0, is red.
    for (int i = -1; i <= 1; ++i)
        man.Wear(Spike({0, 0.25f, -0.05f}, {0, 0.38f, -0.07f}, {0, 0.49f, -0.16f}, 0.045f, 1)
                     .Rotate({0, 0, i * 20.0f})
                     .Paint(i ? P::Orange : P::Red));
    man.Badge(StarOutline(8, 0.085f, 0.052f), {0, 1}, P::Gold, 0.012f);
    man.Trousers(P::DarkRed, Figure::Trunks);
    man.Skirt(P::Orange, 0.58f, 0.07f);
    man.WearOnArms(Cylinder(0.056f, 0.06f, 0, 8).Paint(P::Teal), 0.39f);
    return man.Finish();
}

MeshPtr raincoat() {
    Figure man({.belly = 1.08f});
    man.Hair();
    // This turn adds to the 13 degrees that every hat is tipped back, which makes 20 and keeps the
    // low brim out of his face.
    man.Wear(Hat({P::Yellow, P::Yellow.Shaded(0.85f), 0.35f, 0.08f, 0.17f, 0.7f}).Rotate({-7, 0, 0}));
    man.Trousers(P::Navy, Figure::LongLegs);
    man.Shirt(P::Yellow, Figure::LongSleeves);
    man.Skirt(P::Yellow, 0.47f);
    man.Boots(P::Red, 0.27f);
    for (const float height : {1.05f, 0.95f, 0.85f})
        man.Badge(Oval(0.017f, 0.017f, 7), {0, height}, P::Navy);
    return man.Finish();
}

MeshPtr leafMan() {
    Figure man({});
    man.Hair();
    // The ring is almost a point, so seven long leaves spread from one spot above the crown. At
    // 0.285 it clears the top of the head, which is at 0.225, and the stalk starts a little lower
    // so that it joins the leaves.
    man.Wear(leafRing(7, 0.01f, 0.42f, 2, P::Leaf).Move({0, 0.285f, 0}).Rotate({-10, 0, 0}) +
             Spike({0, 0.24f, -0.04f}, {0, 0.34f, -0.05f}, {0.07f, 0.43f, -0.05f}, 0.025f).Paint(P::DarkLeaf));
    man.Trousers(P::DarkLeaf, Figure::Trunks);
    // The steep pitch of 52 degrees lets the leaves fall as a skirt. The ring is made shallower
    // from front to back before it is lifted to the waist.
    man.GetBody().Drape(leafRing(9, 0.165f, 0.28f, 52, P::LightLeaf).Scale({1, 1, 0.86f}).Move({0, 0.78f, 0}));
    man.Strap(P::DarkLeaf, Figure::Waist, 0.04f);
    man.Strap(P::Leaf, 0.96f, 0.035f, -42);
    return man.Finish();
}

MeshPtr woman() {
    Figure woman({.hair = P::RedHair, .face = Face::Lashes, .chest = 0.92f, .belly = 0.86f, .limbs = 0.9f});
    woman.Hair();
    // The two front locks start beside a parting just left of the middle and fall to opposite
    // temples, so they are written out and not paired. The tube is a ponytail on her left that
    // swells to 0.085 and ends in a point; the blossom is on her right and keeps its own colours.
    woman.Wear((Spike({-0.03f, 0.19f, 0.11f}, {0.11f, 0.155f, 0.14f}, {0.225f, -0.02f, 0.09f}, 0.06f) +
                Spike({-0.01f, 0.19f, 0.11f}, {-0.13f, 0.15f, 0.125f}, {-0.225f, -0.02f, 0.09f}, 0.055f) +
                Tube({{{-0.05f, 0.18f, -0.14f}, 0.04f},
                      {{-0.17f, 0.27f, -0.22f}, 0.08f},
                      {{-0.29f, 0.08f, -0.24f}, 0.085f},
                      {{-0.3f, -0.22f, -0.18f}, 0}},
                     {7, 2, Ends::Flat}))
                   .Paint(woman.HairColor()) +
               Mane(woman.HairColor(), 0.24f) +
               Blossom(0.07f, P::White).Aim({0.6f, 0.5f, 0.7f}).Move({0.19f, 0.17f, 0.14f}));
    woman.Trousers(P::Denim, Figure::Trunks);
    woman.Shirt(P::Teal, Figure::Sleeveless);
    woman.Skirt(P::Cotton, 0.55f, 0.04f);
    woman.Strap(P::Coral, Figure::Waist, 0.045f, 0, 0.03f);
    return woman.Finish();
}

MeshPtr viking() {
    Figure man({.skin = P::PaleSkin, .hair = P::RedHair, .chest = 1.18f, .belly = 1.2f, .limbs = 1.15f});
    man.Hair();
    man.Beard(0.12f);
    man.Moustache();
    // The headband goes round at the rim of the cap and reaches further out, about 0.273 against
    // 0.255, so it covers the edge.
    man.Wear(Cap(P::Steel, 0.2f) + Headband(P::Copper) + Horns(P::Bone, 1.1f));
    man.Trousers(P::DarkBark, Figure::LongLegs);
    man.Shirt(P::DarkLeaf, Figure::ShortSleeves);
    man.Boots(P::LightFur, 0.25f);
    man.Belt(P::Leather, P::Gold);
    return man.Finish();
}

MeshPtr pilot() {
    Figure man({.hood = P::Leather});
    man.Wear(Goggles(P::Gold, P::Water, 47));
    man.Trousers(P::Khaki, Figure::LongLegs);
    man.Shirt(P::Cloth, Figure::Sleeveless);
    man.Jacket(P::Brown, Figure::LongSleeves);
    man.Boots(P::Black, 0.28f);
    // The torus is the scarf round the neck and the spike its loose end, which starts inside the
    // ring and blows out to his left and back. They are joined first, so one coat of paint covers
    // both.
    man.Carry((Torus(0.1f, 0.042f, 10, 5).Move({0, 1.18f, 0}) +
               Spike({-0.08f, 1.18f, -0.07f}, {-0.27f, 1.24f, -0.15f}, {-0.52f, 1.2f, -0.2f}, 0.05f))
                  .Paint(P::White));
    return man.Finish();
}

MeshPtr yeti() {
    Figure man({.skin = Lerp(P::Water, P::Glass, 0.3f),
                .hair = P::Navy,
                .chest = 1.35f,
                .belly = 1.35f,
                .limbs = 1.4f,
                .hood = P::Foam});
    man.Suit(P::Foam);
    man.Gloves(P::Water);
    man.Boots(P::Water, 0.1f);
    man.Badge(Oval(0.1f, 0.12f, 12), {0, 0.92f}, P::Glass, 0.026f);
    // The tufts are made as a flat ring and then stood upright, so they frame the face, from 0.22
    // to 0.36 out from its middle.
    man.Wear(Horns(P::Lilac, 0.7f) + tufts(13, 0.22f, {0, 0, 0.14f}, 0.075f).Rotate({-90, 0, 0}).Paint(P::Foam));
    man.WearOnArms(tufts(7, 0.035f, {0, -0.08f, 0.05f}, 0.04f).Paint(P::Foam), 0.34f);
    return man.Finish();
}

MeshPtr skullHelmet() {
    Figure man({.hair = P::BlackHair, .face = Face::Fierce});
    man.Hair();
    const Shape socket = Dome(0.052f, 0.012f, 8).Aim({0.35f, 0.45f, 1}).Move({0.085f, 0.235f, 0.165f}).Paint(P::Pupil);
    // Made on the middle line and pointing down. It has to be turned aside before it is paired, or
    // the two copies would fall together.
    const Shape fang = Cone(0.022f, 0.075f, 4).Rotate({180, 0, 0}).Move({0, 0.155f, 0.215f}).Paint(P::Bone);
    const Shape horn = Tube({{{0.16f, 0.22f, -0.03f}, 0.06f},
                             {{0.31f, 0.24f, -0.06f}, 0.06f},
                             {{0.38f, 0.08f, -0.02f}, 0.045f},
                             {{0.31f, -0.02f, 0.1f}, 0}},
                            {5, 2, Ends::Flat})
                           .Paint(P::DarkRock);
    // Everything in the brackets is paired at once: one socket, one horn and fangs at 12 and 42
    // degrees become two sockets, two horns and four fangs.
    man.Wear(Cap(P::Bone, 0.24f) +
             (socket + horn + fang.Rotate({0, 12, 0}) + fang.Move({0, -0.01f, 0.01f}).Rotate({0, 42, 0})).Paired());
    man.Trousers(P::Black, Figure::Breeches);
    man.Shirt(P::DarkFur, Figure::Sleeveless);
    man.Strap(P::Bone, 0.96f, 0.035f, 42);
    man.Belt(P::DarkRed, P::Bone);
    man.WearOnArms(Cone(0.045f, 0.13f, 5).Aim({1, 0.3f, 0}).Move({0.04f, 0, 0}).Paint(P::Bone), 0.03f);
    return man.Finish();
}

/// In the order of SkinId.
constexpr MeshPtr (*Outfits[])() = {castaway, foxSuit,  soldier, bearHunter, oldCastaway, explorer, flower,
                                    grassMan, linen,    pirate,  islander,   commando,    sailor,   tourist,
                                    skeleton, wrestler, swimmer, tattooed,   birdDancer,  raincoat, leafMan,
                                    woman,    viking,   pilot,   yeti,       skullHelmet};

} // namespace
} // namespace Keldor::Human

namespace Keldor {

MeshPtr SkinMesh(Skin::SkinId id) {
    // The slots start out null and are as many as the entries of Outfits, so a new outfit gets its
    // slot by itself. A number past the end falls back to slot 0, the castaway; with 26 outfits,
    // 25 is the last valid number and 26 gives the castaway.
    static MeshPtr meshes[std::size(Human::Outfits)];
    // A save file can hold any number.
    const std::size_t number = static_cast<std::size_t>(id), index = number < std::size(meshes) ? number : 0;
    // Only the first request for a skin pays for building it. Later ones share the same mesh, so a
    // change made to it would show on everyone who wears that skin.
    if (!meshes[index])
        meshes[index] = Human::Outfits[index]();
    return meshes[index];
}

} // namespace Keldor
