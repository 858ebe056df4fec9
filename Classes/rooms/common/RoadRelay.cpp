#include "RoadRelay.h"

#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNLayout.h"
#include "stage/action/CallFunc.h"
#include "stage/action/DelayTime.h"
#include "stage/action/MoveTo.h"
#include "stage/action/Sequence.h"

namespace {

const char* const kRoad = "Playarea_Road.png";
// A strip is a layer of 1250 × 768 layout units holding the road picture
// twice, side by side. The layer itself is see-through: it is made plain, so
// it draws nothing of its own instead of a fully transparent quad of three
// quarters of the screen every frame.
const float kStripWidth = 1250, kStripHeight = 768;
const float kRoadY = 998;
const float kRoadX1 = 325;
const float kRoadX2A = 943, kRoadX2B = 940;

// Strip B waits here until its first turn: design points, not scaled.
const float kStripBStartX = 1245;

// The relay, layout units and seconds.
const float kEnterX = 750, kHandOverX = -480, kGoneX = -1250;
const float kStripAFirstRun = 20.0f;
const float kFirstHandOver = 7.72f;
const float kStripAHandOver = 19.0f;
const float kLeave = 12.0f;

}  // namespace

RoadRelay::RoadRelay(stage::Node* room, PlayRoom kind) : handOver_(kind == PlayRoom::Diagnosis ? 19.3f : 19.5f) {
    const VYNLayout layout;
    stripA_ = buildStrip(room, kRoadX2A);
    stripA_->applyPosition(0, 0);
    stripB_ = buildStrip(room, kRoadX2B);
    stripB_->applyPosition(kStripBStartX, 0);

    stripA_->applyAction(stage::MoveTo::create(kStripAFirstRun, layout.point(kGoneX, 0)));
    // The first hand-over waits on strip B itself, so it ends with the scene.
    stripB_->applyAction(stage::Sequence::create(stage::DelayTime::create(kFirstHandOver),
                                                 stage::CallFunc::create([this] { MoveLine2(); }), nullptr));
}

RoadRelay::~RoadRelay() {
    // The relay's steps call back into this object.
    if (stripA_) stripA_->stopAllActions();
    if (stripB_) stripB_->stopAllActions();
}

VYNLayer* RoadRelay::buildStrip(stage::Node* room, float secondRoadX) {
    const VYNLayout layout;
    VYNLayer* strip = VYNLayer::layerAdd(room);
    strip->applyContentSize(kStripWidth * layout.sx(), kStripHeight * layout.sy());
    for (float x : {kRoadX1, secondRoadX}) {
        const stage::Point at = layout.point(x, kRoadY);
        VYNImage* road = VYNImage::imageAdd(strip, kRoad, at.x, at.y);
        layout.applyFit(road, VYNFit::stretched());
    }
    return strip;
}

void RoadRelay::MoveLine1() { relay(stripA_, kStripAHandOver, &RoadRelay::MoveLine2); }

void RoadRelay::MoveLine2() { relay(stripB_, handOver_, &RoadRelay::MoveLine1); }

void RoadRelay::relay(VYNLayer* strip, float toHandOver, void (RoadRelay::*handOver)()) {
    const VYNLayout layout;
    strip->applyPosition(layout.x(kEnterX), 0);
    strip->applyAction(stage::Sequence::create(stage::MoveTo::create(toHandOver, layout.point(kHandOverX, 0)),
                                               stage::CallFunc::create([this, handOver] { (this->*handOver)(); }),
                                               stage::MoveTo::create(kLeave, layout.point(kGoneX, 0)), nullptr));
}
