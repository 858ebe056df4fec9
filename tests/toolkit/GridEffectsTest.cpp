// The grid-effect factories: every one makes the engine effect of its name
// with the grid size, duration and centre it is given, and runs to its end
// on a node without trouble.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ToolkitFixtures.h"
#include "VYNShaky3D.h"
#include "VYNWaves3D.h"
#include "VYNFlipX3D.h"
#include "VYNFlipY3D.h"
#include "VYNRipple3D.h"
#include "VYNLiquid.h"
#include "VYNWaves.h"
#include "VYNTwirl.h"
#include "VYNShakyTiles3D.h"
#include "VYNShatteredTiles3D.h"
#include "VYNShuffleTiles.h"
#include "VYNFadeOutTRTiles.h"
#include "VYNFadeOutBLTiles.h"
#include "VYNFadeOutUpTiles.h"
#include "VYNFadeOutDownTiles.h"
#include "VYNTurnOffTiles.h"
#include "VYNWavesTiles3D.h"
#include "VYNJumpTiles3D.h"
#include "VYNSplitRows.h"
#include "VYNSplitCols.h"
#include "VYNLens3D.h"
#include "VYNImage.h"
#include "stage/action/Grid3D.h"
#include "stage/action/GridBase.h"

using toolkit_test::ToolkitScene;

