// The dress-up room through the real touch path: the pad (one choice per
// opening, the close button, the back-key mark), the boy's pad for patient
// 3, and the next button's picture for the drawing board, compared as
// pixels on the headless GL context, with its failure falling back to the
// board's plain picture.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Design.h"
#include "DressupView.h"
#include "LevelScreen.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "RoomFixture.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"
#include "VYNNavigation.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Scene.h"
#include "stage_test/HeadlessScreen.h"

using stage::Point;
using stage::testing::Harness;
using stage::testing::HeadlessScreen;

namespace {

class DressupViewTest : public rooms_test::RoomTest {
protected:
    DressupView* openRoom() {
        DressupView* view = open<DressupView>();
        harness_.stepSeconds(0.2);
        return view;
    }
    DressupView* view() const { return running<DressupView>(); }

    // Taps the centre of a menu item (found by its picture).
    void tapPicture(const std::string& picture) {
        // The assertion leaves just this helper: a missing picture is reported as a failure, but
        // the calling test carries on with its next line.
        stage::Sprite* sprite = byPicture(picture);
        ASSERT_NE(sprite, nullptr) << picture;
        const Point c = centreOf(sprite);
        harness_.tap(Point(std::round(c.x), std::round(c.y)));
    }
    // The 0.6 s let the pad grow to scale 1. The picture is the girls' button, so a test for
    // patient 3 has to tap the boy's button itself.
    void openPad() {
        tapPicture("Dress-Up-Button.png");
        harness_.stepSeconds(0.6);
    }
    // Steps no time after the tap, so a test can check what the choice changes at once, before the
    // dress is put on and the pad has shrunk.
    void chooseDress(int n) { tapPicture("Girl_Dress_" + std::to_string(n) + ".png"); }

    bool dressShown() const { return shown(view()->patient()->dress()); }
    bool clothShown() const {
        PatientCharacter* c = view()->patient();
        return shown(c->part(CharacterPart::ClothTop)) && shown(c->part(CharacterPart::ClothBottom));
    }
    bool nextShown() const { return shown(view()->fetchChrome()->nextMenu()); }

    // A node's box in design points.
    static stage::Rect worldBox(const stage::Node* node) {
        const stage::Point a = node->convertToWorldSpace(Point(0, 0));
        const stage::Point b = node->convertToWorldSpace(
            Point(node->getContentSize().width, node->getContentSize().height));
        return stage::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    // The pad's buttons: the five dresses and the close button.
    std::vector<stage::Node*> padItems(DressupView* v) const {
        std::vector<stage::Node*> items;
        for (int n = 1; n <= 5; ++n) items.push_back(byPicture("Girl_Dress_" + std::to_string(n) + ".png"));
        items.push_back(Harness::findByPicture(v->fetchPad(), "Menu_close.png"));
        return items;
    }
};

}  // namespace

TEST_F(DressupViewTest, OneChoicePerOpeningThenTheDressWithTheSparkle) {
    DressupView* v = openRoom();
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 0);
    openPad();
    EXPECT_TRUE(v->fetchPadOpen());
    EXPECT_FALSE(nextShown());
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 1);

    chooseDress(2);
    EXPECT_EQ(v->fetchChosenDress(), 2);
    EXPECT_FALSE(v->fetchPadOpen());
    EXPECT_EQ(effectCount("dress up.mp3"), 1);
    EXPECT_TRUE(harness_.log().contains("Tag = 2"));
    chooseDress(4);  // the pad is still there, but takes no second choice
    EXPECT_EQ(v->fetchChosenDress(), 2);
    EXPECT_EQ(effectCount("dress up.mp3"), 1);
    EXPECT_FALSE(dressShown()) << "put on while the pad hides it";

    harness_.stepSeconds(0.6);
    EXPECT_TRUE(dressShown());
    EXPECT_FALSE(clothShown());
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(v->fetchSparkle()->isActive());
    EXPECT_EQ(effectCount("Partical (1).mp3"), 1);
    // At the dress as it stands on screen (its layer breathes on).
    VYNImage* dress = v->patient()->dress();
    const Point dressAt = dress->getParent()->convertToWorldSpace(dress->getPosition());
    EXPECT_NEAR(v->fetchSparkle()->getPositionX(), dressAt.x, 1.5);
    EXPECT_NEAR(v->fetchSparkle()->getPositionY(), dressAt.y, 1.5);
    harness_.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 0);
    EXPECT_EQ(byPicture("Girl_Dress_Use_2.png"), v->patient()->dress());

    // A new opening takes a new choice; the result follows it.
    openPad();
    chooseDress(5);
    harness_.stepSeconds(0.9);
    EXPECT_EQ(v->fetchChosenDress(), 5);
    EXPECT_EQ(byPicture("Girl_Dress_Use_5.png"), v->patient()->dress());
}

