// The injury board on the stand-in rooms: the small board, the reveal of the
// ticks one frame at a time, the close and its timings, the busy rule both
// ways, the fracture room's armed back key (also during the reveal), the
// completion cue, and a long session of openings that leaves the room's
// node and touch-delegate counts where they were.

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "RoomFixture.h"
#include "StandInRoom.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/testing/AudioEngineProbe.h"

using rooms_test::DiagnosisStandIn;
using rooms_test::FractureStandIn;

using rooms_test::kSx;
using rooms_test::kSy;
using rooms_test::kU;

namespace {

class BoardTest : public rooms_test::RoomTest {
protected:
    template <typename Room>
    InjuryBoard* openBoardRoom() {
        Room* room = open<Room>();
        harness_.stepSeconds(0.4);  // the small board has grown in
        return room->board_.get();
    }
    void tapSmallBoard(InjuryBoard* board) { harness_.tap(centreOf(board->smallBoard())); }
    // Indices of the ticks shown now.
    static std::vector<int> ticksShown(const InjuryBoard* board) {
        std::vector<int> shownTicks;
        for (int i = 0; i < InjuryBoard::kTicks; ++i)
            if (shown(board->tick(i))) shownTicks.push_back(i);
        return shownTicks;
    }
    // One-shot bursts in the room: the particle systems at z 700 (the
    // completion particle sits at z 0).
    size_t bursts() const {
        size_t n = 0;
        for (stage::Node* child : room_->getChildren())
            n += child->getZOrder() == 700 && dynamic_cast<stage::ParticleSystem*>(child) != nullptr;
        return n;
    }
};

}  // namespace

TEST_F(BoardTest, SmallBoardAndTicksSitWhereEachRoomPutsThem) {
    struct Row {
        bool fracture;
        float x, y;
    };
    for (const Row& row : {Row{false, 146, 185}, Row{true, 626, 814}}) {
        InjuryBoard* board = row.fracture ? openBoardRoom<FractureStandIn>() : openBoardRoom<DiagnosisStandIn>();
        EXPECT_NEAR(board->smallBoardMenu()->getPositionX(), at(row.x, row.y).x, 1e-3) << row.fracture;
        EXPECT_NEAR(board->smallBoardMenu()->getPositionY(), at(row.x, row.y).y, 1e-3) << row.fracture;
        EXPECT_EQ(board->smallBoardMenu()->getZOrder(), 0);
        EXPECT_FLOAT_EQ(board->smallBoard()->getScaleX(), kSx);
        EXPECT_FLOAT_EQ(board->smallBoard()->getScaleY(), kSy);
        // Left column for the diagnosis room's steps, right for the fracture room's.
        EXPECT_FLOAT_EQ(board->tick(0)->getPositionX(), 137);
        EXPECT_FLOAT_EQ(board->tick(9)->getPositionX(), 188);
        EXPECT_FLOAT_EQ(board->tick(9)->getPositionY(), 186);
        for (int i = 0; i < InjuryBoard::kTicks; ++i) {
            EXPECT_EQ(board->tick(i)->getZOrder(), 605);
            EXPECT_FLOAT_EQ(board->tick(i)->getScale(), kU);
        }
        EXPECT_TRUE(ticksShown(board).empty());
    }
}

TEST_F(BoardTest, RevealShowsCompletedTicksOnePerFrameWithABurstAndTheEleventhFrameEndsIt) {
    // Steps of both rooms, read in the diagnosis room.
    Injury_Complete[0] = Injury_Complete[3] = Injury_Complete[7] = true;
    InjuryBoard* board = openBoardRoom<DiagnosisStandIn>();
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.touchDown(centreOf(board->smallBoard()));
    harness_.touchUp(centreOf(board->smallBoard()));  // opens; the reveal examines tick 0 in this frame
    EXPECT_TRUE(board->isOpen());
    EXPECT_EQ(effectCount("setting button.mp3"), 1);
    // Frame k of the reveal has examined ticks 0 .. k-1.
    const std::vector<std::vector<int>> expected = {{0}, {0}, {0}, {0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3, 7},
                                                    {0, 3, 7}, {0, 3, 7}};
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        EXPECT_EQ(ticksShown(board), expected[frame]) << "reveal frame " << frame + 1;
        EXPECT_EQ(board->InjuryBoard_Cursor, static_cast<int>(frame) + 1);
        harness_.stepFrames(1);
    }
    EXPECT_EQ(board->InjuryBoard_Cursor, 0) << "the eleventh frame ends the reveal";
    EXPECT_EQ(bursts(), 3u);
    harness_.stepFrames(1);
    EXPECT_EQ(board->InjuryBoard_Cursor, 0);
    // The bursts are one-shot and go once they have played.
    harness_.stepSeconds(3.0);
    EXPECT_EQ(bursts(), 0u);
    EXPECT_EQ(ticksShown(board), (std::vector<int>{0, 3, 7}));
}

