// The drawing board through the real touch path on the headless GL context:
// its background, painting (stamps, the panel band, the rainbow, pencils and
// the eraser, read back from the canvas), the panels, the stickers (placing,
// picking, dragging, mirroring, pinching, the wipe) and leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Design.h"
#include "RoomFixture.h"
#include "StickerBoard.h"
#include "GameState.h"
#include "LevelScreen.h"
#include "VYNScroll.h"
#include "VYNImage.h"
#include "VYNScrollingMenu.h"
#include "stage/audio/AudioEngine.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/JniBridge.h"
#include "stage/render/Image.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage_test/Harness.h"
#include "stage_test/HeadlessScreen.h"

using stage::Point;
using stage::testing::Harness;

namespace {

// It averages the horizontal scale 320/768 = 0.4167 and the vertical scale 480/1024 = 0.4688,
// which gives about 0.4427. The pinch test uses it as the smallest sticker scale and twice it,
// 0.8854, as the largest.
const float kU = (320.f / 768 + 480.f / 1024) / 2;  // the layout scale

// Fixture for tests that open the board as the running scene, drive it with touches and read the
// result from the canvas or from the screen. The helpers look the board up again on each call, so
// they follow whichever board was opened last.
class DesignTest : public rooms_test::RoomTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override { gl_.stop(); }

    // Builds the board and lets the paint panels finish sliding in.
    Design* openBoard() {
        open<Design>();
        // The paint panels need 2 s to slide in, so 2.1 s leaves them at x 0 before a test taps an
        // item. A test of the slide itself has to run the scene directly.
        harness_.stepSeconds(2.1);
        return board();
    }
    // Expects the board to be the first child of the running scene. Returns null when there is no
    // scene, when it is empty, or when that child is of another class, as after leaving the board.
    Design* board() const {
        stage::Scene* scene = harness_.runningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<Design*>(scene->getChildren()[0]);
    }

    // The canvas's pixel at a design point (bottom-left origin).
    std::vector<int> canvasAt(Point p) {
        stage::Image image;
        EXPECT_TRUE(board()->fetchCanvas().fetchCanvas()->newImage(image));
        // Image rows run from the top and design points from the bottom, so y is turned over: in a
        // 480-pixel canvas, point y 300 reads row 480 - 1 - 300 = 179. Fractions are cut off. This
        // needs one canvas pixel a point and a point inside the canvas.
        const int x = static_cast<int>(p.x), y = image.height() - 1 - static_cast<int>(p.y);
        const uint8_t* px = image.pixelAt(x, y);
        return {px[0], px[1], px[2], px[3]};
    }

    // Taps an item of a panel strip by its tag, first dragging the strip
    // slowly (no fling) until the item lies well inside the window.
    void tapItem(VYNScroll* panel, int tag) {
        stage::Node* item = Harness::findByTag(panel, tag);
        // A failed ASSERT leaves only this helper; the calling test runs on without the tap, so
        // expect further failures after this one.
        ASSERT_NE(item, nullptr) << "tag " << tag;
        Point p = item->getParent()->convertToWorldSpace(item->getPosition());
        if (p.x > 290) {
            const float y = p.y;
            harness_.touchDown(Point(300, y));
            // The finger travels as far as the item lies right of x 160, the middle of the window.
            // An item at x 400 needs 240 points: the finger goes from 300 to 60 in 48 moves of 5.
            for (float x = 300; x > 300 - (p.x - 160); x -= 5) harness_.touchMove(Point(x - 5, y));
            harness_.touchUp(Point(300 - (p.x - 160), y));
            harness_.stepSeconds(0.3);
            // The strip has moved under the finger, so the position read before the drag is out of
            // date.
            p = item->getParent()->convertToWorldSpace(item->getPosition());
        }
        harness_.tap(Point(std::round(p.x), std::round(p.y)));
    }
    void tapSide(int n) {
        // The side buttons carry the tags 101 and up: 1 opens the paints, 2 the brushes, 3 and 4
        // the two sticker strips, and 5 wipes the board. Callers that go on to tap in a panel
        // first wait 1.1 s.
        stage::Node* item = Harness::findByTag(board(), 100 + n);
        ASSERT_NE(item, nullptr);
        const Point p = item->getParent()->convertToWorldSpace(item->getPosition());
        harness_.tap(Point(std::round(p.x), std::round(p.y)));
    }
    // Places a sticker of the first family and lets it glide to its rest.
    int placeSticker(int number) {
        // Opens the strip, taps the item tagged 3000 + number and waits 0.6 s, longer than the
        // glide takes. The caller gets the new sticker's tag, and the sticker itself already
        // stands at its rest.
        tapSide(3);
        harness_.stepSeconds(1.1);
        tapItem(Buttons_Button_Panel_Menu, 3000 + number);
        harness_.stepSeconds(0.6);
        // Sticker tags count up from 999999, and the count includes stickers already wiped or
        // pushed out. The first gets 999999 and the third 1000001, whatever is left on the board.
        return 999999 + board()->fetchStickers().fetchCount() - 1;
    }
    // Gives null once the sticker with this tag has been removed, which the wipe and the sticker
    // limit tests rely on.
    stage::Sprite* sticker(int tag) const { return board()->fetchStickers().fetchSticker(tag); }

