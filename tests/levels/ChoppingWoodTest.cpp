/*
 * Plays the wood-chopping level through its taps and checks how a tap is judged by the place of
 * the gauge's head, how a swing cuts a log, where the halves and the axe go, and which settings
 * are refused. The fixture finds the gauge, the logs and the settings in the open level, and its
 * geometry helpers work out from a mesh how large a cut has to be. TapWhen drives most of the
 * tests: it waits until the gauge is shown with the head where the test wants it, taps, and leaves
 * the test to read what follows.
 */
#include "content/characters/HumanRig.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "levels/woodcraft/choppingwood/ChoppingWoodGameController.h"
#include "levels/woodcraft/choppingwood/HorizontalGauge.h"
#include "levels/woodcraft/choppingwood/Wood.h"
#include "support/LevelTest.h"
#include "support/MeshChecks.h"

#include <optional>

namespace Keldor::ChoppingWood {
namespace {

using Controller = ChoppingWoodGameController;

constexpr float OneFrame = 1.0f / 60;
/// Metres by which a cut plane keeps clear of every vertex of the log.
constexpr float LeastVertexDistance = 0.003f;
/// Metres by which the halves of a log have drawn apart a second and a half after the split.
constexpr float HalvesFlyApart = 0.3f;
/// Metres between the middle of a half at rest and the point between the woodcutter's feet.
constexpr float HalvesClearOfTheFeet = 0.5f;

TEST(ChoppingWoodBands, ATapIsJudgedPerfectFirstAndBothEdgesCount) {
    // A band lies around 0.5, the middle of the gauge: a width of 0.1 reaches from 0.45 to 0.55,
    // one of 0.3 from 0.35 to 0.65.
    const RangeFloat perfect = CentredBand(0.1f), good = CentredBand(0.3f);
    struct Case {
        float ratio;
        bool isPerfect, isGood;
    };
    for (const Case& c : {Case{0.46f, true, true},
                          {0.45f, true, true},
                          {0.55f, true, true},
                          {0.36f, false, true},
                          {0.64f, false, true},
                          {0.35f, false, true},
                          {0.65f, false, true},
                          {0.2f, false, false},
                          {0.34f, false, false}}) {
        // A ratio such as 0.46 lies in both bands, so whoever judges a tap has to ask for perfect
        // before good.
        EXPECT_EQ(perfect.Contains(c.ratio), c.isPerfect) << c.ratio;
        EXPECT_EQ(good.Contains(c.ratio), c.isGood) << c.ratio;
    }
}

class ChoppingWoodTest : public LevelTest {
protected:
    const HorizontalGauge& Gauge() const { return Find<HorizontalGauge>(); }
    bool IsGaugeShown() const { return Gauge().GetObject().IsActiveInHierarchy(); }
    float Head() const { return Gauge().NormalizedHeadPosition(); }
    const Controller::Settings& Settings() const { return Level().LevelDataAs<ChoppingWoodData>().settings; }

    // Has to include logs that are switched off, since one test expects MaxWoodCount of them
    // whatever the settings say. The order matters as well: front() is taken as the log to be
    // chopped first.
    std::vector<Wood*> Woods() const { return Level().GetObject().GetComponentsInChildren<Wood>(); }

    /// The halves that a log has taken in.
    static std::vector<const MeshRenderer*> Halves(const Wood& wood) {
        // Empty until the log is split. The halves are told from other children only by their
        // name, and come in the order of the children.
        std::vector<const MeshRenderer*> halves;
        for (const Transform* child : wood.GetTransform().Children())
            if (child->Name().starts_with("Split"))
                halves.push_back(child->GetObject().GetComponentInChildren<MeshRenderer>());
        return halves;
    }

