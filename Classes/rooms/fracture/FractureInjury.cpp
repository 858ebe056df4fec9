/*
 * Places the pictures of the broken arm and runs the guide arrow. Each picture is a table row of
 * position, z and angle, with a default for all patients and overrides for some, and placeRow
 * turns a row into a node of the room. Set_Injury must come first: it fills the pointers that the
 * getters return and keeps the layout that the guide methods use.
 */
#include "FractureInjury.h"

#include "VYNImage.h"
#include "VYNPerPatient.h"
#include "stage/action/Hide.h"
#include "stage/action/MoveTo.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/RotateTo.h"
#include "stage/action/Sequence.h"
#include "stage/action/Show.h"
#include "stage/action/Spawn.h"
#include "stage/scene/Node.h"

using namespace stage;

namespace {

using Where = VYNPerPatient<Point>;

// One row per picture laid over the arm; the patients' columns differ only
// where a patient's arm lies elsewhere.
struct InjuryRow {
    const char* picture;
    Where where;
    int z;
    VYNPerPatient<float> angle;
};

const VYNPerPatient<float> kFlat = VYNPerPatient<float>::all(0.0f);

// The with calls replace the default for the patients they name. The third splinter lies at (287,
// 495) for patient 3, at (301, 530) for patient 4 and at (292, 524) for patients 1 and 2.
const InjuryRow kSplinterRows[FractureInjury::kSplinters] = {
    {"X-Ray-Body-Injury-3.png", Where::all({276, 546}).with({3}, {281, 527}), 100, kFlat},
    {"X-Ray-Body-Injury-4.png", Where::all({267, 527}).with({3}, {270, 522}), 100, kFlat},
    {"X-Ray-Body-Injury-5.png", Where::all({292, 524}).with({3}, {287, 495}).with({4}, {301, 530}), 100, kFlat},
};
const InjuryRow kUpperEnd{"X-Ray-Body-Injury-1.png", Where::all({287, 543}).with({3}, {286, 515}).with({4}, {294, 545}),
                          100, VYNPerPatient<float>::all(10.0f)};
// Tilted against the upper end, -10 degrees to its 10, and -20 for patient 3.
const InjuryRow kLowerEnd{"X-Ray-Body-Injury-2.png", Where::all({275, 518}).with({3}, {266, 500}).with({4}, {281, 519}),
                          100, VYNPerPatient<float>::all(-10.0f).with({3}, -20.0f)};
const InjuryRow kJoint{"X-Ray-Body-Injury_Joint.png",
                       Where::all({280, 530}).with({3}, {277, 511}).with({4}, {288, 525}), 100,
                       VYNPerPatient<float>::all(-10.0f)};
// Both sites share one picture. Their z of 101 draws them over the bone ends and the joint at 100,
// and under the plaster at 200.
const InjuryRow kClipRows[FractureInjury::kClipSites] = {
    {"Bandage-Use-1.png", Where::all({278, 524}).with({3}, {276, 507}).with({4}, {287, 520}), 101, kFlat},
    {"Bandage-Use-1.png", Where::all({282, 533}).with({3}, {279, 513}).with({4}, {290, 530}), 101, kFlat},
};
const InjuryRow kPlaster{"Plaster_OnHand_1.png", Where::all({280, 527}).with({3}, {275, 506}), 200, kFlat};

// The tray copies of the splinters wait here and above everything on the tray.
const int kTraySplinterZ = 201;
// The bandage target is the transparent picture at 0.3 × the layout scale.
const float kBandageTargetScale = 0.3f;

// The guide arrow: start, the point it slides to near the fracture, and the
// point it comes back from.
const Point kGuideStart{463, 660};
const Point kGuideNearFracture{271, 543};
const Point kGuideBack{483, 670};
const int kGuideZ = 50;

VYNImage* placeRow(Node* room, const VYNLayout& layout, const InjuryRow& row, int patient, bool shown) {
    const Point p = row.where[patient];
    VYNImage* image = layout.place(room, VYNPlacement{row.picture, p.x, p.y, VYNFit::stretched()});
    room->reorderChild(image, row.z);
    image->applyRotation(row.angle[patient]);
    image->applyHidden(!shown);
    return image;
}

}  // namespace

void FractureInjury::Set_Injury(Node* room, const VYNLayout& layout, int patient) {
    // Copied before anything else because Guide_Start, called at the end of this method, converts
    // its points with it.
    layout_ = layout;
    for (int i = 0; i < kSplinters; ++i) splinters_[i] = placeRow(room, layout, kSplinterRows[i], patient, false);
    for (int i = 0; i < kSplinters; ++i) {
        // Built from the same rows as the splinters on the bone, so each copy has the same picture
        // and angle. The copies are shown from the start but parked far away, and they must be
        // moved to be seen.
        traySplinters_[i] = placeRow(room, layout, kSplinterRows[i], patient, true);
        room->reorderChild(traySplinters_[i], kTraySplinterZ);
        layout.park(traySplinters_[i], VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    }
    upperEnd_ = placeRow(room, layout, kUpperEnd, patient, false);
    lowerEnd_ = placeRow(room, layout, kLowerEnd, patient, false);
    joint_ = placeRow(room, layout, kJoint, patient, false);
    for (int i = 0; i < kClipSites; ++i) clipSites_[i] = placeRow(room, layout, kClipRows[i], patient, false);
    plaster_ = placeRow(room, layout, kPlaster, patient, false);

    // The target shares the first clip site's position, such as (287, 520) for patient 4. It stays
    // hidden and serves hit tests through its bounding box.
    const Point site = kClipRows[0].where[patient];
    bandageTarget_ =
        layout.place(room, VYNPlacement{"hidden.png", site.x, site.y, VYNFit::layoutScale(kBandageTargetScale)});
    bandageTarget_->applyHidden(true);

    guide_ = layout.place(room, VYNPlacement{"indication.png", kGuideStart.x, kGuideStart.y, VYNFit::stretched()});
    room->reorderChild(guide_, kGuideZ);
    Guide_Start();
}

void FractureInjury::Guide_Start() {
    // A loop still running would go on moving and turning the arrow against the new one.
    guide_->stopAllActions();
    layout_.move(guide_, kGuideStart.x, kGuideStart.y);
    guide_->applyRotation(90.0f);
    // The old loop may have been stopped between its Hide and its Show, which would leave the
    // arrow unseen.
    guide_->applyHidden(false);
    // MoveTo works on the node's own position, so the layout units are converted here first.
    const Point near = layout_.point(kGuideNearFracture.x, kGuideNearFracture.y);
    const Point back = layout_.point(kGuideBack.x, kGuideBack.y);
    // One round takes 1.5 s: 1 s of sliding in while turning from 90 to 180 degrees, then 0.5 s of
    // hidden return. The first round starts at (463, 660), later ones at (483, 670).
    guide_->runAction(RepeatForever::create(Sequence::create({
        Spawn::createWithTwoActions(RotateTo::create(1.0f, 180.0f), MoveTo::create(1.0f, near)),
        Hide::create(),
        Spawn::createWithTwoActions(RotateTo::create(0.5f, 90.0f), MoveTo::create(0.5f, back)),
        Show::create(),
    })));
}

void FractureInjury::Guide_Park(float layoutX, float layoutY) {
    // Stopped before parking, or the running MoveTo would pull the arrow back. Guide_Start is
    // needed to set it going again.
    guide_->stopAllActions();
    layout_.park(guide_, layoutX, layoutY);
}