TEST_F(DressupViewTest, TheCloseButtonShowsTheClothesAndAlwaysPlaysItsSound) {
    DressupView* v = openRoom();
    openPad();
    tapPicture("Menu_close.png");
    // A count of 1 also shows that opening the pad does not play this sound.
    EXPECT_EQ(effectCount("dress up.mp3"), 1);
    EXPECT_FALSE(v->fetchPadOpen());
    harness_.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 0);
    EXPECT_FALSE(dressShown());
    EXPECT_TRUE(clothShown());
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(effectCount("Partical (1).mp3"), 0) << "no sparkle";

    // Closed already: only the sound.
    v->Popup_Close2(nullptr);
    // The handler was called directly, with no sender. One more sound makes 2 in all, and the
    // scale must stay 0.
    EXPECT_EQ(effectCount("dress up.mp3"), 2);
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 0);

    // Reopened and closed without a new choice: the earlier dress again.
    openPad();
    chooseDress(3);
    harness_.stepSeconds(0.9);
    openPad();
    tapPicture("Menu_close.png");
    harness_.stepSeconds(0.3);
    // In the first half no dress had been chosen, so closing showed the clothes; now dress 3
    // counts and the clothes stay hidden.
    EXPECT_TRUE(dressShown());
    EXPECT_FALSE(clothShown());
}

TEST_F(DressupViewTest, ThePadOpensAgainRightAfterAChoice) {
    DressupView* v = openRoom();
    openPad();
    chooseDress(1);
    harness_.stepSeconds(0.2);
    // Before the closing 0.6 s after the choice the pad still lies over most
    // of the button (dress 4 covers its middle): tap where no pad item is.
    const stage::Rect button = worldBox(v->fetchDressUpButton());
    Point free(-1, -1);
    for (float y = button.getMinY() + 1; y < button.getMaxY() && free.x < 0; y += 1) {
        for (float x = button.getMinX() + 1; x < button.getMaxX() && free.x < 0; x += 1) {
            bool covered = false;
            for (stage::Node* item : padItems(v)) covered = covered || worldBox(item).containsPoint(Point(x, y));
            if (!covered) free = Point(x, y);
        }
    }
    ASSERT_GE(free.x, 0) << "the open pad covers the whole button";
    harness_.tap(free);
    EXPECT_TRUE(v->fetchPadOpen()) << "the tap did not reach the button";
    harness_.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 0) << "the closing shrank it";
    openPad();
    EXPECT_TRUE(v->fetchPadOpen());
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 1);
    chooseDress(4);
    EXPECT_EQ(v->fetchChosenDress(), 4);
}