    /// Of the last submesh, which holds the faces of the cut.
    static float CapArea(const Mesh& mesh) {
        float area = 0;
        // Needs a mesh with at least one submesh, as back() of an empty vector is undefined.
        const std::vector<std::uint32_t>& caps = mesh.submeshes.back();
        // Written as `i + 2 < size` because the size is unsigned: `size - 2` would wrap to a huge
        // number for an empty submesh.
        for (std::size_t i = 0; i + 2 < caps.size(); i += 3) {
            const Vector3 a = mesh.positions[caps[i]], b = mesh.positions[caps[i + 1]], c = mesh.positions[caps[i + 2]];
            area += Cross(b - a, c - a).Length() / 2;
        }
        return area;
    }

    /// The area in which a plane, in the mesh's space, meets a closed mesh: what the caps must cover, no more and no
    /// less.
    static float SectionArea(const Mesh& mesh, Vector3 point, Vector3 normal) {
        // Around the outline that the plane draws through the triangles, each piece taken in the triangle's own turn.
        const auto side = [&](Vector3 p) { return Dot(p - point, normal); };
        // The distances from the plane tell how far along the edge it is met: with 3 at p and -1
        // at q, at 3 / 4 of the way. The divisor is never 0, because this is called only for ends
        // on different sides. The result is relative to `point`, which thus becomes the origin for
        // the area.
        const auto crossing = [&](Vector3 p, Vector3 q) { return Lerp(p, q, side(p) / (side(p) - side(q))) - point; };
        float twiceArea = 0;
        ForEachTriangle(mesh, [&](Vector3 a, Vector3 b, Vector3 c) {
            const Vector3 corners[] = {a, b, c};
            std::optional<Vector3> in, out;
            for (int k = 0; k < 3; ++k) {
                const Vector3 p = corners[k], q = corners[(k + 1) % 3];
                // A corner exactly on the plane counts as below it in both conditions. So a
                // triangle has either one edge going out and one coming in, or neither, and no
                // piece of the outline is taken twice.
                if (side(p) > 0 && side(q) <= 0)
                    out = crossing(p, q);
                else if (side(p) <= 0 && side(q) > 0)
                    in = crossing(p, q);
            }
            // The product is twice the signed area of the triangle between `point` and this piece:
            // (1, 0) to (0, 1) gives 1 for an area of 1/2. Around a closed outline the parts
            // outside cancel, so `point` need not lie inside it.
            if (in && out)
                twiceArea += Dot(Cross(*in, *out), normal);
        });
        // The sign depends only on which way the normal points.
        return Abs(twiceArea) / 2;
    }

    // Takes the plane as SectionArea does, with a normal of length 1. A mesh without vertices
    // gives Infinity.
    static float NearestVertex(const Mesh& mesh, Vector3 point, Vector3 normal) {
        float nearest = Infinity;
        for (const Vector3 p : mesh.positions)
            nearest = Min(nearest, Abs(Dot(p - point, normal)));
        return nearest;
    }

