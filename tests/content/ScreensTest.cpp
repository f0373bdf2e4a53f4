/*
 * Exercises the tutorial overlay, with its label, moving hand and dots, and the set of emoji
 * pictures. The fixture adds a drag hint below a level object, and the tests show it, let time
 * pass and read what is on the stage. Closing depends on both the lock time and a press, so the
 * tests vary the two separately.
 */
#include "content/screens/Kit.h"
#include "content/screens/Tutorial.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "support/RuntimeTest.h"

#include <set>

namespace Keldor::Screens {
namespace {

class TutorialTest : public RuntimeTest {
protected:
    bool isShown() const { return tutorial.GetObject().IsActiveSelf(); }

    SceneObject& level = SceneObject::Create("Level");
    UITutorialControllerV2& tutorial =
        AddTutorial(level, {.text = "Drag it", .gesture = Gesture::Drag, .from = {200, 500}, .to = {800, 900}});
};

TEST_F(TutorialTest, RemembersAPressUntilTheLockHasPassedInRealTime) {
    EXPECT_FALSE(isShown());
    int closes = 0;
    // Scaled time stands still from here on, so only a lock that counts real time can run out.
    Time::SetScale(0);
    tutorial.SetLockTime(3);
    tutorial.SetOnCloseCallback([&] { ++closes; });
    tutorial.Show();
    // Pressed at the start of the lock of 3 seconds: the hint is still up after 2.9 and gone after
    // 3.1, without a second press.
    Tap(Screen::Center);
    StepSeconds(2.9f);
    EXPECT_TRUE(isShown());
    StepSeconds(0.2f);
    EXPECT_FALSE(isShown());

    // Show forgets the earlier press, so the hint now outlasts its lock for want of a new one.
    // Hide then closes it without the callback, and the count stays at 1.
    tutorial.Show();
    StepSeconds(10);
    EXPECT_TRUE(isShown());
    tutorial.Hide();
    EXPECT_EQ(closes, 1);
}

TEST_F(TutorialTest, KeepsItsTextUnlessGivenAnotherAndCatchesNoPresses) {
    const Label& label = *level.GetComponentInChildren<Label>();
    tutorial.Show();
    EXPECT_EQ(label.Text(), "Drag it");
    tutorial.SetText("Again");
    tutorial.Show();
    EXPECT_EQ(label.Text(), "Again");
    // If the hint caught the pointer here, the level below would miss the very drag it asks for.
    EXPECT_FALSE(Pointer::IsOverWidget({200, 500}));
    EXPECT_FALSE(Pointer::IsOverWidget(label.ScreenRect().Center()));
}

TEST_F(TutorialTest, HandGoesFromOnePointToTheOther) {
    tutorial.Show();
    const Transform& hand = *level.GetTransform().Find("Hand");
    // The points are awaited in turn, so the hand must reach the end after the start.
    for (const Vector2 point : {Vector2{200, 500}, Vector2{800, 900}})
        EXPECT_TRUE(StepUntil([&] { return Distance(hand.Position().XY(), point) < 1; }, 2));
}

TEST_F(TutorialTest, AHandGivenAWayPassesEachCornerAndItsDotsLieAlongIt) {
    const std::vector<Vector2> way{{200, 500}, {800, 500}, {800, 1100}};
    AddTutorial(level, {.gesture = Gesture::Drag, .way = way}).Show();
    // The fixture's own tutorial hangs below the same level, so the one just added is the last
    // child.
    const Transform& hand = *level.GetTransform().Children().back()->Find("Hand");
    for (const Vector2 point : way)
        EXPECT_TRUE(StepUntil([&] { return Distance(hand.Position().XY(), point) < 1; }, 4)) << point.x << point.y;
    int dots = 0;
    for (const Image* dot : level.GetTransform().Children().back()->GetObject().GetComponentsInChildren<Image>()) {
        if (dot->Name() != "Dot" || dot->Alpha() == 0)
            continue;
        ++dots;
        const Vector2 at = dot->GetTransform().Position().XY();
        // The way has a level leg at y 500 and an upright one at x 800. A dot at (650, 500) lies
        // on the first; one at (500, 800), cutting the corner, fits neither.
        const bool isAlong =
            (Abs(at.y - 500) < 1 && at.x > 199 && at.x < 801) || (Abs(at.x - 800) < 1 && at.y > 499 && at.y < 1101);
        EXPECT_TRUE(isAlong) << at.x << " " << at.y;
    }
    EXPECT_GT(dots, 10);
}

TEST_F(TutorialTest, FirstShowWorksUnderAParentThatWasNeverActive) {
    UITutorialControllerV2& late = Instantiate([]() -> UITutorialControllerV2& {
        SceneObject& duel = SceneObject::Create("Duel");
        duel.SetActive(false);
        return AddTutorial(duel, {});
    });
    // Hidden while its parent is still inactive. The later Show has to win even if the overlay is
    // created only then, when OnCreate hides whatever was not asked to show.
    late.Hide();
    late.GetObject().Parent()->SetActive(true);
    late.Show();
    EXPECT_TRUE(late.IsActiveAndEnabled());
}

using EmojiTest = RuntimeTest;

TEST_F(EmojiTest, EveryThoughtHasAPictureOfItsOwn) {
    RegisterEmoji();
    // A set of raw pixels, so two names with the same picture count once and bring the total below
    // 42.
    std::set<std::vector<std::uint8_t>> pictures;
    for (const std::string name : EmojiNames())
        pictures.insert(Resources::Load<SpritePtr>("Emoji/Emoji" + name)->texture->pixels);
    EXPECT_EQ(pictures.size(), 42u);
}

} // namespace
} // namespace Keldor::Screens
