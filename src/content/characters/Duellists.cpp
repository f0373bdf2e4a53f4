/*
 * Dresses the characters and keeps one finished mesh for each. A builder function makes a Figure
 * from a build and colours, puts garments and gear on it in sequence, and returns what Finish
 * makes of it. The sequence matters where garments overlap, because a later layer of paint covers
 * an earlier one. DuellistMesh picks the builder from a table by the Duellist value, runs it on
 * the first request and reuses the result afterwards.
 */
#include "content/characters/Figure.h"
#include "content/characters/Gear.h"
#include "content/characters/People.h"

#include <mutex>

namespace Keldor::Human {
namespace {

using namespace Gear;
using namespace Shapes;
namespace P = Palette;
using Face = Figure::Face;

// Three parts Bone to one part Lagoon; the skeleton figures share it as their skin.
constexpr Color GhostBone = Lerp(P::Bone, P::Lagoon, 0.25f);

MeshPtr deckhand() {
    Figure man({.skin = P::TanSkin, .face = Face::Fierce, .chest = 0.92f, .belly = 0.9f, .limbs = 0.9f});
    man.Hair();
    man.Wear(Cap(P::Red) + Tails(P::Red) + Fringe(man.HairColor()));
    man.Shirt(P::White, Figure::ShortSleeves);
    // The bands start at 1.05, 0.994, 0.938, 0.882 and 0.826, red first, and the last one runs on
    // down the rest of the trunk.
    man.Stripes(P::Red, P::White, 1.05f, 0.056f, 5);
    // Must follow the stripes, which would otherwise leave red below the waist at 0.77.
    man.Trousers(P::Brown, Figure::Breeches);
    return man.Finish();
}

MeshPtr pirateWoman() {
    Figure woman({.skin = P::BrownSkin,
                  .hair = P::BlackHair,
                  .face = Face::Lashes,
                  .chest = 0.92f,
                  .belly = 0.86f,
                  .limbs = 0.9f});
    woman.Hair();
    woman.Wear(Cap(P::Purple) + Tails(P::Purple) + Mane(woman.HairColor(), 0.36f) +
               Torus(0.036f, 0.009f, 8, 3).Rotate({90, 0, 0}).Move({0.255f, -0.1f, 0.01f}).Paint(P::Gold).Paired());
    woman.Trousers(P::Black, Figure::LongLegs);
    woman.Shirt(P::Cotton, Figure::LongSleeves);
    // Reaches from 0.76 to 0.92, so it hides the seam between shirt and trousers at 0.77.
    woman.Strap(P::DarkRed, 0.84f, 0.16f, 0, 0.028f);
    woman.Boots(P::Leather, 0.32f);
    return woman.Finish();
}

MeshPtr seaman() {
    Figure man({.hair = P::RedHair, .face = Face::Fierce, .chest = 1.3f, .belly = 1.4f, .limbs = 1.3f});
    man.Beard(0.03f);
    man.Wear(Cap(P::Navy, 0.22f) + Headband(P::Navy.Shaded(1.3f), 0.04f) + EyePatch());
    man.Trousers(P::Denim, Figure::Breeches);
    man.Jacket(P::Leather, Figure::Sleeveless);
    man.Belt(P::Black, P::Gold);
    return man.Finish();
}

MeshPtr grimhook() {
    Figure man({.skin = P::PaleSkin, .hair = P::BlackHair, .face = Face::Fierce, .chest = 1.15f, .belly = 1.15f});
    man.Beard(0.14f);
    man.Hair();
    man.Wear(Tricorn(P::DarkRed, P::Gold) +
             Spike({0.1f, 0.2f, -0.05f}, {0.2f, 0.42f, -0.12f}, {0.38f, 0.46f, -0.24f}, 0.05f).Paint(P::White));
    man.Trousers(P::Black, Figure::LongLegs);
    man.Shirt(P::DarkRed, Figure::LongSleeves);
    man.Skirt(P::DarkRed, 0.5f);
    man.Boots(P::Black, 0.27f);
    man.Belt(P::Black, P::Gold);
    // Built about the wrist with the arm running along -y: the tube goes 0.2 down, bends forward
    // and comes back up to end in a point of radius 0. Its turn about y swings that bend sideways
    // and leaves the cylinder alone.
    man.ReplaceLeftHand(Cylinder(0.056f, 0.06f, 0, 8).Move({0, -0.05f, 0}).Paint(P::Gold) +
                        Tube({{{0, -0.04f, 0}, 0.018f},
                              {{0, -0.12f, -0.01f}, 0.018f},
                              {{0, -0.2f, 0.05f}, 0.017f},
                              {{0, -0.12f, 0.12f}, 0}},
                             {5, 3, Ends::Flat})
                            .Rotate({0, 65, 0})
                            .Paint(P::Steel));
    return man.Finish();
}

// The trousers go on first because the jacket hangs to 0.7, below the waist at 0.77, and has to
// cover their top. The shirt needs no sleeves, since the jacket paints the arms.
void wearSuit(Figure& man, Color suit, Color shirt, Color tie) {
    man.Trousers(suit, Figure::LongLegs);
    man.Shirt(shirt, Figure::Sleeveless);
    man.Jacket(suit, Figure::LongSleeves, 0.7f);
    // The tie is at most 0.028 wide to either side, which fits the jacket's opening of at least
    // 0.045.
    man.Badge({{-0.015f, 0.09f}, {0.015f, 0.09f}, {0.028f, -0.06f}, {0, -0.1f}, {-0.028f, -0.06f}}, {0, 1.01f}, tie,
              0.024f);
    man.Boots(P::Black, 0.145f);
}

MeshPtr gangster() {
    Figure man({.hair = P::BlackHair, .face = Face::Fierce, .chest = 1.1f});
    man.Hair();
    man.Wear(Hat({P::DarkFur, P::Red, 0.33f, -0.02f, 0.18f, 0.85f}) + Sunglasses(P::Black));
    wearSuit(man, P::DarkFur, P::White, P::Red);
    return man.Finish();
}

MeshPtr richWoman() {
    Figure woman({.skin = P::PaleSkin,
                  .hair = P::BlondHair,
                  .face = Face::Lashes,
                  .chest = 0.92f,
                  .belly = 0.84f,
                  .limbs = 0.88f});
    woman.Hair();
    woman.Wear(Hat({P::Magenta, P::Black, 0.46f, 0.05f, 0.14f, 0.7f}).Rotate({-5, 0, 7}) +
               Mane(woman.HairColor(), 0.24f));
    woman.Trousers(P::Magenta, Figure::Trunks);
    woman.Shirt(P::Magenta, Figure::Sleeveless);
    woman.Skirt(P::Magenta, 0.42f);
    woman.Gloves(P::Black);
    woman.Boots(P::Black, 0.145f);
    woman.Carry(Torus(0.115f, 0.045f, 10, 5).Rotate({16, 0, 0}).Move({0, 1.15f, 0.01f}).Paint(P::Cotton));
    return woman.Finish();
}

MeshPtr gangBoss() {
    Figure man(
        {.skin = P::TanSkin, .hair = P::GreyHair, .face = Face::Fierce, .chest = 1.3f, .belly = 1.55f, .limbs = 1.25f});
    man.Hair();
    man.Moustache();
    man.Wear(Hat({P::Cotton, P::Gold, 0.33f, -0.02f, 0.33f, 1.1f}));
    wearSuit(man, P::Cotton, P::Purple, P::Gold);
    return man.Finish();
}

MeshPtr skeleton() {
    Figure bones(Figure::Skeleton(GhostBone, P::Lagoon));
    bones.Wear(Headband(P::Teal, 0.034f) + Tails(P::Teal));
    return bones.Finish();
}

MeshPtr skeletonGuard() {
    Figure bones(Figure::Skeleton(GhostBone, P::Lime));
    // The cone is moved up before it is turned, so the turn swings it about the middle of the head
    // instead of tilting it on the spot.
    bones.Wear(Hat({P::Iron, P::Copper, 0.31f, 0.03f, 0.2f, 0.45f}) +
               Cone(0.035f, 0.16f, 5).Move({0, 0.3f, 0}).Rotate({-13, 0, 0}).Paint(P::Copper));
    bones.WearOnArms(Dome(0.09f, 0.08f, 8).Aim({1, 0.6f, 0}).Paint(P::Iron), 0.02f);
    bones.Skirt(P::Olive, 0.58f, 0.08f);
    return bones.Finish();
}

MeshPtr skeletonCaptain() {
    Figure bones(Figure::Skeleton(GhostBone, P::Ember));
    bones.Wear(Tricorn(P::Purple.Shaded(0.6f), P::Lagoon));
    bones.Skirt(P::Purple.Shaded(0.6f), 0.5f, 0.1f);
    bones.Boots(P::Black, 0.27f);
    bones.WearOnArms(Dome(0.08f, 0.06f, 7).Aim({1, 0.8f, 0}).Paint(P::Gold), 0.01f);
    return bones.Finish();
}

/// In the order of Duellist.
constexpr MeshPtr (*Outfits[])() = {deckhand,  pirateWoman, seaman,   grimhook,      gangster,
                                    richWoman, gangBoss,    skeleton, skeletonGuard, skeletonCaptain};

} // namespace
} // namespace Keldor::Human

namespace Keldor {

MeshPtr DuellistMesh(Duellist duellist) {
    // Built once, by the main thread or by a worker ahead of it.
    static std::once_flag built[std::size(Human::Outfits)];
    static MeshPtr meshes[std::size(Human::Outfits)];
    // Used as an index without a check, so the enum has to run from 0 without gaps and stay within
    // the table.
    const int index = static_cast<int>(duellist);
    // One flag per outfit lets two threads build different outfits at once, while a second request
    // for the same outfit waits for the first. If a builder throws, its flag stays unset and the
    // next call tries again.
    std::call_once(built[index], [index] { meshes[index] = Human::Outfits[index](); });
    return meshes[index];
}

} // namespace Keldor