    /// Taps once the head is where `isAimed` says, while a log is on the block, and gives where the head was.
    float TapWhen(const std::function<bool(float)>& isAimed) {
        // `isAimed` is asked only while the gauge is shown, so it may rely on a log being ready.
        // If the wait runs out, the failure is recorded but the tap still follows.
        EXPECT_TRUE(WaitUntil([&] { return IsGaugeShown() && isAimed(Head()); }));
        // Read before the tap, so that the caller gets the position that `isAimed` accepted.
        const float head = Head();
        Tap();
        return head;
    }
};

TEST_F(ChoppingWoodTest, EverySplittingSwingCutsTheLogIntoTwoWholeHalves) {
    struct Case {
        const char* swing;
        /// Of the marker through which the swing cuts.
        const char* plane;
        std::function<bool(const Controller::Settings&, float)> isAimed;
    };
    const Case cases[] = {
        {"perfect", "PerfectPlane",
         [](const auto& s, float head) { return CentredBand(s.perfectWidth).Contains(head); }},
        {"good on the left", "GoodLeftPlane",
         [](const auto& s, float head) {
             // The good band surrounds the perfect one, which has to be taken out. With widths of
             // 0.3 and 0.1 this leaves 0.35 up to, but not including, 0.45.
             return head < 0.5f && CentredBand(s.goodWidth).Contains(head) &&
                    !CentredBand(s.perfectWidth).Contains(head);
         }},
        {"good on the right", "GoodRightPlane",
         [](const auto& s, float head) {
             return head > 0.5f && CentredBand(s.goodWidth).Contains(head) &&
                    !CentredBand(s.perfectWidth).Contains(head);
         }},
    };
    for (const Case& c : cases) {
        // Every swing gets a newly opened level, so front() is an uncut log each time.
        Open("ChopWood");
        float expectedArea = 0;
        // Measures inside the condition, at the moment it first holds, since the mesh has to be
        // taken whole, before the tap.
        TapWhen([&](float head) {
            if (!c.isAimed(Settings(), head))
                return false;
            // The log stands on the block now: where the plane will meet it.
            const MeshRenderer& log = *Woods().front()->GetObject().GetComponentInChildren<MeshRenderer>();
            const Transform& marker = *Level().GetTransform().Find(c.plane);
            // The marker is brought into the space of the log's mesh, where the vertices are. Its
            // right axis is the normal of the cut, normalized again because a scaled log would
            // change its length.
            const Matrix4 toMesh = log.GetTransform().WorldToLocal();
            const Vector3 point = toMesh.MultiplyPoint(marker.Position()),
                          normal = toMesh.MultiplyVector(marker.Right()).Normalized();
            expectedArea = SectionArea(*log.GetMesh(), point, normal);
            EXPECT_GT(NearestVertex(*log.GetMesh(), point, normal), LeastVertexDistance) << c.swing;
            return true;
        });
        // Ends the whole test on failure, because halves[0] and halves[1] are read below.
        ASSERT_TRUE(WaitUntil([&] { return Halves(*Woods().front()).size() == 2; }, 3)) << c.swing;
        EXPECT_EQ(Pulses(), std::vector{HapticPattern::MediumImpact}) << c.swing;
        const std::vector<const MeshRenderer*> halves = Halves(*Woods().front());
        const float left = CapArea(*halves[0]->GetMesh()), right = CapArea(*halves[1]->GetMesh());
        // Were this 0, the tolerances below would be 0 too, and two halves without any cut faces
        // would pass.
        EXPECT_GT(expectedArea, 0) << c.swing;
        // A cap with a hole would fall short of the section, and one with overlapping triangles
        // would exceed it.
        EXPECT_NEAR(left, expectedArea, expectedArea * 0.005f) << c.swing;
        EXPECT_NEAR(right, expectedArea, expectedArea * 0.005f) << c.swing;
        for (const MeshRenderer* half : halves)
            EXPECT_NEAR(OpenLengthOf(*half->GetMesh()), 0, 0.001f) << c.swing;
        // The halves fly apart under physics.
        const auto middle = [](const MeshRenderer& half) {
            // The centre of the bounds follows the shape of the half, while the origin of its
            // object need not lie within it.
            return half.GetTransform().LocalToWorld().MultiplyPoint(half.GetMesh()->bounds.Center());
        };
        // Taken before the wait, so only the distance gained after the split counts towards
        // HalvesFlyApart.
        const float splitApart = Distance(middle(*halves[0]), middle(*halves[1]));
        Play().Wait(1.5f);
        EXPECT_GT(Distance(middle(*halves[0]), middle(*halves[1])), splitApart + HalvesFlyApart) << c.swing;
        // And come down clear of the woodcutter's legs, whole in the picture.
        const Vector3 feet = Level().GetTransform().Find("Woodcutter")->Position();
        const Camera& camera = Level().GetMainCamera();
        for (const MeshRenderer* half : halves) {
            const Vector3 offset = middle(*half) - feet;
            // Measured over the ground, in x and z, so that a half resting at some height is not
            // taken for one that is clear.
            EXPECT_GT(Vector2(offset.x, offset.z).Length(), HalvesClearOfTheFeet) << c.swing;
            for (const Vector3 point : half->GetMesh()->positions) {
                const Vector3 seen =
                    camera.WorldToScreenPoint(half->GetTransform().LocalToWorld().MultiplyPoint(point));
                // Holds for every vertex, not just the middle, and a point exactly on the border
                // of the screen already fails.
                EXPECT_TRUE(seen.x > 0 && seen.x < Screen::Width && seen.y > 0 && seen.y < Screen::Height)
                    << c.swing << " " << seen.x << " " << seen.y;
            }
        }
    }
}

TEST_F(ChoppingWoodTest, TheAxeKeepsClearOfTheWoodcuttersHeadThroughEverySwing) {
    // Beyond the head's own shape, in metres of the rig.
    constexpr float Margin = 0.03f;
    constexpr Vector3 HeadBone{0, 1.25f, 0};
    struct Case {
        const char* swing;
        std::function<bool(const Controller::Settings&, float)> isAimed;
    };
    const auto isGood = [](const auto& s, float head) { return CentredBand(s.goodWidth).Contains(head); };
    const auto isPerfect = [](const auto& s, float head) { return CentredBand(s.perfectWidth).Contains(head); };
    // The misses first, since the level ends with its last log.
    const Case cases[] = {
        {"missed low", [&](const auto& s, float head) { return head < 0.5f && !isGood(s, head); }},
        {"missed high", [&](const auto& s, float head) { return head > 0.5f && !isGood(s, head); }},
        {"good low", [&](const auto& s, float head) { return head < 0.5f && isGood(s, head) && !isPerfect(s, head); }},
        {"good high", [&](const auto& s, float head) { return head > 0.5f && isGood(s, head) && !isPerfect(s, head); }},
        {"perfect", isPerfect},
    };
    // One opening serves all five swings: a miss leaves its log standing, and each of the three
    // hits uses one up.
    Open("ChopWood");
    const Transform& woodcutter = *Level().GetTransform().Find("Woodcutter");
    const Transform& head = *woodcutter.Find("Head");
    const MeshRenderer& axe = *woodcutter.Find("Axe")->GetObject().GetComponent<MeshRenderer>();
    for (const Case& c : cases) {
        TapWhen([&](float at) { return c.isAimed(Settings(), at); });
        // Keeps the least distance over all vertices of the axe in the 60 frames, one second,
        // after the tap.
        float nearest = Infinity;
        for (int frame = 0; frame < 60; ++frame) {
            Play().Step();
            // Worked out anew in each frame, since the axe moves and the head may: from the axe's
            // mesh to the world, then into the head's space.
            const Matrix4 toHead = head.WorldToLocal() * axe.GetTransform().LocalToWorld();
            for (const Vector3 point : axe.GetMesh()->positions) {
                // HeadCenter and HeadBone share a space, so their difference is the centre of the
                // head as seen from its bone. Taking it away puts the origin in the middle of the
                // head.
                const Vector3 p = toHead.MultiplyPoint(point) - (Human::HeadCenter - HeadBone);
                const Vector3 radii = Human::HeadRadii + Vector3::All(Margin);
                // Dividing by the radii turns the widened ellipsoid into a sphere of radius 1, so
                // a length above 1 lies outside. With a radius of 0.1 and the margin of 0.03, a
                // point 0.26 out along that axis gives 2.
                nearest = Min(nearest, Vector3{p.x / radii.x, p.y / radii.y, p.z / radii.z}.Length());
            }
        }
        EXPECT_GT(nearest, 1) << c.swing;
    }
}

TEST_F(ChoppingWoodTest, AMissLeavesTheLogAndTheHeadForTheNextTap) {
    Open("ChopWood");
    // A band 0.36 wide begins at 0.32, so the tap is made with the head below 0.27.
    const float goodLow = CentredBand(0.36f).Min();
    const float tappedAt = TapWhen([&](float head) { return head < goodLow - 0.05f; });
    Play().Wait(0.1f);
    EXPECT_FALSE(IsGaugeShown());
    ASSERT_TRUE(WaitUntil([&] { return IsGaugeShown(); }, 3));
    // It goes on from where it stood, by the one step of the frame in which the gauge came back.
    EXPECT_NEAR(Head(), tappedAt, Settings().moveSpeed * OneFrame * 1.01f);
    // Together with the line above: the head has moved, but by no more than one frame's way, so it
    // neither stood still nor ran on while the gauge was hidden.
    EXPECT_NE(Head(), tappedAt);
    EXPECT_TRUE(Pulses().empty());
    EXPECT_TRUE(Halves(*Woods().front()).empty());
    EXPECT_FALSE(Level().IsLevelCompleted());
}

TEST_F(ChoppingWoodTest, TheHeadStopsAtAnEndForOneFrameAndTurnsBack) {
    Open("ChopWood");
    // The comparison is exact because the head has to land on the end itself; one that turned
    // within a step would hardly ever show 0 or 1.
    ASSERT_TRUE(WaitUntil([&] { return IsGaugeShown() && (Head() == 1 || Head() == 0); }));
    const float end = Head();
    Play().Wait(OneFrame);
    EXPECT_NE(Head(), end);
    // A head that jumped to the other end would be 1 away, not just a small step.
    EXPECT_LT(Abs(Head() - end), 0.1f);
}

TEST_F(ChoppingWoodTest, OnlyTheCountedLogsAreChoppedAndTheLevelEndsAfterTheLast) {
    Open("ChopWood");
    Play().PlayLevel();
    ASSERT_TRUE(Level().IsLevelCompleted());
    const std::vector<Wood*> woods = Woods();
    ASSERT_EQ(std::ssize(woods), ChoppingWoodData::MaxWoodCount);
    for (int i = 0; i < std::ssize(woods); ++i) {
        // The first woodCount logs take part and end up in two halves; those after them stay
        // switched off and whole.
        const bool counts = i < Settings().woodCount;
        EXPECT_EQ(woods[i]->GetObject().IsActiveSelf(), counts) << i;
        EXPECT_EQ(Halves(*woods[i]).size(), counts ? 2u : 0u) << i;
    }
    // One pulse for each log, so neither a miss nor the end of the level adds one.
    EXPECT_EQ(Pulses(), std::vector(Settings().woodCount, HapticPattern::MediumImpact));
    EXPECT_FALSE(IsGaugeShown());
}

TEST_F(ChoppingWoodTest, SettingsWithWhichTheLevelCouldNeverEndAreRefused) {
    struct Case {
        const char* json;
        const char* field;
    };
    for (const Case& c : {
             // Each case has one fault, and the message has to name its field. A MoveSpeed of 0
             // would keep the head where it is, and one left out is refused as well, not replaced
             // by a default.
             Case{R"({"WoodCount": 0, "MoveSpeed": 1, "GoodWidth": 0.3, "PerfectWidth": 0.1})", "WoodCount"},
             {R"({"WoodCount": 6, "MoveSpeed": 1, "GoodWidth": 0.3, "PerfectWidth": 0.1})", "WoodCount"},
             {R"({"WoodCount": 3, "MoveSpeed": 0, "GoodWidth": 0.3, "PerfectWidth": 0.1})", "MoveSpeed"},
             {R"({"WoodCount": 3, "GoodWidth": 0.3, "PerfectWidth": 0.1})", "MoveSpeed"},
             {R"({"WoodCount": 3, "MoveSpeed": 1, "GoodWidth": 0, "PerfectWidth": 0})", "GoodWidth"},
             {R"({"WoodCount": 3, "MoveSpeed": 1, "GoodWidth": 1.2, "PerfectWidth": 0.1})", "GoodWidth"},
         }) {
        const std::string refusal = Refusal<ChoppingWoodData>(c.json);
        EXPECT_NE(refusal.find(c.field), std::string::npos) << c.json << " gave: " << refusal;
        // The message has to lead to the file as well as to the field.
        EXPECT_NE(refusal.find("Level.json"), std::string::npos) << refusal;
    }
    // An empty refusal means the settings are accepted. A good band without width is allowed here,
    // because a perfect tap can still split every log.
    EXPECT_EQ(Refusal<ChoppingWoodData>(R"({"WoodCount": 3, "MoveSpeed": 1, "GoodWidth": 0, "PerfectWidth": 0.1})"),
              "");
}

} // namespace
} // namespace Keldor::ChoppingWood