    stage::testing::HeadlessScreen gl_;
};

}  // namespace

TEST_F(DesignTest, BuildsTheBoardInOrder) {
    Design* d = openBoard();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(std::find(hostCalls_.begin(), hostCalls_.end(), "showInterstitialAd"), hostCalls_.end());
    // One canvas pixel for each design point: canvasAt uses design points as pixel positions and
    // would read the wrong place at any other size.
    EXPECT_EQ(d->fetchCanvas().fetchCanvas()->pixelsWide(), 320);
    EXPECT_EQ(d->fetchCanvas().fetchCanvas()->pixelsHigh(), 480);
    EXPECT_EQ(d->fetchCanvas().fetchBrush()->getZOrder(), -1);
    EXPECT_EQ(Harness::findByPicture(d, "Menu_Level.png")->getParent()->getParent()->getZOrder(), 500);
    // Whole-point gap between items: 5 × 320/768 cut to 2.
    auto* items = Paint2_Button_Panel_Menu->fetchMenu();
    const auto& row = items->getChildren();
    // An item is 60 × 320/768 = 25 points wide, so with the gap of 2 neighbouring items stand 27
    // points apart.
    EXPECT_NEAR(row[4]->getPositionX() - row[3]->getPositionX(), 60 * 320.f / 768 + 2, 1e-3);
    // The paint panels slid in over 2 s; the others wait hidden.
    EXPECT_FLOAT_EQ(Paint1_Button_Panel_Menu->getPositionX(), 0);
    EXPECT_FLOAT_EQ(Paint2_Button_Panel_Menu->getPositionX(), 0);
    EXPECT_TRUE(Harness::isShown(Paint2_Button_Panel_Menu->fetchMenu()));
    EXPECT_FALSE(Harness::isShown(Brush_Button_Panel_Menu->fetchMenu()));
    EXPECT_FALSE(d->fetchBackgroundFromSave());
}

TEST_F(DesignTest, PaintPanelsSlideInOverTwoSeconds) {
    // Runs the scene directly, because openBoard would step past the whole slide.
    harness_.runScene(Design::scene());
    // The panels start at -1024 × 320/768 = -426.7 and cover that in 2 s, about 3.6 points in a
    // sixtieth of a second. The tolerance of 4 leaves room for that first frame.
    EXPECT_NEAR(Paint1_Button_Panel_Menu->getPositionX(), -1024 * 320.f / 768, 4);  // one frame in
    harness_.stepSeconds(1.0);
    // Half the time must give half the way, about -213.3, so the slide runs at an even speed.
    EXPECT_NEAR(Paint2_Button_Panel_Menu->getPositionX(), -1024 * 320.f / 768 / 2, 4);
    harness_.stepSeconds(1.05);
    EXPECT_FLOAT_EQ(Paint2_Button_Panel_Menu->getPositionX(), 0);
}