TEST_F(BoardTest, NothingCompletedShowsTheEmptyBoard) {
    InjuryBoard* board = openBoardRoom<FractureStandIn>();
    tapSmallBoard(board);
    harness_.stepSeconds(1.0);
    EXPECT_TRUE(shown(board->boardItem()));
    EXPECT_NEAR(board->boardItem()->getScale(), kSx, 1e-4);
    EXPECT_NEAR(board->boardItem()->getRotation(), 0, 1e-3);
    EXPECT_TRUE(ticksShown(board).empty());
    EXPECT_EQ(bursts(), 0u);
}

TEST_F(BoardTest, CloseButtonGrowsInAfterSevenTenthsAndClosingHidesTicksThenTheDimBackground) {
    Injury_Complete[5] = true;
    InjuryBoard* board = openBoardRoom<DiagnosisStandIn>();
    tapSmallBoard(board);
    // Not touchable while at scale 0.
    harness_.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(board->closeItem()->getScale(), 0);
    harness_.tap(centreOf(board->closeItem()));
    EXPECT_TRUE(board->isOpen());
    harness_.stepSeconds(0.4);
    EXPECT_NEAR(board->closeItem()->getScale(), kSx, 1e-4);

    stage::testing::AudioEngineProbe::clearHistory();
    harness_.tap(centreOf(board->closeItem()));
    EXPECT_FALSE(board->isOpen());
    EXPECT_EQ(effectCount("setting button.mp3"), 1);
    EXPECT_FLOAT_EQ(board->closeItem()->getScale(), 0);
    // The dim background keeps taking touches: a tool button under it does nothing.
    auto* room = running<DiagnosisStandIn>();
    harness_.tap(centreOf(room->panel_->button(0)));
    EXPECT_EQ(room->state0, 0);
    harness_.stepSeconds(0.45);  // 0.5 s after the close
    EXPECT_EQ(ticksShown(board), (std::vector<int>{5}));
    EXPECT_TRUE(shown(board->backgroundMenu()));
    harness_.stepSeconds(0.2);  // 0.7 s
    EXPECT_TRUE(ticksShown(board).empty());
    EXPECT_TRUE(shown(board->backgroundMenu()));
    EXPECT_FLOAT_EQ(board->boardItem()->getScale(), 0);
    harness_.stepSeconds(0.15);  // 0.85 s
    EXPECT_FALSE(shown(board->backgroundMenu()));
    harness_.touchDown(centreOf(room->panel_->button(0)));
    EXPECT_EQ(room->state0, 1);
}

TEST_F(BoardTest, NoToolWhileOpenAndNoOpeningWhileAToolIsOut) {
    auto* room = open<DiagnosisStandIn>();
    harness_.stepSeconds(0.4);
    InjuryBoard* board = room->board_.get();
    tapSmallBoard(board);
    ASSERT_TRUE(board->isOpen());
    EXPECT_TRUE(room->tools_->busy());
    room->board_->bg_menu();
    harness_.stepSeconds(1.0);

    harness_.touchDown(centreOf(room->panel_->button(1)));
    ASSERT_EQ(room->state1, 1);
    stage::testing::AudioEngineProbe::clearHistory();
    // A second finger taps the small board while the first holds the tool.
    harness_.touchDown(centreOf(board->smallBoard()), 1);
    harness_.touchUp(centreOf(board->smallBoard()), 1);
    EXPECT_FALSE(board->isOpen());
    EXPECT_EQ(effectCount("setting button.mp3"), 0);
    EXPECT_FALSE(board->isArmed()) << "only the fracture room arms its back key";
}

TEST_F(BoardTest, FractureSmallBoardArmsTheBackKeyEvenWhenAToolIsOut) {
    auto* room = open<FractureStandIn>();
    harness_.stepSeconds(0.4);
    InjuryBoard* board = room->board_.get();
    harness_.touchDown(centreOf(room->panel_->button(1)));
    ASSERT_EQ(room->state1, 1);
    harness_.touchUp(room->panel_->button(1)->getPosition());  // dropped back on its slot
    ASSERT_EQ(room->state1, 0);
    room->state1 = 1;  // held out, as a tool in use is
    tapSmallBoard(board);
    EXPECT_FALSE(board->isOpen());
    EXPECT_TRUE(board->isArmed());
    room->state1 = 0;
    harness_.pressBack();
    harness_.stepFrames(2);
    EXPECT_EQ(running<FractureStandIn>(), room) << "the press only clears the mark";
    EXPECT_FALSE(board->isArmed());
}