TEST_F(DressupViewTest, TheBackKeyMarkClosesFirstAndOnlyTheNextBackKeyLeaves) {
    DressupView* v = openRoom();
    openPad();
    chooseDress(2);
    // Lets the pad close completely, so the first back key below meets a closed pad with its mark
    // still set.
    harness_.stepSeconds(0.9);
    ASSERT_EQ(effectCount("Partical (1).mp3"), 1);
    EXPECT_TRUE(v->fetchBackKeyMark()) << "a choice does not clear it";

    harness_.pressBack();
    EXPECT_FALSE(v->fetchBackKeyMark());
    EXPECT_EQ(effectCount("Partical (1).mp3"), 2) << "the closing with the sparkle, pad already closed";
    EXPECT_TRUE(dressShown());
    // Gives a wrongly started change of scene two frames to show itself before the room is
    // checked.
    harness_.stepFrames(2);
    EXPECT_EQ(running<DressupView>(), v) << "still in the room";

    harness_.pressBack();
    harness_.stepFrames(2);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(DressupViewTest, TheBackKeyWithThePadOpenClosesItWithTheClothes) {
    DressupView* v = openRoom();
    openPad();
    harness_.pressBack();
    harness_.stepSeconds(0.3);
    EXPECT_FALSE(v->fetchPadOpen());
    EXPECT_FLOAT_EQ(v->fetchPad()->getScale(), 0);
    EXPECT_TRUE(clothShown());
    EXPECT_TRUE(nextShown());
    // Unlike the close button, which leaves this count at 0 when no dress was chosen, the back key
    // plays the sparkle's sound even then.
    EXPECT_EQ(effectCount("Partical (1).mp3"), 1);
}

TEST_F(DressupViewTest, EachPatientGetsTheirOwnPadAndDressSpots) {
    struct Case {
        int patient;
        const char* button;
        const char* dressButton;  // of dress 1
        Point dressButtonAt;      // layout units
        const char* dressPicture; // of dress 5, on the patient
        Point dress5At;           // layout units
    };
    const Case cases[] = {
        {1, "Dress-Up-Button.png", "Girl_Dress_1.png", {167, 727}, "Girl_Dress_Use_5.png", {347, 416}},
        {3, "Dress-Up-Button_boy.png", "Boy_Dress_1.png", {147, 717}, "Boy_Dress_Use_5.png", {347, 351}},
        {4, "Dress-Up-Button.png", "Girl_Dress_1.png", {167, 727}, "Girl_Dress_Use_5.png", {349, 413}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patient);
        Character_Selected = c.patient;
        DressupView* v = openRoom();
        tapPicture(c.button);
        harness_.stepSeconds(0.6);
        stage::Sprite* dressButton = byPicture(c.dressButton);
        ASSERT_NE(dressButton, nullptr);
        const Point buttonAt = dressButton->getParent()->getParent()->getPosition();
        EXPECT_NEAR(buttonAt.x, at(c.dressButtonAt.x, 0).x, 1e-3);
        EXPECT_NEAR(buttonAt.y, at(0, c.dressButtonAt.y).y, 1e-3);
        const std::string five = std::string(c.dressButton).replace(std::string(c.dressButton).find('1'), 1, "5");
        tapPicture(five);
        EXPECT_EQ(byPicture(c.dressPicture), v->patient()->dress());
        EXPECT_NEAR(v->patient()->dress()->getPositionX(), at(c.dress5At.x, 0).x, 1e-3);
        EXPECT_NEAR(v->patient()->dress()->getPositionY(), at(0, c.dress5At.y).y, 1e-3);
    }
}

// --- The picture for the drawing board ---------------------------------------

namespace {

class DressupSnapshotTest : public DressupViewTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override {
        VYNNavigation::resume();
        gl_.stop();
    }

    void tapNext() {
        const Point c = centreOf(view()->fetchChrome()->nextItem());
        harness_.tap(Point(std::round(c.x), std::round(c.y)));
    }
    std::string savedPath() const { return harness_.writableDir() + "/Image_Save.png"; }
    // The picture is encoded and written on a worker: frames run, a
    // millisecond apart, until `done` holds. False if it never does within a
    // few seconds.
    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            harness_.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Until the board's fade has begun, which happens only once the file is
    // complete (or its save has failed).
    bool stepUntilTheBoardIsOnItsWay() {
        return stepUntil([this] { return stage::Director::getInstance()->getNextScene() || !view(); });
    }

    stage::testing::HeadlessScreen gl_;
};

}  // namespace