TEST_F(DesignTest, BackgroundIsTheSavedPictureOnlyWhenItDecodes) {
    struct Case {
        const char* why;
        int bytes;  // of a real 320 × 480 picture written first; -1 for no file
        bool fromSave;
    };
    // In the bytes column 0 keeps the whole written file, and a positive number cuts it to that
    // length. 200 bytes are far too few for a 320 × 480 picture, so the file exists but does not
    // decode.
    const Case cases[] = {
        {"no saved picture: the plain background", -1, false},
        {"a saved picture that decodes", 0, true},
        {"a truncated file: the plain background", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = harness_.writableDir() + "/Image_Save.png";
        // The cases share one path, so the file of the case before has to go, or the case without
        // a picture would find one.
        std::remove(path.c_str());
        if (c.bytes >= 0) {
            std::vector<uint8_t> green(320 * 480 * 4);
            // Only the green and alpha bytes are set; red and blue stay at the vector's zeros,
            // which makes every pixel opaque green.
            for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
            stage::Image picture;
            ASSERT_TRUE(picture.initWithRawData(green.data(), 320, 480));
            ASSERT_TRUE(picture.saveToFile(path, false));
            if (c.bytes > 0) {
                std::vector<uint8_t> data;
                ASSERT_TRUE(stage::FileUtils::getInstance()->readFile(path, data));
                data.resize(c.bytes);
                ASSERT_TRUE(stage::FileUtils::getInstance()->writeFileAtomically(path, data.data(), data.size()));
            }
        }
        // Drops the lines of earlier cases, so that the count below holds only what this board
        // logs.
        harness_.log().clear();
        Design* d = openBoard();
        EXPECT_EQ(d->fetchBackgroundFromSave(), c.fromSave);
        EXPECT_EQ(d->fetchBackground()->getContentSize().width, 320);
        EXPECT_EQ(Harness::findByPicture(d, "Background_Drawing.png") != nullptr, !c.fromSave);
        int boardLines = 0;
        for (const stage::LogLine& line : harness_.log().lines()) {
            boardLines += line.tag == "Design" && line.text.find("Image_Save.png") != std::string::npos;
        }
        // Only a file that is there but does not decode is worth a line, and exactly one. A
        // missing picture is the normal first start and stays silent, as does a good one.
        EXPECT_EQ(boardLines, c.bytes > 0 ? 1 : 0);
    }
}

TEST_F(DesignTest, TheBoardShowsASavedPictureOfTheWindowsSizeAndOneOfTwiceItAlike) {
    // The same picture (cells of 40 points in four colours) saved with one
    // and with two pixels a point: the board looks the same over either.
    auto picture = [](int pixelsPerPoint) {
        const int w = 320 * pixelsPerPoint, h = 480 * pixelsPerPoint;
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Dividing by pixelsPerPoint first puts the cells at the same design points in
                // both pictures. Point (90, 50) is column 2, row 1, so (2 + 2 × 1) % 4 = 0; at two
                // pixels a point it is pixel (180, 100) and gives 0 as well.
                const int cell = (x / pixelsPerPoint / 40 + 2 * (y / pixelsPerPoint / 40)) % 4;
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = cell == 0 || cell == 3 ? 220 : 30;
                p[1] = cell == 1 || cell == 3 ? 200 : 40;
                p[2] = cell == 2 ? 210 : 50;
                p[3] = 255;
            }
        stage::Image image;
        EXPECT_TRUE(image.initWithRawData(px.data(), w, h));
        return image;
    };
    const std::string path = harness_.writableDir() + "/Image_Save.png";
    std::vector<stage::Image> frames;
    for (int pixelsPerPoint : {1, 2}) {
        ASSERT_TRUE(picture(pixelsPerPoint).saveToFile(path, false));
        Design* d = openBoard();
        ASSERT_TRUE(d->fetchBackgroundFromSave());
        harness_.stepFrames(1);
        frames.push_back(gl_.read());
    }
    int worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) {
            const int d = stage::testing::HeadlessScreen::channelDifference(frames[0], frames[1], x, y);
            // Keeps the place of the largest difference for the message, with the row turned back
            // into a design y counted from the bottom.
            if (d > worst) worst = d, wx = x, wy = 479 - y;
        }
    EXPECT_LE(worst, 2) << "at design point " << wx << "," << wy;
}

TEST_F(DesignTest, AFortyPointMoveDrawsFortyOneStampsInOnePass) {
    Design* d = openBoard();
    harness_.touchDown(Point(100, 300));
    EXPECT_EQ(d->fetchCanvas().fetchStampCount(), 1) << "the dot on touch-down";
    harness_.touchMove(Point(140, 300));
    // The move over 40 points adds 41 stamps, one more than its length, to the dot from
    // touch-down: 1 + 41 = 42.
    EXPECT_EQ(d->fetchCanvas().fetchStampCount(), 42);
    harness_.touchUp(Point(140, 300));
    // A continuous line: every point along the move is painted.
    for (int x = 100; x <= 140; x += 4) EXPECT_GT(canvasAt(Point(x, 300))[3], 0) << "x " << x;
}

TEST_F(DesignTest, PaintLandsUnderTheFingerWhileTheHostSqueezesTheView) {
    openBoard();
    // The host squeezes the view to 0.92 of its height, keeping the bottom edge.
    harness_.runningScene()->setAnchorPoint(Point(0.5f, 0.0f));
    // With the anchor on the bottom edge, a design point at height 300 shows at 300 × 0.92 = 276.
    // The touches go to 276, and the paint has to land at canvas height 300.
    harness_.runningScene()->setScaleY(0.92f);
    harness_.touchDown(Point(100, 300 * 0.92f));
    harness_.touchUp(Point(100, 300 * 0.92f));
    EXPECT_EQ(canvasAt(Point(100, 300))[3], 255) << "the canvas squeezes with the view";
    // Height 264 is 12 points under the raw touch and 36 under the right place. Paint here would
    // mean the touch was not turned back into the board's own coordinates.
    EXPECT_EQ(canvasAt(Point(100, 300 * 0.92f - 12))[3], 0);
}