TEST_F(BoardTest, ArmedBackKeyClosingDuringTheRevealStopsItAndHidesTheShownTicks) {
    for (bool& done : Injury_Complete) done = true;
    InjuryBoard* board = openBoardRoom<FractureStandIn>();
    tapSmallBoard(board);  // opens on release; tick 0 is examined in that frame
    harness_.stepFrames(1);
    harness_.pressBack();  // the key comes before the frame's reveal step
    EXPECT_FALSE(board->isOpen());
    const std::vector<int> shownAtClose = ticksShown(board);
    EXPECT_EQ(shownAtClose, (std::vector<int>{0, 1}));
    harness_.stepFrames(12);
    EXPECT_EQ(ticksShown(board), shownAtClose) << "the reveal has stopped";
    harness_.stepSeconds(0.6);
    EXPECT_TRUE(ticksShown(board).empty());
    // The close button, closed before it grew in, stays at scale 0.
    harness_.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(board->closeItem()->getScale(), 0);
    EXPECT_NE(running<FractureStandIn>(), nullptr);
}

TEST_F(BoardTest, CompletionCueWigglesTheSmallBoardAndThrowsStars) {
    struct Row {
        bool fracture;
    };
    for (const Row& row : {Row{false}, Row{true}}) {
        SCOPED_TRACE(row.fracture ? "fracture room" : "diagnosis room");
        InjuryBoard* board = row.fracture ? openBoardRoom<FractureStandIn>() : openBoardRoom<DiagnosisStandIn>();
        // A texture nothing uses: the fracture room's cue drops it first.
        stage::TextureCache* cache = stage::TextureCache::getInstance();
        cache->addImage("Penal_Button_9.png");
        board->Injury_CompleteParticle();
        EXPECT_EQ(cache->textureForKey("Penal_Button_9.png") == nullptr, row.fracture);
        EXPECT_EQ(bursts(), 1u);
        harness_.stepSeconds(0.5);
        EXPECT_NEAR(board->smallBoard()->getRotation(), 10, 0.5);
        EXPECT_NEAR(board->smallBoard()->getScale(), 1.3f * kU, 0.01);
        harness_.stepSeconds(0.5);
        EXPECT_NEAR(board->smallBoard()->getRotation(), -20, 0.5);
        EXPECT_NEAR(board->smallBoard()->getScale(), 0.9f * kU, 0.01);
        harness_.stepSeconds(0.6);
        EXPECT_FLOAT_EQ(board->smallBoard()->getRotation(), 0);
        EXPECT_FLOAT_EQ(board->smallBoard()->getScale(), kU);
        harness_.stepSeconds(2.0);
        EXPECT_EQ(bursts(), 0u);
    }
}

TEST_F(BoardTest, AThousandMoreOpeningsAddNoNodesAndNoTouchDelegates) {
    for (bool& done : Injury_Complete) done = true;
    InjuryBoard* board = openBoardRoom<FractureStandIn>();
    auto cycle = [&](bool byTouch) {
        if (byTouch) {
            tapSmallBoard(board);
        } else {
            board->InjuryBoard_Show();
        }
        harness_.stepSeconds(1.0);  // revealed, close button grown in
        if (byTouch) {
            harness_.tap(centreOf(board->closeItem()));
        } else {
            board->bg_menu();
        }
        harness_.stepSeconds(2.0);  // dim background hidden, bursts gone
    };
    cycle(true);
    const size_t nodes = nodeCount();
    const size_t delegates = delegateCount();
    for (int i = 0; i < 1000; ++i) cycle(i % 100 == 0);
    EXPECT_EQ(nodeCount(), nodes);
    EXPECT_EQ(delegateCount(), delegates);
    // And the board still opens and reveals as the first time.
    tapSmallBoard(board);
    harness_.stepSeconds(0.5);
    EXPECT_TRUE(board->isOpen());
    EXPECT_EQ(ticksShown(board).size(), 10u);
    EXPECT_NEAR(board->boardItem()->getScale(), kSx, 1e-4);
}

// Opening, the board grows in over 0.2 s, then turns 5° one way and back
// over 0.2 s each: it never leans further, nor the other way.
TEST_F(BoardTest, TheOpenBoardGrowsThenLeansFiveDegreesAndBack) {
    InjuryBoard* board = openBoardRoom<DiagnosisStandIn>();
    tapSmallBoard(board);
    float most = 0, least = 0;
    int mostAt = 0;
    for (int k = 1; k <= 60; ++k) {
        harness_.stepFrames(1);
        const float r = board->boardItem()->getRotation();
        if (r > most) most = r, mostAt = k;
        least = std::min(least, r);
    }
    EXPECT_NEAR(most, 5.0f, 0.1f);
    EXPECT_NEAR(mostAt / 60.0f, 0.4f, 0.05f) << "the lean peaks once the growing and the first turn are done";
    EXPECT_GE(least, -1e-3f);
    EXPECT_NEAR(board->boardItem()->getRotation(), 0, 1e-3);
}
