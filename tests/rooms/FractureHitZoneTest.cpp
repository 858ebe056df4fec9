// The fracture room's hit zones, measured on the built room: for each tool
// tip and its target, how far (layout units, per axis) the tip's centre may
// lie from the target's centre and still hit, and where the finger is then.
// All of them share the transparent "hidden.png" with the diagnosis room.
// The table is printed so the figures can be read off the test's output.
#include <cmath>
#include <cstdio>
#include <string>

#include "FractureFixture.h"

using namespace rooms_test;
using stage::Rect;

namespace {

// A box in layout units.
Rect inLayout(const Rect& design) {
    const stage::Point unit = stage::testing::Harness::layout(1, 1);
    return Rect(design.origin.x / unit.x, design.origin.y / unit.y, design.size.width / unit.x,
                design.size.height / unit.y);
}

// Half the summed sizes: the largest centre offset that still overlaps.
stage::Size slack(const Rect& a, const Rect& b) {
    return stage::Size((a.size.width + b.size.width) / 2, (a.size.height + b.size.height) / 2);
}

}  // namespace

TEST_F(FractureTest, EveryTipReachesItsTargetWithAFingerWideMargin) {
    openRoom();
    struct Row {
        const char* what;
        stage::Node* tip;
        stage::Node* target;
        float tipAbove;  // the tip's height over the finger, layout units
    };
    // Bone targets lie 5 to 30 units apart; a tip must still reach each one
    // with at least this margin per axis (a child aims the tool it sees, not
    // the finger's centre).
    const float kMinimumSlack = 15.0f;
    FracturePlucker& plucker = room->plucker();
    const Row rows[] = {
        {"X-ray detector -> fracture zone", xray().detector(), xray().fractureZone(), 0},
        {"plucker tip -> splinter 1", plucker.tip(), injury().splinter(0), 90},
        {"plucker tip -> splinter 2", plucker.tip(), injury().splinter(1), 90},
        {"plucker tip -> splinter 3", plucker.tip(), injury().splinter(2), 90},
        {"plucker tip -> tray", plucker.tip(), plucker.dropZone(), 90},
        {"pakad tip -> bone ends", room->pakad().tip(), room->pakad().boneEndZone(), 0},
        {"steel tip -> clip site 1", room->steel().tip(), injury().clipSite(0), 0},
        {"steel tip -> clip site 2", room->steel().tip(), injury().clipSite(1), 0},
        {"band-aid tip -> bandage target", room->bandage().tip(), injury().bandageTarget(), 0},
    };
    std::printf("%-34s %14s %14s %16s %14s\n", "tip -> target", "tip (u)", "target (u)", "margin x/y (u)", "finger at");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Rect tip = inLayout(row.tip->boundingBox());
        const Rect target = inLayout(row.target->boundingBox());
        const stage::Size margin = slack(tip, target);
        const stage::Point finger(target.getMidX(), target.getMidY() - row.tipAbove);
        std::printf("%-34s %6.1f x %5.1f %6.1f x %5.1f %7.1f / %6.1f %6.0f,%6.0f\n", row.what, tip.size.width,
                    tip.size.height, target.size.width, target.size.height, margin.width, margin.height, finger.x,
                    finger.y);
        EXPECT_GE(margin.width, kMinimumSlack);
        EXPECT_GE(margin.height, kMinimumSlack);
        EXPECT_TRUE(finger.x > 0 && finger.x < 768 && finger.y > 0 && finger.y < 1024) << "finger off the window";
    }

    // The bone targets crowd: centres 5 to 30 units apart, so a tip on one
    // meets its neighbours and the lower number is taken first.
    auto distance = [](stage::Node* a, stage::Node* b) {
        const Rect ra = inLayout(a->boundingBox()), rb = inLayout(b->boundingBox());
        const float dx = ra.getMidX() - rb.getMidX(), dy = ra.getMidY() - rb.getMidY();
        return std::sqrt(dx * dx + dy * dy);
    };
    const float d12 = distance(injury().splinter(0), injury().splinter(1));
    const float d23 = distance(injury().splinter(1), injury().splinter(2));
    const float d13 = distance(injury().splinter(0), injury().splinter(2));
    const float dClips = distance(injury().clipSite(0), injury().clipSite(1));
    std::printf("splinters 1-2 %.1f u, 2-3 %.1f u, 1-3 %.1f u; clip sites %.1f u apart\n", d12, d23, d13, dClips);
    for (float d : {d12, d23, d13, dClips}) {
        EXPECT_GE(d, 5.0f);
        EXPECT_LE(d, 30.0f);
    }
}

TEST_F(FractureTest, ForEveryPatientTheBonePicturesLieInsideTheLockedWindow) {
    // The window of the locked machine is a disc of 81 layout units round
    // (280, 530); every picture the bone tools work on must be seen in it.
    for (int patient = 1; patient <= 4; ++patient) {
        SCOPED_TRACE("patient " + std::to_string(patient));
        Character_Selected = patient;
        openRoom();
        const stage::Node* pictures[] = {injury().splinter(0), injury().splinter(1), injury().splinter(2),
                                         injury().upperEnd(),  injury().lowerEnd(),  injury().joint(),
                                         injury().clipSite(0), injury().clipSite(1), injury().plaster()};
        for (const stage::Node* picture : pictures) {
            const Rect box = inLayout(picture->boundingBox());
            const float dx = box.getMidX() - 280, dy = box.getMidY() - 530;
            EXPECT_LT(std::sqrt(dx * dx + dy * dy), 81 - 10) << "at " << box.getMidX() << "," << box.getMidY();
        }
    }
}