TEST_F(DesignTest, AStrokeInTheBandAboveASqueezedBoardLeavesNothingOnTheScreen) {
    openBoard();
    // The host squeezes the view to 0.8125 of its height (a 90-pixel banner
    // on a 480-pixel frame): the board ends at y 390, the band above is empty.
    harness_.runningScene()->setAnchorPoint(Point(0.5f, 0.0f));
    harness_.runningScene()->setScaleY(0.8125f);
    // Draws the squeezed board before the first picture is taken. Otherwise that picture would
    // still show the board at full height, and the band would differ without any stroke.
    harness_.stepFrames(1);
    const stage::Image before = gl_.read();
    harness_.drag(Point(40, 470), Point(200, 470), 8);
    harness_.stepFrames(1);
    const stage::Image after = gl_.read();
    int changed = 0;
    // Rows 0 to 87 are the heights 479 down to 392, which stops 2 points above the board's edge at
    // 390 so that the edge itself is not compared.
    for (int y = 0; y < 480 - 392; ++y)  // top row first: the band
        for (int x = 0; x < 320; ++x) changed += stage::testing::HeadlessScreen::channelDifference(before, after, x, y) > 0;
    EXPECT_EQ(changed, 0) << "the brush shows on the screen above the board";
}

TEST_F(DesignTest, NothingIsPaintedInThePanelBand) {
    Design* d = openBoard();
    const float band = at(0, 200).y;  // 93.75
    // Starts in the band (left of the strips' items, on the bar) and moves along it.
    harness_.touchDown(Point(10, 60));
    harness_.touchMove(Point(10, 80));
    // The band's upper limit, 200 × 480/1024 = 93.75, still belongs to the band: a finger exactly
    // on it paints nothing.
    harness_.touchMove(Point(10, band));
    EXPECT_EQ(d->fetchCanvas().fetchStampCount(), 0);
    // Rising above it paints again.
    harness_.touchMove(Point(10, 120));
    // It is still the same touch, so a stroke that began in the band is not lost for good; it
    // starts to paint once the finger leaves the band.
    EXPECT_GT(d->fetchCanvas().fetchStampCount(), 0);
    harness_.touchUp(Point(10, 120));
    EXPECT_GT(canvasAt(Point(10, 120))[3], 0);
}

TEST_F(DesignTest, TheRainbowStartsAtPureRedAndMovesOnePerStamp) {
    Design* d = openBoard();
    harness_.touchDown(Point(60, 400));
    harness_.touchUp(Point(60, 400));
    EXPECT_EQ(canvasAt(Point(60, 400)), (std::vector<int>{255, 0, 0, 255})) << "the dot is pure red";
    EXPECT_EQ(d->fetchRainbow().fetchColor(), stage::Color3B(255, 0, 0)) << "the dot does not advance it";

    harness_.touchDown(Point(100, 300));
    harness_.touchMove(Point(140, 300));
    harness_.touchUp(Point(140, 300));
    // The second dot leaves the rainbow at red as well, and the 41 stamps of the move raise blue
    // by one each, from 0 to 41.
    EXPECT_EQ(d->fetchRainbow().fetchColor(), stage::Color3B(255, 0, 41));
    EXPECT_EQ(d->fetchCanvas().fetchBrush()->getColor(), stage::Color3B(255, 0, 41));
}

// Each phase moves one channel over 255 steps while the other two stand still: blue up, red down,
// green up, blue down, red up, green down. Six phases make 6 × 255 = 1530 steps.
TEST(RainbowPenTest, RunsSixPhasesAndAFullTurnIn1530Steps) {
    struct Mark {
        int steps;  // from the start
        stage::Color3B color;
        int phase;
    };
    // On a phase's last step the pen already reports the next phase: after 255 steps the colour is
    // full magenta and the phase is 2. The marks must stand in rising order of steps, since one
    // pen walks through them all.
    const Mark marks[] = {
        {0, {255, 0, 0}, 1},     {255, {255, 0, 255}, 2}, {510, {0, 0, 255}, 3},  {765, {0, 255, 255}, 4},
        {1020, {0, 255, 0}, 5},  {1275, {255, 255, 0}, 6}, {1529, {255, 1, 0}, 6}, {1530, {255, 0, 0}, 1},
        {1531, {255, 0, 1}, 1},
    };
    RainbowPen pen;
    int done = 0;
    for (const Mark& m : marks) {
        for (; done < m.steps; ++done) pen.step();
        EXPECT_EQ(pen.fetchColor(), m.color) << "after " << m.steps;
        EXPECT_EQ(pen.fetchPhase(), m.phase) << "after " << m.steps;
    }
}