TEST_F(DressupSnapshotTest, ShowsThePatientRoomAndRoadWithoutTheButtons) {
    DressupView* v = openRoom();
    openPad();
    chooseDress(3);
    harness_.stepSeconds(1.0);
    // Everything still: no breathing, road or blinking between the frames.
    VYNNavigation::pause();
    harness_.stepFrames(1);
    const stage::Image withButtons = gl_.read();

    PlaySceneChrome* chrome = v->fetchChrome();
    for (stage::Node* n : {static_cast<stage::Node*>(chrome->homeItem()), static_cast<stage::Node*>(chrome->nextItem()),
                           static_cast<stage::Node*>(v->fetchDressUpButton())})
        n->setVisible(false);
    harness_.stepFrames(1);
    const stage::Image expected = gl_.read();
    for (stage::Node* n : {static_cast<stage::Node*>(chrome->homeItem()), static_cast<stage::Node*>(chrome->nextItem()),
                           static_cast<stage::Node*>(v->fetchDressUpButton())})
        n->setVisible(true);

    tapNext();
    EXPECT_FALSE(shown(chrome->homeItem())) << "the home button stays hidden";
    EXPECT_TRUE(shown(chrome->nextItem()));
    EXPECT_TRUE(shown(v->fetchDressUpButton()));
    // Paused, the room stays as it is while the picture is written.
    ASSERT_TRUE(stepUntil([this] { return stage::FileUtils::getInstance()->isFileExist(savedPath()); }));

    stage::Image saved;
    ASSERT_TRUE(saved.initWithFile(savedPath()));
    ASSERT_EQ(saved.width(), 320);
    ASSERT_EQ(saved.height(), 480);
    int worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < 480; y += 2) {
        for (int x = 0; x < 320; x += 2) {
            const int d = HeadlessScreen::channelDifference(saved, expected, x, y);
            if (d > worst) worst = d, wx = x, wy = 479 - y;
        }
    }
    EXPECT_LE(worst, 6) << "at design point " << wx << "," << wy;
    // The buttons really were on screen.
    for (Point p : {at(130, 950), at(650, 950), at(130, 300)}) {
        const int x = static_cast<int>(p.x), y = 479 - static_cast<int>(p.y);
        EXPECT_GT(HeadlessScreen::channelDifference(withButtons, expected, x, y), 40) << p.x << "," << p.y;
    }

    // On to the drawing board, over this picture.
    VYNNavigation::resume();
    harness_.stepSeconds(1.2);
    Design* board = running<Design>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->fetchBackgroundFromSave());
}

TEST_F(DressupSnapshotTest, OnAFrameOf640By960ThePictureHasTheFramesPixelsAndTheBoardScalesItToTheWindow) {
    stage::GLView::getInstance()->setFrameSize(640, 960);
    openRoom();
    tapNext();
    ASSERT_TRUE(stepUntilTheBoardIsOnItsWay());
    stage::Image saved;
    ASSERT_TRUE(saved.initWithFile(savedPath()));
    EXPECT_EQ(saved.width(), 640);
    EXPECT_EQ(saved.height(), 960);
    harness_.stepSeconds(1.2);
    Design* board = running<Design>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->fetchBackgroundFromSave());
    const stage::Rect box = board->fetchBackground()->boundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 320);
    EXPECT_FLOAT_EQ(box.size.height, 480);
    EXPECT_FLOAT_EQ(box.origin.x, 0);
    EXPECT_FLOAT_EQ(box.origin.y, 0);
}

TEST_F(DressupSnapshotTest, TheBoardIsBuiltOnlyOnceThePictureIsWrittenAndOnlyOnce) {
    DressupView* v = openRoom();
    stage::Director* director = stage::Director::getInstance();
    const std::string path = savedPath();
    std::remove(path.c_str());
    tapNext();
    // The tap's frame drew the picture and built nothing more.
    EXPECT_EQ(director->getNextScene(), nullptr);
    EXPECT_EQ(running<DressupView>(), v);
    // A second press meanwhile asks for no second picture and no second board.
    tapNext();
    ASSERT_TRUE(stepUntilTheBoardIsOnItsWay());
    EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(path)) << "the board's fade begins once the file is there";
    harness_.stepSeconds(1.2);
    ASSERT_NE(running<Design>(), nullptr);
    EXPECT_TRUE(running<Design>()->fetchBackgroundFromSave());
}

TEST_F(DressupSnapshotTest, AFailedSaveIsLoggedAndTheBoardFallsBackToItsPlainPicture) {
    // An older picture of the same name, and a disk that fails the save's
    // flush.
    std::vector<uint8_t> grey(320 * 480 * 4, 128);
    stage::Image older;
    ASSERT_TRUE(older.initWithRawData(grey.data(), 320, 480));
    ASSERT_TRUE(older.saveToFile(savedPath(), false));
    stage::FileUtils::getInstance()->setSyncForTesting([](int) {
        errno = EIO;
        return -1;
    });

    openRoom();
    tapNext();
    // The worker's flush fails; the sync hook stays until it has.
    ASSERT_TRUE(stepUntilTheBoardIsOnItsWay());
    stage::FileUtils::getInstance()->setSyncForTesting(nullptr);
    EXPECT_TRUE(harness_.log().containsFragment("could not save Image_Save.png"));
    harness_.stepSeconds(1.2);
    Design* board = running<Design>();
    ASSERT_NE(board, nullptr) << "still goes on to the board";
    EXPECT_FALSE(board->fetchBackgroundFromSave());
}