namespace {

// These tests build grid effects through the toolkit factories and play them on sprites, checking
// what the engine objects report. A table drives the common checks: type, duration, grid size, a
// clean finish and the grid left on the node. Two further tests look closer, one at the vertices a
// lens moves and one at grid sizes below 1. The fixture supplies the picture file and one sprite
// in the middle of the window. The table test uses the file but makes a sprite of its own for each
// case.
class GridEffects : public ::testing::Test, public ToolkitScene {
protected:
    void SetUp() override {
        toolkit_test::writeSolid(harness.writableDir(), "g_node.png", 64, 64, {50, 60, 70, 255});
        node = VYNImage::imageAdd(scene, "g_node.png", 160, 240);
    }
    VYNImage* node = nullptr;
};

// A new factory is covered by adding a row to the table. Columns and rows differ in many cases,
// such as 4 and 5, so that a factory which swaps them fails the size check.
TEST_F(GridEffects, EveryFactoryMakesItsEffectAndRunsToTheEnd) {
    struct Case {
        const char* name;
        // Held as a function, so that each effect is made just before the frames that play it and
        // not while the table is being filled.
        std::function<stage::ActionInterval*()> make;
        float duration;
        float cols, rows;  // 0: the effect picks its own grid
    };
    const Case cases[] = {
        {"Shaky3D", [] { return VYNShaky3D::applyShaky3D(0.2f, 4, 5, 3, true); }, 0.2f, 4, 5},
        {"Waves3D", [] { return VYNWaves3D::applyWaves3D(0.2f, 6, 7, 2, 10); }, 0.2f, 6, 7},
        {"FlipX3D", [] { return VYNFlipX3D::applyFlipX3D(0.3f); }, 0.3f, 0, 0},
        {"FlipY3D", [] { return VYNFlipY3D::applyFlipY3D(0.3f); }, 0.3f, 0, 0},
        {"Ripple3D", [] { return VYNRipple3D::applyRipple3D(0.2f, 8, 9, 100, 200, 50, 2, 20); }, 0.2f, 8, 9},
        {"Liquid", [] { return VYNLiquid::applyLiquid(0.2f, 3, 4, 2, 5); }, 0.2f, 3, 4},
        {"Waves", [] { return VYNWaves::applyWaves(0.2f, 5, 6, 2, 5, true, false); }, 0.2f, 5, 6},
        {"Twirl", [] { return VYNTwirl::applyTwirl(0.2f, 7, 8, 160, 240, 1, 2); }, 0.2f, 7, 8},
        {"ShakyTiles3D", [] { return VYNShakyTiles3D::applyShakyTiles3D(0.2f, 4, 4, 3, false); }, 0.2f, 4, 4},
        {"ShatteredTiles3D", [] { return VYNShatteredTiles3D::applyShatteredTiles3D(0.2f, 5, 4, 6, true); }, 0.2f, 5,
         4},
        {"ShuffleTiles", [] { return VYNShuffleTiles::applyShuffleTiles(0.2f, 4, 3, 7); }, 0.2f, 4, 3},
        {"FadeOutTRTiles", [] { return VYNFadeOutTRTiles::applyFadeOutTRTiles(0.2f, 6, 6); }, 0.2f, 6, 6},
        {"FadeOutBLTiles", [] { return VYNFadeOutBLTiles::applyFadeOutBLTiles(0.2f, 6, 5); }, 0.2f, 6, 5},
        {"FadeOutUpTiles", [] { return VYNFadeOutUpTiles::applyFadeOutUpTiles(0.2f, 5, 6); }, 0.2f, 5, 6},
        {"FadeOutDownTiles", [] { return VYNFadeOutDownTiles::applyFadeOutDownTiles(0.2f, 2, 9); }, 0.2f, 2, 9},
        {"TurnOffTiles", [] { return VYNTurnOffTiles::applyTurnOffTiles(0.2f, 8, 8); }, 0.2f, 8, 8},
        {"WavesTiles3D", [] { return VYNWavesTiles3D::applyWavesTiles3D(0.2f, 4, 6, 2, 8); }, 0.2f, 4, 6},
        {"JumpTiles3D", [] { return VYNJumpTiles3D::applyJumpTiles3D(0.2f, 3, 3, 2, 8); }, 0.2f, 3, 3},
        {"SplitRows", [] { return VYNSplitRows::applySplitRows(0.2f, 5); }, 0.2f, 0, 0},
        {"SplitCols", [] { return VYNSplitCols::applySplitCols(0.2f, 6); }, 0.2f, 0, 0},
        {"Lens3D", [] { return VYNLens3D::applyLens3D(0.2f, 10, 11, 160, 240, 80); }, 0.2f, 10, 11},
    };
    for (const Case& c : cases) {
        // A fresh sprite per case starts without a grid. On a reused one, the grid left by an
        // earlier effect could satisfy the last check even if the current effect had made none.
        VYNImage* target = VYNImage::imageAdd(scene, "g_node.png", 160, 240);
        stage::ActionInterval* effect = c.make();
        // A fatal check, because the next line reads through the pointer. It ends the whole test,
        // so the cases after a failing one are not run.
        ASSERT_NE(effect, nullptr) << c.name;
        EXPECT_FLOAT_EQ(effect->getDuration(), c.duration) << c.name;
        // The two flips and the two splits carry 0 here and skip the size check. The splits take a
        // single count, for example 5 rows, in place of a columns and rows pair.
        if (c.cols > 0) {
            // The factories hand back the general interval type, which does not offer the grid
            // size, so the cast also proves that the effect is a grid action.
            auto* grid = dynamic_cast<stage::GridAction*>(effect);
            ASSERT_NE(grid, nullptr) << c.name;
            EXPECT_EQ(grid->getGridSize(), stage::Size(c.cols, c.rows)) << c.name;
        }
        target->applyAction(effect);
        // The duration is stepped in full, 0.2 s being 12 frames, and one more frame follows so
        // that rounding in the time sum cannot leave the action unfinished.
        harness.stepSeconds(c.duration);
        harness.stepFrames(1);
        EXPECT_EQ(target->fetchRunAction(), 0u) << c.name;
        EXPECT_NE(target->getGrid(), nullptr) << c.name << " leaves its grid showing the last state";
    }
}

// The centre goes in as (x, y): a lens lifts only the vertices within its
// radius of that point.
TEST_F(GridEffects, LensCentreAndRadiusReachTheEffect) {
    // The centre (80, 360) is off the middle on both axes. If x and y were swapped, or y counted
    // from the top, vertices outside the expected circle would rise and fail the check below.
    node->applyAction(VYNLens3D::applyLens3D(0.1f, 8, 8, 80, 360, 70));
    // Two frames are well short of the 0.1 s the lens lasts, so the grid is read while the effect
    // is running.
    harness.stepFrames(2);
    // Vertices can be read from the 3D kind of grid alone, and a null result has to stop the test
    // before the loops use it.
    auto* lattice = dynamic_cast<stage::Grid3D*>(node->getGrid());
    ASSERT_NE(lattice, nullptr);
    int lifted = 0;
    // Eight cells have nine vertices along each side, so both loops include 8 and visit 81
    // vertices.
    for (int y = 0; y <= 8; ++y)
        for (int x = 0; x <= 8; ++x) {
            stage::Vertex3 from = lattice->originalVertex(x, y);
            stage::Vertex3 now = lattice->vertex(x, y);
            // The original position decides, since the current one may already have moved. A
            // vertex at (80, 360) has distance 0 and counts as inside, one at (160, 360) has
            // distance 80 and must keep its z.
            bool inside = std::hypot(from.x - 80.f, from.y - 360.f) < 70.f;
            if (inside) {
                // Lifted vertices are counted, not demanded one by one, so this test does not fix
                // the shape of the lens towards its rim.
                lifted += now.z > from.z ? 1 : 0;
            } else {
                EXPECT_FLOAT_EQ(now.z, from.z) << "vertex " << x << "," << y << " is outside the lens";
            }
        }
    // Without this check a lens that moved nothing would pass, because each outside vertex would
    // still match.
    EXPECT_GT(lifted, 0);
}

TEST_F(GridEffects, OddGridSizesAreClampedNotFatal) {
    // Zero columns and minus three rows both become 1, so the effect works on a single cell.
    stage::ActionInterval* effect = VYNWaves3D::applyWaves3D(0.1f, 0, -3, 1, 4);
    auto* grid = dynamic_cast<stage::GridAction*>(effect);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getGridSize(), stage::Size(1, 1));
    node->applyAction(effect);
    // Twice the duration is stepped, which shows that the clamped effect also runs and ends,
    // beyond merely being created.
    harness.stepSeconds(0.2);
    EXPECT_EQ(node->fetchRunAction(), 0u);
}

}  // namespace