TEST_F(DesignTest, PencilElevenPaintsBlackAndTheRainbowGoesOnWhereItStopped) {
    Design* d = openBoard();
    // A single step makes the 40 points one move, and so exactly 41 stamps; the colour expected
    // below depends on that count.
    harness_.drag(Point(60, 300), Point(100, 300), 1);  // 41 rainbow stamps
    const stage::Color3B stopped = d->fetchRainbow().fetchColor();
    ASSERT_EQ(stopped, stage::Color3B(255, 0, 41));

    tapItem(Paint2_Button_Panel_Menu, 2011);
    EXPECT_FALSE(d->fetchMulticolorOn());
    harness_.drag(Point(60, 380), Point(100, 380), 4);
    EXPECT_EQ(canvasAt(Point(80, 380)), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(d->fetchRainbow().fetchColor(), stopped);

    // Brushes and back to the paints: the strips are switched on again, and
    // the untinted one on top still takes the taps.
    tapSide(2);
    tapSide(1);
    harness_.stepSeconds(1.1);
    tapItem(Paint2_Button_Panel_Menu, 2002);
    EXPECT_TRUE(d->fetchMulticolorOn());
    harness_.touchDown(Point(200, 400));
    harness_.touchUp(Point(200, 400));
    EXPECT_EQ(canvasAt(Point(200, 400)), (std::vector<int>{255, 0, 41, 255})) << "not black, not red again";
    harness_.drag(Point(60, 350), Point(70, 350), 1);
    // The rainbow goes on from blue 41: a move of 10 points gives 11 stamps, and 41 + 11 = 52. The
    // dot before it has not advanced it.
    EXPECT_EQ(d->fetchRainbow().fetchColor(), stage::Color3B(255, 0, 52));
}

TEST_F(DesignTest, APencilPaintsTheColourItsButtonShows) {
    Design* d = openBoard();
    // The tinted pencils lie exactly under the outlines that take the taps.
    auto tintUnder = [](stage::Node* outline) {
        const Point at = outline->getParent()->convertToWorldSpace(outline->getPosition());
        for (stage::Node* item : Paint1_Button_Panel_Menu->fetchMenu()->getChildren()) {
            const Point p = item->getParent()->convertToWorldSpace(item->getPosition());
            if (std::fabs(p.x - at.x) < 0.01f && std::fabs(p.y - at.y) < 0.01f) return item;
        }
        // The cast gives both return statements the type Node*, which a lambda without a stated
        // return type needs. Null means that no tinted pencil lies under the outline.
        return static_cast<stage::Node*>(nullptr);
    };
    int y = 370;
    for (int pencil : {3, 4, 12, 17, 24}) {
        SCOPED_TRACE("pencil " + std::to_string(pencil));
        tapItem(Paint2_Button_Panel_Menu, 2000 + pencil);
        // With the rainbow still on, the stroke would show the rainbow's colour and the comparison
        // with the button would mean nothing.
        ASSERT_FALSE(d->fetchMulticolorOn());
        stage::Node* tinted = tintUnder(Harness::findByTag(Paint2_Button_Panel_Menu, 2000 + pencil));
        ASSERT_NE(tinted, nullptr);
        const stage::Color3B shows = tinted->getColor();
        harness_.drag(Point(60, static_cast<float>(y)), Point(100, static_cast<float>(y)), 4);
        EXPECT_EQ(canvasAt(Point(80, static_cast<float>(y))), (std::vector<int>{shows.r, shows.g, shows.b, 255}));
        // Each pencil gets its own line, from 370 down to 250 in steps of 30, so that no reading
        // falls on an earlier stroke.
        y -= 30;
    }
}

TEST_F(DesignTest, APaintedStrokeStaysUnderTheSidePanelAndTheBottomBar) {
    Design* d = openBoard();
    harness_.stepFrames(1);
    const stage::Image before = gl_.read();
    // Across the side panel; then down to just above the panel band (from
    // above the strips, so they do not scroll) and along it, where the
    // brush reaches under the bottom bar.
    harness_.drag(Point(200, 300), Point(318, 300), 12);
    const float band = at(0, 200).y;
    harness_.touchDown(Point(20, 140));
    harness_.touchMove(Point(20, band + 4));
    for (float x = 30; x <= 200; x += 10) harness_.touchMove(Point(x, band + 4));
    harness_.touchUp(Point(200, band + 4));
    harness_.stepFrames(1);
    const stage::Image after = gl_.read();
    stage::Image canvas;
    // The canvas tells where paint lies even when a picture covers it on the screen; the two
    // screen pictures tell whether any of it shows through.
    ASSERT_TRUE(d->fetchCanvas().fetchCanvas()->newImage(canvas));

    for (const char* picture : {"Penal_Phase1.png", "Horizontal_panel.png"}) {
        SCOPED_TRACE(picture);
        stage::Sprite* cover = Harness::findByPicture(d, picture);
        ASSERT_NE(cover, nullptr);
        const stage::Rect box = cover->boundingBox();
        // The picture's inside, clear of its rounded edges.
        const stage::Rect inside(box.origin.x + box.size.width * 0.1f, box.origin.y + box.size.height * 0.1f,
                                 box.size.width * 0.8f, box.size.height * 0.8f);
        int painted = 0, seen = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 320; ++x) {
                // The middle of the pixel in design points: row 0 is height 479.5, and row 479 is
                // height 0.5.
                const Point p(x + 0.5f, 479 - y + 0.5f);
                if (!inside.containsPoint(p) || canvas.pixelAt(x, y)[3] == 0) continue;
                ++painted;
                seen += stage::testing::HeadlessScreen::channelDifference(before, after, x, y) > 0;
            }
        }
        // Guards the check below, which would pass for nothing if no stroke had reached under the
        // picture.
        EXPECT_GT(painted, 20) << "the strokes did not reach under the picture";
        EXPECT_EQ(seen, 0) << "paint shows over the picture";
    }
}

TEST_F(DesignTest, BrushesChangeOnlyTheTexture) {
    Design* d = openBoard();
    stage::Sprite* brush = d->fetchCanvas().fetchBrush();
    const stage::Rect rect = brush->getTextureRect();
    tapSide(2);
    harness_.stepSeconds(1.1);
    tapItem(Brush_Button_Panel_Menu, 1005);
    EXPECT_EQ(d->fetchDrawMode(), 2);
    EXPECT_EQ(Harness::findByPicture(d, "Main_Brush_5.png") != nullptr, true);
    // Looks for the picture within the brush itself, since the button in the panel may show the
    // same one.
    EXPECT_EQ(brush->getTexture(), Harness::findByPicture(brush, "Main_Brush_5.png")->getTexture());
    // The brush keeps the texture rectangle it had, so a new brush picture does not change the
    // size of the stamp.
    EXPECT_EQ(brush->getTextureRect().size.width, rect.size.width);
}

TEST_F(DesignTest, TheEraserShowsTheBackgroundAgainAndLeavesStickersAlone) {
    Design* d = openBoard();
    const int tag = placeSticker(1);
    const Point stickerAt = sticker(tag)->getPosition();
    harness_.drag(Point(40, 300), Point(100, 300), 6);
    // There must be opaque paint here first, or the zero alpha after erasing would prove nothing.
    ASSERT_EQ(canvasAt(Point(70, 300))[3], 255);

    tapSide(1);
    harness_.stepSeconds(1.1);
    tapItem(Paint2_Button_Panel_Menu, 2001);
    // This blend adds nothing of the brush and keeps the canvas times one minus the brush's alpha.
    // Where the brush is opaque the canvas drops to alpha 0, whatever colour the brush has.
    EXPECT_EQ(d->fetchCanvas().fetchBrush()->getBlendFunc(),
              (stage::BlendFunc{stage::blend::ZERO, stage::blend::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(d->fetchCanvas().fetchBrush()->getColor(), stage::Color3B(38, 43, 26))
        << "before any pencil the brush takes the table's last colour";
    harness_.drag(Point(40, 300), Point(100, 300), 6);
    EXPECT_EQ(canvasAt(Point(70, 300))[3], 0);
    EXPECT_EQ(sticker(tag)->getPosition(), stickerAt);
    EXPECT_TRUE(Harness::isShown(sticker(tag)));

    tapItem(Paint2_Button_Panel_Menu, 2005);
    // Choosing a pencil has to bring the normal blend back, or the pencil would go on erasing.
    EXPECT_EQ(d->fetchCanvas().fetchBrush()->getBlendFunc(), stage::BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST_F(DesignTest, StickersArePlacedAtTheTapAndGlideToTheirRest) {
    Design* d = openBoard();
    tapSide(4);
    harness_.stepSeconds(1.1);
    stage::Node* item = Harness::findByTag(Stickers_Button_Panel_Menu, 4002);
    const Point tap = item->getParent()->convertToWorldSpace(item->getPosition());
    harness_.tap(Point(std::round(tap.x), std::round(tap.y)));
    stage::Sprite* s = sticker(999999);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(d->fetchDrawMode(), 4);
    // Checked right after the tap, while the sticker is still near the finger; the 2 points allow
    // for the start of its glide.
    EXPECT_NEAR(s->getPositionX(), std::round(tap.x), 2);
    EXPECT_EQ(s->getZOrder(), 100);
    EXPECT_FLOAT_EQ(s->getScaleX(), 320.f / 768);
    harness_.stepSeconds(0.5);
    EXPECT_NEAR(s->getPositionX(), at(370, 450).x, 1e-3);
    EXPECT_NEAR(s->getPositionY(), at(370, 450).y, 1e-3);
}

TEST_F(DesignTest, TheLastCreatedStickerUnderTheFingerWins) {
    Design* d = openBoard();
    placeSticker(1);
    // All stickers glide to the same rest, so the two lie on top of each other and one touch hits
    // both.
    const int second = placeSticker(2);  // on top of the first
    const Point rest = at(370, 450);
    harness_.touchDown(Point(std::round(rest.x), std::round(rest.y)));
    EXPECT_EQ(d->fetchStickerSelected(), second);
    harness_.touchUp(Point(std::round(rest.x), std::round(rest.y)));
    // 0 stands for no sticker held.
    EXPECT_EQ(d->fetchStickerSelected(), 0);
}

TEST_F(DesignTest, DraggedStickersMirrorExactlyWhenMovingRightAndStayInTheirArea) {
    Design* d = openBoard();
    const int tag = placeSticker(1);
    const Point rest(std::round(at(370, 450).x), std::round(at(370, 450).y));
    harness_.touchDown(rest);
    harness_.touchMove(rest + Point(10, 0));
    EXPECT_TRUE(sticker(tag)->isFlipX()) << "moved right";
    EXPECT_EQ(sticker(tag)->getPosition(), rest + Point(10, 0));
    // The direction is taken from the last move, not from where the drag began: from 10 to 5 is to
    // the left, although the finger is still right of its start.
    harness_.touchMove(rest + Point(5, 20));
    EXPECT_FALSE(sticker(tag)->isFlipX()) << "moved left";
    harness_.touchMove(rest + Point(5, 40));
    EXPECT_FALSE(sticker(tag)->isFlipX()) << "straight up is not to the right";
    // Below y = 300 or right of x = 570 (layout) it stays where it was.
    const Point last = sticker(tag)->getPosition();
    harness_.touchMove(Point(rest.x, std::floor(at(0, 300).y) - 2));
    harness_.touchMove(Point(std::ceil(at(570, 0).x) + 2, rest.y));
    // A move out of the area is refused as a whole. The first has an allowed x and the second an
    // allowed y, yet neither coordinate is taken over.
    EXPECT_EQ(sticker(tag)->getPosition(), last);
    harness_.touchUp(last);
    EXPECT_EQ(d->fetchCanvas().fetchStampCount(), 0) << "dragging a sticker paints nothing";
}

TEST_F(DesignTest, ACancelledStickerDragLeavesNoStickerHeld) {
    Design* d = openBoard();
    const int tag = placeSticker(1);
    const Point rest(std::round(at(370, 450).x), std::round(at(370, 450).y));
    harness_.touchDown(rest);
    harness_.touchMove(rest + Point(10, 0));
    harness_.touchCancel(rest + Point(10, 0));
    EXPECT_EQ(d->fetchStickerSelected(), 0);
    const Point left = sticker(tag)->getPosition();
    // If the sticker were still held, this stroke would drag it instead of painting.
    harness_.drag(Point(40, 300), Point(100, 300), 6);
    EXPECT_EQ(sticker(tag)->getPosition(), left);
    EXPECT_EQ(canvasAt(Point(70, 300))[3], 255) << "the next stroke paints";
}

TEST_F(DesignTest, APinchResizesBetweenUAndTwoU) {
    Design* d = openBoard();
    const int tag = placeSticker(1);
    const Point c(std::round(at(370, 450).x), std::round(at(370, 450).y));
    // The fingers' centre is a whole pixel, a little off the sticker's centre.
    const Point offset = sticker(tag)->getPosition() - c;
    harness_.touchesDown({{0, c + Point(-4, 0)}, {1, c + Point(4, 0)}});
    EXPECT_EQ(d->fetchTouchMode(), 2);
    // Spread: 8 -> 16 points doubles the size, about the fingers' centre.
    harness_.touchesMove({{0, c + Point(-8, 0)}, {1, c + Point(8, 0)}});
    // A sticker starts at 320/768 = 0.4167, so doubled it is 0.8333, just under the upper limit of
    // 0.8854. The limit does not touch this step.
    EXPECT_NEAR(sticker(tag)->getScaleX(), 2 * 320.f / 768, 1e-4);
    // Scaling about the fingers' centre also scales the sticker's distance from it, so the small
    // offset left by rounding doubles too.
    EXPECT_NEAR(sticker(tag)->getPositionX(), c.x + 2 * offset.x, 1e-3);
    EXPECT_NEAR(sticker(tag)->getPositionY(), c.y + 2 * offset.y, 1e-3);
    // Further: held at 2u.
    harness_.touchesMove({{0, c + Point(-16, 0)}, {1, c + Point(16, 0)}});
    // The fingers are now 32 points apart, four times the first 8. Unlimited, that would give
    // 1.667, so the scale stops at 0.8854.
    EXPECT_NEAR(sticker(tag)->getScaleX(), 2 * kU, 1e-4);
    // Pinch right in: held at u.
    harness_.touchesMove({{0, c + Point(-1, 0)}, {1, c + Point(1, 0)}});
    // The lower limit of 0.4427 is a little above the 0.4167 a sticker is placed with, so a pinch
    // cannot bring it back to its first size.
    EXPECT_NEAR(sticker(tag)->getScaleX(), kU, 1e-4);
    EXPECT_NEAR(sticker(tag)->getScaleY(), kU, 1e-4);
    harness_.touchesUp({{0, c + Point(-1, 0)}, {1, c + Point(1, 0)}});
    EXPECT_EQ(d->fetchTouchMode(), 1);
}

TEST_F(DesignTest, TheWipeClearsPaintAndStickersAndNewStickersTakeLaterTags) {
    Design* d = openBoard();
    placeSticker(1);
    const int second = placeSticker(2);
    harness_.drag(Point(40, 300), Point(100, 300), 6);
    tapSide(5);
    EXPECT_EQ(canvasAt(Point(70, 300))[3], 0);
    for (int tag : {999999, second}) EXPECT_EQ(sticker(tag), nullptr) << "a wiped sticker is removed";
    const int third = placeSticker(3);
    // The wipe does not restart the numbering: the third sticker gets 999999 + 3 - 1 = 1000001,
    // and the tags of wiped stickers are not given out again.
    EXPECT_EQ(third, 1000001);
    EXPECT_NEAR(sticker(third)->getPositionX(), at(370, 450).x, 1e-3);
    EXPECT_EQ(d->fetchStickers().fetchCount(), 3);
}

TEST_F(DesignTest, TheBoardHoldsFortyStickersAndTheOldestMakeRoom) {
    Design* d = openBoard();
    placeSticker(1);
    // Taken with the strip open and one sticker placed, so the later counts differ from it only by
    // stickers.
    const size_t nodesWithOne = nodeCount();
    // Tap after tap on the open panel, as a child does.
    for (int i = 0; i < 3 * StickerBoard::kMaxStickers; ++i) tapItem(Buttons_Button_Panel_Menu, 3000 + 1 + i % 3);
    harness_.stepSeconds(0.6);
    // A reference, so the checks after the wipe see the board's state at that time and not a copy
    // from before.
    const StickerBoard& stickers = d->fetchStickers();
    EXPECT_EQ(stickers.fetchCount(), 1 + 3 * StickerBoard::kMaxStickers);
    EXPECT_EQ(stickers.fetchOnBoard(), StickerBoard::kMaxStickers);
    // The full board may hold only the stickers beyond the first as extra nodes. A sticker taken
    // off the board but left in the scene would show up here.
    EXPECT_LE(nodeCount(), nodesWithOne + StickerBoard::kMaxStickers - 1);
    const int newest = 999999 + stickers.fetchCount() - 1;
    EXPECT_EQ(sticker(999999), nullptr) << "the oldest went first";
    EXPECT_EQ(sticker(newest - StickerBoard::kMaxStickers), nullptr);
    // With forty on the board and 121 placed, the newest tag is 1000119; 1000079 has just been
    // pushed out and 1000080 is the oldest one left.
    EXPECT_NE(sticker(newest - StickerBoard::kMaxStickers + 1), nullptr);
    EXPECT_NE(sticker(newest), nullptr);
    // The wipe takes them all off the board.
    tapSide(5);
    EXPECT_EQ(stickers.fetchOnBoard(), 0);
    // One node fewer than with a single sticker: the wipe takes that one away as well and leaves
    // nothing behind.
    EXPECT_EQ(nodeCount(), nodesWithOne - 1);
}

TEST_F(DesignTest, HomeAndBackLeadToPatientSelection) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "home button");
        // Each way out leaves the board, so the second pass needs a new one.
        openBoard();
        if (back) {
            harness_.pressBack();
        } else {
            harness_.tap(Point(std::round(at(130, 950).x), std::round(at(130, 950).y)));
        }
        harness_.stepFrames(2);
        stage::Scene* scene = harness_.runningScene();
        ASSERT_NE(scene, nullptr);
        // The line below takes the first child, so an empty scene has to end the test here.
        ASSERT_GT(scene->getChildrenCount(), 0u);
        EXPECT_NE(dynamic_cast<LevelScreen*>(scene->getChildren()[0]), nullptr);
    }
}
