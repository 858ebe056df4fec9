// PatientCharacter
//   1. the rig tables (parts, positions, scene extras)
//   2. construction, timers
//   3. build: layers, parts, placing
//   4. idle life: breathing, blinking, eyes and head following the finger
//   5. expressions: the return to normal, the random choice, glances, winks,
//      coughs and the four reactions to tools
#include "PatientCharacter.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameState.h"
#include "VYNClock.h"
#include "VYNFrameAnimation.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNLayout.h"
#include "VYNPerPatient.h"
#include "VYNSound.h"
#include "VYNString.h"
#include "stage/action/Animate.h"
#include "stage/action/Animation.h"
#include "stage/action/DelayTime.h"
#include "stage/action/EaseBackIn.h"
#include "stage/action/EaseBackInOut.h"
#include "stage/action/EaseBackOut.h"
#include "stage/action/EaseBounce.h"
#include "stage/action/JumpBy.h"
#include "stage/action/JumpTo.h"
#include "stage/action/MoveTo.h"
#include "stage/action/Repeat.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/RotateBy.h"
#include "stage/action/RotateTo.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/base/Array.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/Director.h"
#include "stage/scene/Layer.h"

namespace {

const char* const kTag = "PatientCharacter";

using Part = CharacterPart;
using LayerId = CharacterLayer;

// --- 1. The rig tables ----------------------------------------------------

// A layout position, or "stays parked".
struct Spot {
    // Character_Position reads only the parked flag for a part that stays parked, so x and y may
    // be any value there, and (0, 0) remains usable as a real position.
    float x, y;
    bool parked;
};
constexpr Spot pos(float x, float y) { return {x, y, false}; }
constexpr Spot kStaysParked = {0, 0, true};
using Spots = VYNPerPatient<Spot>;

// One row serves two passes: Character_Create reads the picture, layer, fit and anchor to build
// the part, and Character_Position later reads place to move it into view. A picture name without
// %d is used as it stands.
struct PartRow {
    Part part;
    LayerId layer;
    const char* picture;  // %d: the patient
    VYNFit fit;
    stage::Point anchor;
    // Indexed directly with the patient number 1 to 4, which is why Character_Create must bring
    // patient_ into that range before the first lookup.
    Spots place;  // where Character_Position puts it, patients 1..4
};

// This constant and kStretched must stay above kParts: namespace-scope objects in one file are
// initialised from top to bottom, and the table copies both.
const stage::Point kCentre(0.5f, 0.5f);
const VYNFit kStretched = VYNFit::stretched();

// Creation order = drawing order within a layer. Patients 1 and 2 share one
// layout but for the front hair; patient 3 is the boy.
const PartRow kParts[] = {
    {Part::Body, LayerId::Body, "char%d_body.png", kStretched, kCentre,
     {pos(353, 387), pos(353, 387), pos(354, 361), pos(356, 378)}},
    // The hands turn about their shoulders: hand L near its top right, hand R near its top left.
    {Part::HandL, LayerId::Body, "char%d_body_hend_L.png", kStretched, {0.92f, 0.9f},
     {pos(310, 557), pos(310, 557), pos(310, 543), pos(316, 557)}},
    {Part::HandR, LayerId::Body, "char%d_body_hend_R.png", kStretched, {0.01f, 0.98f},
     {pos(395, 572), pos(395, 572), pos(380, 558), pos(384, 570)}},
    {Part::ClothTop, LayerId::Body, "char%d_cloth_top.png", kStretched, kCentre,
     {pos(354, 495), pos(354, 495), pos(352, 480), pos(354, 495)}},
    {Part::ClothBottom, LayerId::Body, "char%d_cloth_bottom.png", kStretched, kCentre,
     {pos(356, 346), pos(356, 346), pos(354, 328), pos(357, 347)}},
    // One picture for every patient; only patient 4 shows it.
    {Part::BackHair, LayerId::Head, "char4_hair_2.png", kStretched, kCentre,
     {kStaysParked, kStaysParked, kStaysParked, pos(350, 730)}},
    {Part::EarL, LayerId::Head, "char%d_ear_L.png", kStretched, kCentre,
     {pos(219, 684), pos(219, 684), pos(233, 680), pos(246, 681)}},
    {Part::EarR, LayerId::Head, "char%d_ear_R.png", kStretched, kCentre,
     {pos(478, 682), pos(478, 682), pos(467, 682), pos(450, 679)}},
    {Part::Face, LayerId::Head, "char%d_face.png", kStretched, kCentre,
     {pos(351, 731), pos(351, 731), pos(347, 715), pos(348, 722)}},
    {Part::Lips, LayerId::Face, "char%d_lips_14.png", kStretched, kCentre,
     {pos(352, 625), pos(352, 625), pos(350, 609), pos(352, 624)}},
    {Part::EyeWhiteL, LayerId::Face, "char%d_white_part_L.png", kStretched, kCentre,
     {pos(294, 686), pos(294, 686), pos(293, 685), pos(300, 692)}},
    {Part::EyeWhiteR, LayerId::Face, "char%d_white_part_R.png", kStretched, kCentre,
     {pos(412, 686), pos(412, 686), pos(403, 685), pos(400, 689)}},
    {Part::EyeballL, LayerId::Face, "char%d_eyeball_L.png", VYNFit::layoutScale(), kCentre,
     {pos(294, 686), pos(294, 686), pos(293, 685), pos(300, 689)}},
    {Part::EyeballR, LayerId::Face, "char%d_eyeball_R.png", VYNFit::layoutScale(), kCentre,
     {pos(412, 686), pos(412, 686), pos(403, 685), pos(400, 689)}},
    {Part::EyelidL, LayerId::Face, "char%d_eye_ani_L_1.png", kStretched, kCentre,
     {pos(295, 688), pos(295, 688), pos(292, 692), pos(302, 696)}},
    {Part::EyelidR, LayerId::Face, "char%d_eye_ani_R_1.png", kStretched, kCentre,
     {pos(413, 688), pos(413, 688), pos(405, 691), pos(400, 697)}},
    {Part::Nose, LayerId::Face, "char%d_nose.png", kStretched, kCentre,
     {pos(352, 655), pos(352, 655), pos(349, 643), pos(348, 650)}},
    {Part::EyebrowR, LayerId::Face, "char%d_eyebrow_R_5.png", kStretched, kCentre,
     {pos(413, 732), pos(413, 732), pos(412, 737), pos(404, 732)}},
    {Part::EyebrowL, LayerId::Face, "char%d_eyebrow_L_5.png", kStretched, kCentre,
     {pos(292, 732), pos(292, 732), pos(286, 736), pos(296, 732)}},
    {Part::FrontHair, LayerId::Face, "char%d_hair.png", kStretched, kCentre,
     {pos(353, 748), pos(350, 748), pos(349, 786), pos(351, 727)}},
};

// Diagnosis room: the first clothes and shoes (the shoes only fit patients
// 1 and 2; the others keep them far away).
const Spots kCloth{pos(352, 439), pos(352, 439), pos(350, 398), pos(358, 416)};
// Unlike the parts in kParts these positions carry no parked flag, and Character_Position moves
// the shoes for every patient. Patients 3 and 4 therefore need far-off coordinates of their own
// rather than a skipped move.
const Spots kShoes{pos(355, 166), pos(355, 166), pos(VYNLayout::kParkedFar, VYNLayout::kParkedFarthest),
                   pos(VYNLayout::kParkedFar, VYNLayout::kParkedFar)};

// Diagnosis room: dust spots 1..7, moved for the patients whose body differs.
using Points = VYNPerPatient<stage::Point>;
// Row i holds dust number i + 1. all() gives the common spot and with() replaces it for the
// patients named: dust 1 lies at (427, 540) for patients 1 and 4, at (412, 548) for patient 2 and
// at (423, 525) for patient 3.
const Points kDust[PatientCharacter::kDustCount] = {
    Points::all({427, 540}).with({3}, {423, 525}).with({2}, {412, 548}),
    Points::all({335, 510}),
    Points::all({333, 447}),
    Points::all({279, 527}).with({2}, {296, 543}),
    Points::all({352, 469}),
    Points::all({353, 362}),
    Points::all({398, 332}),
};

// Dress-up room: the dress sprite, hidden until a dress is chosen.
const Points kDress{{347, 416}, {347, 416}, {347, 358}, {347, 358}};

// --- Picture names -----------------------------------------------------------

// Replaces the first %d with `first` and the next with `second`.
std::string picture(const char* format, int first, int second = 0) {
    // With "char%d_lips_%d.png", 2 and 14, the first pass gives "char2_lips_%d.png" and the second
    // "char2_lips_14.png".
    std::string out(format);
    int value[2] = {first, second};
    size_t from = 0;
    for (int i = 0; i < 2; ++i) {
        size_t hole = out.find("%d", from);
        // A format with a single %d, such as "char%d_body.png", ends here on the second pass, so
        // its unused second value does no harm.
        if (hole == std::string::npos) break;
        std::string digits = std::to_string(value[i]);
        out.replace(hole, 2, digits);
        // The search goes on behind the digits just written, so the second number can only fill a
        // later hole.
        from = hole + digits.size();
    }
    return out;
}

// In these families the first %d is the patient and the second the frame number, the order in
// which frames() and the eyebrow changes pass them to picture().
const char* const kLipsFrame = "char%d_lips_%d.png";
const char* const kLidFrameL = "char%d_eye_ani_L_%d.png";
const char* const kLidFrameR = "char%d_eye_ani_R_%d.png";
const char* const kCoughFrame = "char%d_cough_%d.png";
const char* const kBrowL = "char%d_eyebrow_L_%d.png";
const char* const kBrowR = "char%d_eyebrow_R_%d.png";

// frames(list, d): the pictures of a family shown once, `delay` seconds each,
// the last one staying.
stage::Animate* frames(const char* family, int patient, const std::vector<int>& numbers, float delay) {
    stage::Animation* animation = stage::Animation::create();
    // Frames play in the order given, and a number may appear more than once. The whole run lasts
    // count times delay: {5, 4, 3, 2, 1} at 0.01 s takes 0.05 s.
    for (int n : numbers) animation->addSpriteFrameWithFileName(picture(family, patient, n));
    animation->setDelayPerUnit(delay);
    return stage::Animate::create(animation);
}

// --- Action shorthands ---------------------------------------------------------

stage::ActionInterval* moveTo(float t, const stage::Point& p) { return stage::MoveTo::create(t, p); }
stage::ActionInterval* bounce(stage::ActionInterval* a) { return stage::EaseBounce::create(a); }
stage::ActionInterval* backIn(stage::ActionInterval* a) { return stage::EaseBackIn::create(a); }
stage::ActionInterval* backOut(stage::ActionInterval* a) { return stage::EaseBackOut::create(a); }
stage::ActionInterval* backInOut(stage::ActionInterval* a) { return stage::EaseBackInOut::create(a); }
// A jump by (0, 0): the node dips or rises `height` points and comes back.
stage::ActionInterval* hop(float t, float height) { return stage::JumpBy::create(t, stage::Point(0, 0), height, 1); }
// The list lets callers mix different kinds of action in one call. The steps run one after
// another, so their times add up.
stage::ActionInterval* seq(std::initializer_list<stage::FiniteTimeAction*> steps) {
    return stage::Sequence::create(std::vector<stage::FiniteTimeAction*>(steps));
}
stage::ActionInterval* wait(float t) { return stage::DelayTime::create(t); }
// rotate-to: an absolute angle.
stage::ActionInterval* rotateTo(float t, float degrees) { return stage::RotateTo::create(t, degrees); }

// A hand's wave: out to `degrees` and back, then a rest.
stage::ActionInterval* wave(float out, float pause, float back, float rest, float degrees) {
    // The times add up to one cycle: 0.3 + 0.1 + 0.3 + 1.0 = 1.7 s for a glance, with the hand
    // back at 0 degrees after 0.7 s. The return to normal at 1.0 s thus falls in the rest, where
    // stopping the action causes no jump.
    return seq({rotateTo(out, degrees), wait(pause), rotateTo(back, 0), wait(rest)});
}

void stopAndPlace(stage::Node* node, const stage::Point& p) {
    // The stop has to be part of placing a node: a move still running would set its own position
    // on the next frame and override the one given here.
    node->stopAllActions();
    node->setPosition(p);
}

}  // namespace

// --- 2. Construction, timers --------------------------------------------------

PatientCharacter::PatientCharacter(stage::Layer* sceneLayer, CharacterScene scene)
    : sceneLayer_(sceneLayer), scene_(scene) {
    // The character keeps its own reference to the clock besides the one the scene layer takes, so
    // the timer methods can use clock_ for as long as this object lives. The destructor gives it
    // back.
    clock_ = VYNClock::create();
    clock_->retain();
    // Each CharacterTimer value becomes a callback id on the one clock, and they all end in
    // fire(). The callbacks capture this, so the clock must not call them once the character is
    // gone.
    for (int t = 0; t < static_cast<int>(CharacterTimer::Count); ++t)
        clock_->setCallback(t, [this, t] { fire(static_cast<CharacterTimer>(t)); });
    // The clock exists even without a scene layer, so scheduling calls need no null test; it is
    // just not attached to anything that would drive it.
    if (sceneLayer_) {
        sceneLayer_->addChild(clock_);
    } else {
        STAGE_LOGE(kTag, "no scene layer: the patient's timers will not run");
    }
}

PatientCharacter::~PatientCharacter() {
    // The scene layer may still hold the clock after the release below, and its callbacks point at
    // this object, so the clock is detached first.
    clock_->detach();
    clock_->release();
    // Balances the retain that Character_Create puts on the two eyelid frame lists.
    stage::safeRelease(blinkLeft_);
    stage::safeRelease(blinkRight_);
}

// Repeats until unscheduled. The enum value is the clock id that the constructor registered, so
// both sides must use the same cast.
void PatientCharacter::schedule(CharacterTimer timer, float interval) {
    clock_->schedule(static_cast<int>(timer), interval);
}

void PatientCharacter::scheduleOnce(CharacterTimer timer, float delay) {
    clock_->scheduleOnce(static_cast<int>(timer), delay);
}

void PatientCharacter::unschedule(CharacterTimer timer) { clock_->unschedule(static_cast<int>(timer)); }

bool PatientCharacter::isScheduled(CharacterTimer timer) const { return clock_->isScheduled(static_cast<int>(timer)); }

// The single way from a clock tick to a method. Count only marks the number of timers and is never
// registered; its case completes the switch over the enum.
void PatientCharacter::fire(CharacterTimer timer) {
    switch (timer) {
        case CharacterTimer::Character_Breathing:
            Character_Breathing();
            break;
        case CharacterTimer::RandomExpression:
            RandomExpression();
            break;
        case CharacterTimer::NormalExpression:
            NormalExpression();
            break;
        case CharacterTimer::fun_eyeResume:
            fun_eyeResume();
            break;
        case CharacterTimer::Count:
            break;
    }
}

// glance() asks this function anew at each glance in the fracture room; while it returns true the
// hands stay still. With an empty function the hands wave, and the other rooms do not ask it.
void PatientCharacter::setHandWaveSuppressed(std::function<bool()> suppressed) {
    handWaveSuppressed_ = std::move(suppressed);
}

VYNImage* PatientCharacter::dust(int number) const {
    // Numbers run from 1 to kDustCount, one above the array index; a number outside that range
    // gives null. Only the diagnosis room fills the array.
    return number >= 1 && number <= kDustCount ? dust_[number - 1] : nullptr;
}

// Turns an offset in layout units into the coordinates nodes use. Expressions add the result to a
// stored home, and jump heights take just its y.
stage::Point PatientCharacter::lu(float dx, float dy) const {
    return layout_.point(dx, dy);
}

// Sets the scale at once, for nodes that an expression may have left scaled, where a timed ScaleTo
// would show the change.
void PatientCharacter::stretch(stage::Node* node) const { layout_.applyFit(node, VYNFit::stretched()); }

// --- 3. Build ---------------------------------------------------------------

void PatientCharacter::Layers_Create() {
    // The first step of the build, before Character_Create and Character_Position. layers_[0]
    // doubles as the sign that the layers exist, so a second call changes nothing.
    if (!sceneLayer_ || layers_[0]) return;
    for (int i = 0; i < kLayerCount; ++i) {
        layers_[i] = VYNLayer::layerAdd(sceneLayer_);
        // Read before any breath or hop has moved a layer; this is the rest position that
        // layersHome and NormalExpression go back to.
        layerHomes_[i] = layers_[i]->getPosition();
    }
}

void PatientCharacter::Character_Create() {
    if (!layers_[0]) {
        STAGE_LOGE(kTag, "Character_Create before Layers_Create: nothing built");
        return;
    }
    // parts_[0] is the "built" flag that the expression methods test as well. Their target
    // positions come from homes_, which only Character_Position fills, so that call has to come
    // before the first expression.
    if (parts_[0]) return;  // built once
    // The choice is copied once. Pictures, positions and the per-patient cases below all follow
    // patient_, so a later change of Character_Selected does not affect a character already built.
    patient_ = Character_Selected;
    if (patient_ < 1 || patient_ > 4) {
        STAGE_LOGW(kTag, "Character_Selected is %d; showing patient 1", patient_);
        patient_ = 1;
    }
    auto make = [&](LayerId layerId, const std::string& name, const VYNFit& fit, const stage::Point& anchor) {
        // Everything is created at the parked position, out of the way, and gets its real place in
        // a later step. The layout_ call receives a pointer into name, which lives until the call
        // returns.
        VYNImage* image = layout_.place(at(layerId), VYNPlacement{name.c_str(), VYNLayout::kParked,
                                                                  VYNLayout::kParked, fit, anchor});
        return image;
    };

    for (const PartRow& row : kParts) {
        // Drawing order follows creation order, so these two pictures must be made just before the
        // ClothTop row: later they would cover the cloth top, earlier they would lie under the
        // hands.
        if (row.part == Part::ClothTop && scene_ == CharacterScene::Diagnosis) {
            // The first clothes lie under the cloth top and bottom.
            cloth_ = make(LayerId::Body, picture("Char%d_Cloth.png", patient_), kStretched, kCentre);
            shoes_ = make(LayerId::Body, picture("char%d_Shoes.png", patient_), kStretched, kCentre);
        }
        VYNImage* image = make(row.layer, picture(row.picture, patient_), row.fit, row.anchor);
        if (scene_ == CharacterScene::Diagnosis && (row.part == Part::ClothTop || row.part == Part::ClothBottom)) {
            image->setVisible(false);  // shown by the opening sequence
        }
        // Stored by part, not by row number, so rows may be reordered to change what covers what
        // without disturbing the lookups by part.
        parts_[index(row.part)] = image;
    }

    if (scene_ == CharacterScene::Diagnosis) {
        // Made after the table's rows, so the dust lies over the clothes in the body layer. Each
        // spot gets its final place here and not in Character_Position.
        for (int i = 0; i < kDustCount; ++i) {
            const stage::Point& spot = kDust[i][patient_];
            dust_[i] = make(LayerId::Body, picture("Dust_%d.png", i + 1), kStretched, kCentre);
            layout_.move(dust_[i], spot.x, spot.y);
        }
    }

    // Eyelid frames 5 to 10 and back to 5.
    const int blink[] = {5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5};
    for (int side = 0; side < 2; ++side) {
        stage::Array* list = stage::Array::create();
        // The list is used again whenever fun_eyeResume restarts the blink, so it must outlive
        // this call; without the retain, only the running action would be left to hold it.
        list->retain();
        for (int n : blink) list->addObject(VYNString::stringWithFormat(side == 0 ? "char%d_eye_ani_L_%d.png"
                                                                                  : "char%d_eye_ani_R_%d.png",
                                                                        patient_, n));
        (side == 0 ? blinkLeft_ : blinkRight_) = list;
        // The list has to be stored first, because startBlink reads it from the member and returns
        // without an action when it is null.
        startBlink(side == 0);
    }
}

void PatientCharacter::Character_Position() {
    if (!parts_[0]) {
        STAGE_LOGE(kTag, "Character_Position before Character_Create: nothing placed");
        return;
    }
    for (const PartRow& row : kParts) {
        const Spot& spot = row.place[patient_];
        // A parked part stays where Character_Create put it, and that parked place is then
        // recorded as its home below.
        if (!spot.parked) layout_.move(at(row.part), spot.x, spot.y);
    }
    // The test on dress_ keeps a repeated call from adding a second dress. The dress comes after
    // the table's parts in the body layer, so it covers the cloth top and bottom.
    if (scene_ == CharacterScene::DressUp && !dress_) {
        const stage::Point& spot = kDress[patient_];
        dress_ = layout_.place(at(LayerId::Body), VYNPlacement{patient_ == 3 ? "Boy_Dress_Use_1.png" : "Girl_Dress_Use_1.png",
                                                              spot.x, spot.y, kStretched, kCentre});
        dress_->setVisible(false);
    }
    if (scene_ == CharacterScene::Diagnosis) {
        layout_.move(cloth_, kCloth[patient_].x, kCloth[patient_].y);
        layout_.move(shoes_, kShoes[patient_].x, kShoes[patient_].y);
    }
    // Read back from the nodes after layout_ has placed them, so the homes are in node coordinates
    // and expression offsets can be added directly. This must follow the moves above.
    for (int i = 0; i < kPartCount; ++i) homes_[i] = parts_[i]->getPosition();
}

// --- 4. Idle life ---------------------------------------------------------------

void PatientCharacter::startBlink(bool left) {
    // Does not stop a blink already running: the caller must clear the lid's actions first, or two
    // endless loops would change the same picture. Character_Create can skip that because its lids
    // are new.
    VYNImage* lid = at(left ? Part::EyelidL : Part::EyelidR);
    stage::Array* list = left ? blinkLeft_ : blinkRight_;
    if (!lid || !list) return;
    // Runs until something stops the lid's actions. Expressions do so before showing their own lid
    // frames, and fun_eyeResume starts the loop again.
    lid->runAction(
        stage::RepeatForever::create(seq({VYNFrameAnimation::applyFrame(0.1f, list), wait(3.0f)})));
}

// Ends breaths, hops and tilts together and puts the layers at rest. It does not reset rotation; a
// tilt cut short is straightened by NormalExpression.
void PatientCharacter::layersHome() {
    for (int i = 0; i < kLayerCount; ++i) {
        layers_[i]->stopAllActions();
        layers_[i]->setPosition(layerHomes_[i]);
    }
}

void PatientCharacter::Character_Breathing() {
    if (!layers_[0]) return;
    // Earlier breaths are not stopped: the one started last sets the position,
    // and every breath runs between the home and 3 layout units above it.
    const stage::Point top = lu(0, 3);
    for (LayerId id : {LayerId::Body, LayerId::Face, LayerId::Head}) {
        // One breath takes 2 s, 1 s up and 1 s down. On the 1 s interval set by fun_eyeResume the
        // next breath starts just as this one reaches the top, which is the overlap described
        // above.
        at(id)->runAction(seq({moveTo(1.0f, top), moveTo(1.0f, stage::Point(0, 0))}));
    }
}

void PatientCharacter::fun_eyeResume() {
    if (!parts_[0]) return;
    for (bool left : {true, false}) {
        // Clears the last lid frames of the expression, and any older blink, so that exactly one
        // loop runs on each lid.
        at(left ? Part::EyelidL : Part::EyelidR)->stopAllActions();
        startBlink(left);
    }
    // Cancelling first restarts the interval, so the first breath comes a full second after the
    // eyes resume.
    unschedule(CharacterTimer::Character_Breathing);
    schedule(CharacterTimer::Character_Breathing, 1.0f);
}

// Each eyeball is offset from its own home by 1.5 % of the distance to the finger: a touch 200
// points to the right of an eye moves that eye 3 points to the right. The position is set from the
// home each time, so repeated touches do not add up.
void PatientCharacter::fun_eyeRotateInit(const stage::Point& touch) {
    unschedule(CharacterTimer::RandomExpression);
    if (!parts_[0]) return;
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        const stage::Point& h = home(eye);
        at(eye)->setPosition(h + (touch - h) * 0.015f);
    }
}

void PatientCharacter::fun_eyeRotateStart(const stage::Point& touch) {
    unschedule(CharacterTimer::RandomExpression);
    if (!parts_[0]) return;
    // The eyes look from a point 50 layout units above the window's centre.
    const stage::Size& window = layout_.window();
    const stage::Point from(window.width * 0.5f, window.height * 0.5f + layout_.y(50));
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        // Both eyeballs get the same offset, measured from the common point above, so they stay
        // parallel: a finger 200 points to its right moves each one 3.9 points to the right.
        at(eye)->setPosition(home(eye) + (touch - from) * 0.0195f);
    }
}

// Glides the eyes home in 0.2 s but leaves the random faces off; fun_faceRotateStop is the call
// that starts them again.
void PatientCharacter::fun_eyeRotateStop() {
    if (!parts_[0]) return;
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        at(eye)->stopAllActions();
        at(eye)->runAction(moveTo(0.2f, home(eye)));
    }
}

void PatientCharacter::fun_faceRotateStart(const stage::Point& touch) {
    // Both timers would move the same layers and parts while the finger is steering them.
    // fun_faceRotateStop schedules them again when the touch ends.
    unschedule(CharacterTimer::RandomExpression);
    unschedule(CharacterTimer::Character_Breathing);
    if (!parts_[0]) return;
    // The features slide towards the finger, the outline, ears and hair a
    // little the other way: a head turn.
    const stage::Point& faceHome = layerHome(LayerId::Face);
    // The share of the finger's distance that the face layer follows: for a finger 300 points away
    // it slides 2.4 points, or 1.8 points for patient 3.
    const float k = patient_ == 3 ? 0.006f : 0.008f;
    stopAndPlace(at(LayerId::Face), faceHome + (touch - faceHome) * k);
    auto against = [&](Part part, const stage::Point& from, float factor) {
        // The minus sign gives the opposite direction: a finger 300 points to the right of an ear
        // moves that ear 0.9 points to the left.
        stopAndPlace(at(part), home(part) - (touch - from) * factor);
    };
    // The front hair is a child of the face layer and moves with it for everyone; this small
    // counter-move is added for patient 3 alone.
    if (patient_ == 3) against(Part::FrontHair, home(Part::FrontHair), 0.001f);
    against(Part::Face, layerHome(LayerId::Head), 0.001f);  // measured from the head layer's origin
    if (patient_ == 4) against(Part::BackHair, home(Part::BackHair), 0.002f);
    against(Part::EarL, home(Part::EarL), 0.003f);
    against(Part::EarR, home(Part::EarR), 0.003f);
}

void PatientCharacter::fun_faceRotateStop() {
    if (parts_[0]) {
        VYNLayer* faceLayer = at(LayerId::Face);
        faceLayer->stopAllActions();
        faceLayer->runAction(moveTo(1.0f, layerHome(LayerId::Face)));
        // The back hair can be in the list for every patient: where it stays parked, its home is
        // the parked place, so the move leads nowhere. The front hair is needed only for patient
        // 3, the one for whom the head turn shifts it.
        std::vector<Part> back = {Part::BackHair, Part::Face, Part::EarL, Part::EarR};
        if (patient_ == 3) back.push_back(Part::FrontHair);
        for (Part part : back) {
            at(part)->stopAllActions();
            at(part)->runAction(moveTo(1.0f, home(part)));
        }
    }
    // Runs even when nothing is built. Cancelling before scheduling makes both waits count from
    // the end of the touch, so breathing starts again after the 1 s glide home is over. Random
    // faces then come every 5 s, whatever interval was set before.
    unschedule(CharacterTimer::Character_Breathing);
    schedule(CharacterTimer::Character_Breathing, 3.0f);
    unschedule(CharacterTimer::RandomExpression);
    schedule(CharacterTimer::RandomExpression, 5.0f);
}

// --- 5. Expressions -------------------------------------------------------------

void PatientCharacter::NormalExpression() {
    // Restarts the wait, so after two returns close together the eyes resume once, 0.8 s after the
    // later one. The moves below last at most 0.2 s and have ended by then.
    unschedule(CharacterTimer::fun_eyeResume);
    scheduleOnce(CharacterTimer::fun_eyeResume, 0.8f);
    // Only the face's own switch-off is undone here: whatever else holds the
    // touches off (a tool in use, the band-aid chooser) switches them on
    // itself when it is done.
    if (facesHoldTouches_) {
        facesHoldTouches_ = false;
        if (sceneLayer_) sceneLayer_->setTouchEnabled(true);
    }
    // Placed after the touch handling, so touches come back even if there is no picture to reset.
    if (!parts_[0]) return;

    // An expression can be cut off in the middle of a tilt or a wave. Stopping the action leaves
    // the node at that angle, so the rotation is set to 0 directly.
    for (stage::Node* node : {static_cast<stage::Node*>(at(LayerId::Face)), static_cast<stage::Node*>(at(LayerId::Head)),
                              static_cast<stage::Node*>(at(Part::HandL)), static_cast<stage::Node*>(at(Part::HandR))}) {
        node->stopAllActions();
        node->setRotation(0);
    }
    // Undoes the height change that the expressions give the face, such as the 5 % of a glance.
    stretch(at(Part::Face));

    VYNImage* lips = at(Part::Lips);
    // A cough repeats its frames on the lips; unless that is stopped, it would replace the resting
    // mouth, frame 14, which the part was built with.
    lips->stopAllActions();
    lips->setFlipX(false);
    stretch(lips);
    lips->setPosition(home(Part::Lips));
    lips->runAction(frames(kLipsFrame, patient_, {14}, 0.1f));
    lips->setPosition(home(Part::Lips));

    at(Part::FrontHair)->stopAllActions();
    at(Part::FrontHair)->runAction(bounce(moveTo(0.1f, home(Part::FrontHair))));
    for (LayerId id : {LayerId::Face, LayerId::Head, LayerId::Body}) {
        // The face and head layers were stopped above for their rotation; here the body joins them
        // and the three settle back from wherever the expression left them.
        at(id)->stopAllActions();
        at(id)->runAction(bounce(moveTo(0.1f, layerHome(id))));
    }
    for (Part ear : {Part::EarR, Part::EarL}) {
        at(ear)->stopAllActions();
        at(ear)->runAction(backInOut(moveTo(0.2f, home(ear))));
    }
    at(Part::Nose)->stopAllActions();
    at(Part::Nose)->runAction(moveTo(0.1f, home(Part::Nose)));
    for (Part white : {Part::EyeWhiteL, Part::EyeWhiteR}) {
        at(white)->stopAllActions();
        // Brings back the separate x and y scales after a cough, which sets one scale for both
        // directions.
        at(white)->runAction(stage::ScaleTo::create(0.1f, layout_.sx(), layout_.sy()));
        at(white)->setPosition(home(white));
    }
    at(Part::EyelidL)->stopAllActions();
    at(Part::EyelidR)->stopAllActions();
    at(Part::EyelidL)->setPosition(home(Part::EyelidL));
    at(Part::EyelidR)->setPosition(home(Part::EyelidR));
    // The lids end on frame 5 after 0.04 s. That is also the first frame of the blink list, so the
    // blink can start later without a visible change of picture.
    at(Part::EyelidL)->runAction(frames(kLidFrameL, patient_, {2, 3, 4, 5}, 0.01f));
    at(Part::EyelidR)->runAction(frames(kLidFrameR, patient_, {2, 3, 4, 5}, 0.01f));
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        at(eye)->stopAllActions();
        // The eyeballs are built with one scale for both directions so that they stay round, so
        // they are reset with scale() and not stretched like the other parts.
        at(eye)->setScale(layout_.scale());
        at(eye)->setPosition(home(eye));
    }
    at(Part::EyebrowL)->setPosition(home(Part::EyebrowL));
    // Picture 5 is the resting eyebrow that kParts builds with.
    at(Part::EyebrowL)->imageChange(picture(kBrowL, patient_, 5));
    at(Part::EyebrowR)->setPosition(home(Part::EyebrowR));
    at(Part::EyebrowR)->imageChange(picture(kBrowR, patient_, 5));
}

void PatientCharacter::RandomExpression() {
    if (!parts_[0]) return;
    const bool fracture = scene_ == CharacterScene::Fracture;
    if (!fracture) STAGE_LOGD(kTag, "unschedule Breathing");
    // Breaths and expressions move the same three layers, so breathing pauses here; fun_eyeResume
    // starts it again after the return to normal.
    unschedule(CharacterTimer::Character_Breathing);
    // The flag is set only if touches were on and this call turned them off, so NormalExpression
    // cannot enable touches that something else is holding off. The fracture room keeps its
    // touches during a face.
    if (!fracture && sceneLayer_ && sceneLayer_->isTouchEnabled()) {
        sceneLayer_->setTouchEnabled(false);
        facesHoldTouches_ = true;
    }
    at(Part::EyeWhiteL)->stopAllActions();
    at(Part::EyeWhiteR)->stopAllActions();
    // The glances and coughs use relative hops and turns, so the layers must start from rest or a
    // leftover offset would be carried along.
    layersHome();

    // Keeps the lowest two bits, 0 to 3, and adds 1, which makes the four outcomes equally likely.
    const int n = static_cast<int>(stage::Random::getInstance()->next() & 3u) + 1;
    STAGE_LOGD(kTag, "%d", n);
    switch (n) {
        case 1:
            RightEyeExpression();
            break;
        case 2:
            LeftEyeExpression();
            break;
        case 3:
        case 4:
            // A wink does not schedule its own return, so it is done here for both. The glances
            // and coughs schedule theirs themselves.
            if (scene_ == CharacterScene::DressUp) {
                if (n == 3) LeftEyeCloseExpression();
                else RightEyeCloseExpression();
                scheduleOnce(CharacterTimer::NormalExpression, 1.0f);
            } else if (scene_ == CharacterScene::Diagnosis) {
                if (n == 3) CoughOnceExpression();
                else Khasi_Expression();
            }
            // The fracture room shows nothing: breathing stays paused until
            // the next return to normal or the next touch ends.
            break;
        default:
            break;
    }
}

// Glances to the left and the right (RandomExpression's outcomes 2 and 1).
void PatientCharacter::glance(bool left) {
    if (!parts_[0]) return;
    // The hands stay still in the dress-up room, and in the fracture room while the function given
    // to setHandWaveSuppressed says so.
    const bool handsStill = scene_ == CharacterScene::DressUp ||
                            (scene_ == CharacterScene::Fracture && handWaveSuppressed_ && handWaveSuppressed_());
    if (!handsStill) {
        at(Part::HandL)->runAction(wave(0.3f, 0.1f, 0.3f, 1.0f, 5));
        at(Part::HandR)->runAction(wave(0.3f, 0.1f, 0.3f, 1.0f, -5));
    }
    VYNSound::playEffect("Looking Left & Right (2).m4a");

    VYNImage* face = at(Part::Face);
    face->stopAllActions();
    face->runAction(stage::ScaleTo::create(left ? 0.2f : 0.25f, layout_.sx(), layout_.sy() * 1.05f));
    const float tilt = left ? 3.f : -3.f;
    for (LayerId id : {LayerId::Face, LayerId::Head}) {
        // This action changes the layer's position and the next one its rotation, so both can run
        // on the same layer at once.
        at(id)->runAction(backIn(moveTo(0.5f, layerHome(id) + lu(0, left ? -5.f : 5.f))));
        // Turns 3 degrees out and the same 3 degrees back, a net change of zero after 1.0 s, when
        // the return to normal is due.
        at(id)->runAction(seq({backOut(stage::RotateBy::create(0.5f, tilt)), backIn(stage::RotateBy::create(0.5f, -tilt))}));
    }
    at(LayerId::Body)->runAction(seq({hop(0.5f, lu(0, 2).y), hop(0.5f, lu(0, 2).y)}));

    at(Part::FrontHair)->stopAllActions();
    at(Part::FrontHair)->runAction(bounce(moveTo(0.2f, home(Part::FrontHair) + lu(0, left ? 0.f : 2.f))));
    at(Part::EarL)->stopAllActions();
    at(Part::EarL)->runAction(backInOut(moveTo(0.2f, home(Part::EarL) + lu(0, 2))));
    at(Part::EarR)->stopAllActions();
    at(Part::EarR)->runAction(backInOut(moveTo(left ? 0.25f : 0.2f, home(Part::EarR) + lu(0, 2))));
    for (Part white : {Part::EyeWhiteL, Part::EyeWhiteR}) {
        at(white)->stopAllActions();
        at(white)->runAction(stage::ScaleTo::create(0.1f, layout_.sx(), layout_.sy()));
        at(white)->setPosition(home(white) + lu(0, left ? 2.f : -2.f));
    }
    // The endless blink has to stop before frame 1 is shown below, or its next frame would replace
    // it.
    stopAndPlace(at(Part::EyelidL), home(Part::EyelidL));
    stopAndPlace(at(Part::EyelidR), home(Part::EyelidR));

    VYNImage* lips = at(Part::Lips);
    lips->stopAllActions();
    stretch(lips);
    lips->setPosition(home(Part::Lips) + lu(0, -2));
    // One glance in three shows mouth 5, the others mouth 11.
    const int mouth = stage::Random::getInstance()->next() % 3 == 0 ? 5 : 11;
    lips->runAction(frames(kLipsFrame, patient_, {mouth}, 0.1f));

    at(Part::EyelidL)->runAction(frames(kLidFrameL, patient_, {1}, 0.05f));
    at(Part::EyelidR)->runAction(frames(kLidFrameR, patient_, {1}, 0.05f));
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        at(eye)->stopAllActions();
        // A glance to the right also shrinks the eyeballs to 90 %; a glance to the left keeps them
        // at full size.
        at(eye)->setScale(left ? layout_.scale() : layout_.scale() * 0.9f);
    }
    const stage::Point browDrop = lu(0, left ? 0.f : -5.f);
    at(Part::EyebrowL)->imageChange(picture(kBrowL, patient_, 6));
    at(Part::EyebrowL)->runAction(stage::JumpTo::create(0.3f, home(Part::EyebrowL) + browDrop, lu(0, 2).y, 2));
    at(Part::EyebrowR)->imageChange(picture(kBrowR, patient_, 6));
    at(Part::EyebrowR)->runAction(stage::JumpTo::create(0.3f, home(Part::EyebrowR) + browDrop, lu(0, 2).y, 2));
    if (left) {
        // Both eyeballs shift 5 layout units the same way, to smaller x for a left glance and to
        // larger x for a right one.
        at(Part::EyeballL)->runAction(moveTo(0.1f, home(Part::EyeballL) + lu(-5, 3)));
        at(Part::EyeballR)->runAction(moveTo(0.1f, home(Part::EyeballR) + lu(-5, 3)));
    } else {
        at(Part::EyeballL)->runAction(moveTo(0.1f, home(Part::EyeballL) + lu(5, 4)));
        at(Part::EyeballR)->runAction(moveTo(0.1f, home(Part::EyeballR) + lu(5, 3)));
    }
    // The pose is held until then: NormalExpression clears it and gives the touches back if
    // RandomExpression took them.
    scheduleOnce(CharacterTimer::NormalExpression, 1.0f);
}

void PatientCharacter::LeftEyeExpression() { glance(true); }
void PatientCharacter::RightEyeExpression() { glance(false); }

// Winks (the dress-up room's outcomes 3 and 4); no sound, no return of their own.
void PatientCharacter::wink(bool left) {
    if (!parts_[0]) return;
    VYNImage* face = at(Part::Face);
    face->stopAllActions();
    face->runAction(stage::ScaleTo::create(0.1f, layout_.sx(), layout_.sy() * 0.995f));

    VYNImage* lips = at(Part::Lips);
    lips->stopAllActions();
    // Only resets the mirroring; the wink's mouth, frame 12, is shown unflipped on both sides.
    lips->setFlipX(false);
    stretch(lips);
    lips->setPosition(home(Part::Lips));
    lips->runAction(frames(kLipsFrame, patient_, {12}, 0.1f));

    at(Part::FrontHair)->stopAllActions();
    at(Part::FrontHair)->runAction(bounce(moveTo(0.1f, home(Part::FrontHair) + lu(0, left ? -2.f : -5.f))));
    for (Part ear : {Part::EarL, Part::EarR}) {
        at(ear)->stopAllActions();
        at(ear)->runAction(backInOut(moveTo(0.2f, home(ear) + lu(0, -10))));
    }
    at(Part::Nose)->stopAllActions();
    at(Part::Nose)->runAction(moveTo(0.1f, home(Part::Nose)));
    for (Part white : {Part::EyeWhiteL, Part::EyeWhiteR}) {
        at(white)->stopAllActions();
        at(white)->runAction(stage::ScaleTo::create(0.1f, layout_.sx(), layout_.sy()));
        at(white)->setPosition(home(white));
    }
    // The winking eye closes (13, 14, 15); the other blinks open (5 to 1).
    stopAndPlace(at(Part::EyelidL), home(Part::EyelidL));
    // The side refers to the parts this way round: wink(true) closes EyelidR, the lid at the
    // larger x, and wink(false) closes EyelidL. The eyebrow over the closing eye gets picture 3,
    // the other keeps picture 5.
    if (left) at(Part::EyelidL)->runAction(frames(kLidFrameL, patient_, {5, 4, 3, 2, 1}, 0.01f));
    else at(Part::EyelidL)->runAction(frames(kLidFrameL, patient_, {13, 14, 15}, 0.01f));
    stopAndPlace(at(Part::EyelidR), home(Part::EyelidR));
    if (left) at(Part::EyelidR)->runAction(frames(kLidFrameR, patient_, {13, 14, 15}, 0.01f));
    else at(Part::EyelidR)->runAction(frames(kLidFrameR, patient_, {5, 4, 3, 2, 1}, 0.01f));
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        at(eye)->stopAllActions();
        at(eye)->setScale(layout_.scale());
        at(eye)->setPosition(home(eye));
    }
    const float jumpHeight = lu(0, 10).y;
    at(Part::EyebrowL)->imageChange(picture(kBrowL, patient_, left ? 5 : 3));
    // With +5 here and -5 for the other one, the eyebrows land closer together and 2 units lower,
    // after one hop of 10 units in 0.1 s.
    at(Part::EyebrowL)->runAction(stage::JumpTo::create(0.1f, home(Part::EyebrowL) + lu(5, -2), jumpHeight, 1));
    at(Part::EyebrowR)->imageChange(picture(kBrowR, patient_, left ? 3 : 5));
    at(Part::EyebrowR)->runAction(stage::JumpTo::create(0.1f, home(Part::EyebrowR) + lu(-5, -2), jumpHeight, 1));
}

void PatientCharacter::LeftEyeCloseExpression() { wink(true); }
void PatientCharacter::RightEyeCloseExpression() { wink(false); }

// The two coughs share every part but the rhythm: once (a sneeze) over 1.0 s,
// or three short coughs over 1.5 s.
void PatientCharacter::CoughOnceExpression() {
    if (!parts_[0]) return;
    layersHome();
    VYNSound::playEffect("sneeze.mp3");
    for (LayerId id : {LayerId::Head, LayerId::Face}) {
        // The head rises 10 units and comes back, then dips 10 units and comes back. Each hop
        // takes 0.5 s, so the layers are at rest again when the return fires at 1.0 s.
        at(id)->runAction(seq({hop(0.5f, lu(0, 10).y), hop(0.5f, lu(0, -10).y)}));
    }
    at(LayerId::Body)->runAction(seq({hop(0.5f, lu(0, 5).y), hop(0.5f, lu(0, 5).y)}));
    at(Part::HandL)->runAction(wave(0.3f, 0.1f, 0.3f, 1.0f, 5));
    at(Part::HandR)->runAction(wave(0.3f, 0.1f, 0.3f, 1.0f, -5));
    coughFace(1);
    scheduleOnce(CharacterTimer::NormalExpression, 1.0f);
}

void PatientCharacter::Khasi_Expression() {
    if (!parts_[0]) return;
    // A cough right after a return to normal keeps the eyes still until its own return.
    unschedule(CharacterTimer::fun_eyeResume);
    VYNSound::playEffect("Coughing (1).m4a");
    for (LayerId id : {LayerId::Head, LayerId::Face}) {
        // A negative height turns the hop into a dip. Three dips of 0.5 s last 1.5 s, in step with
        // the hands, whose shorter wave is 0.2 + 0.05 + 0.2 + 0.05 = 0.5 s.
        at(id)->runAction(stage::Repeat::create(hop(0.5f, lu(0, -20).y), 3));
    }
    at(LayerId::Body)->runAction(stage::Repeat::create(hop(0.5f, lu(0, -5).y), 3));
    at(Part::HandL)->runAction(stage::Repeat::create(wave(0.2f, 0.05f, 0.2f, 0.05f, 5), 3));
    at(Part::HandR)->runAction(stage::Repeat::create(wave(0.2f, 0.05f, 0.2f, 0.05f, -5), 3));
    coughFace(3);
    // Leaves 0.1 s after the 1.5 s of coughing, so the last dip is complete before everything is
    // reset.
    scheduleOnce(CharacterTimer::NormalExpression, 1.6f);
}

// The face of a cough; offsets here are design points, not layout units.
void PatientCharacter::coughFace(unsigned coughs) {
    // Does not test whether the parts exist; both coughs do that before calling it.
    at(Part::FrontHair)->runAction(bounce(moveTo(0.2f, home(Part::FrontHair) + stage::Point(0, -2))));
    for (Part ear : {Part::EarL, Part::EarR}) {
        at(ear)->runAction(backInOut(moveTo(0.25f, home(ear) + stage::Point(0, -2))));
    }
    VYNImage* lips = at(Part::Lips);
    // One scale for both directions at 80 %, unlike the stretched resting mouth; NormalExpression
    // stretches the lips again.
    lips->setScale(layout_.scale() * 0.8f);
    lips->setPosition(home(Part::Lips) + stage::Point(0, -4));
    // Two frames of 0.25 s make one cough of 0.5 s, the length of one hop, so mouth and head keep
    // the same rhythm for one cough or three.
    lips->runAction(stage::Repeat::create(frames(kCoughFrame, patient_, {1, 2}, 0.25f), coughs));
    at(Part::Nose)->setPosition(home(Part::Nose));
    at(Part::EyeWhiteL)->setScale(layout_.scale());
    at(Part::EyeWhiteR)->setScale(layout_.scale());
    // Stops the blink before the closing frames 13 to 15 start; the last of them stays until the
    // return to normal.
    stopAndPlace(at(Part::EyelidL), home(Part::EyelidL) + stage::Point(0, -2));
    stopAndPlace(at(Part::EyelidR), home(Part::EyelidR) + stage::Point(0, -2));
    at(Part::EyelidL)->runAction(frames(kLidFrameL, patient_, {13, 14, 15}, 0.05f));
    at(Part::EyelidR)->runAction(frames(kLidFrameR, patient_, {13, 14, 15}, 0.05f));
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        at(eye)->setScale(layout_.scale());
        at(eye)->runAction(moveTo(0.2f, home(eye)));
    }
}

// --- Reactions to tools ---------------------------------------------------------
// One frame, ten steps; the table gives what differs. Offsets in layout units.

struct PatientCharacter::ReactionFace {
    // The reactions fill this struct by position, so adding or moving a field means changing every
    // row below to match. A factor of 1.015 makes the face 1.5 % taller, 0.995 makes it 0.5 %
    // shorter.
    float faceFactor;                 // face scale-y × f
    std::vector<int> lips;            // lip frames
    float lipsDelay;
    bool lipsHomeAgain;               // the lips placed home again after their frames start
    float hairDy;                     // front hair
    float earsDy;
    bool earLFirst;                   // the order of the ears' moves
    float noseDy;
    std::vector<int> lids;            // eyelid frames
    float lidsDelay;
    // If false, the eyeballs keep the position they had, for example from following the finger;
    // their scale is reset either way.
    bool eyeballsMove;
    float eyeballsDy;
    int browL, browR;                 // eyebrow pictures
    float browTime;                   // eyebrow jump: time, landing offset, height, jumps
    // The eyebrows have separate sideways offsets but share the vertical one and the jump height,
    // so opposite dx values draw them together or apart.
    float browLDx, browRDx, browDy, browHeight;
    int browJumps;
};

// The rows below, value by value:
//   face f | lips frames, delay, home again | front hair dy | ears dy, ear L first | nose dy |
//   eyelid frames, delay | eyeballs moved, dy | brow pictures L, R | brow jump: time, dx L, dx R, dy,
//   height, jumps
void PatientCharacter::SadExpression() {
    static const char* const kSounds[] = {"SAD.m4a", "Sad (1).mp3", "Sad (2).mp3", "Sad (3).mp3", "Sad (4).mp3"};
    // The divisor must equal the number of sounds in the list: a larger one would read past its
    // end, a smaller one would leave sounds unplayed.
    VYNSound::playEffect(kSounds[stage::Random::getInstance()->next() % 5]);
    react({1.015f, {5}, 0.1f, true, 0, -5, false, 0, {1, 2, 3, 4, 5, 6}, 0.01f, true, -5, 5, 5, 0.3f, 0, 0, 0, 2, 2});
}

void PatientCharacter::tiredExpression() {
    VYNSound::playEffect("tired.m4a");
    // The lids go from frame 6 down to 10, which is shown twice, and open again to 5: eleven
    // frames of 0.03 s, about a third of a second.
    react({0.995f, {7, 8, 9, 10}, 0.05f, false, -10, -5, false, 0, {6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5}, 0.03f, true,
           -5, 6, 6, 0.3f, 0, 0, -5, 5, 2});
}

void PatientCharacter::ConfusedExpression() {
    VYNSound::playEffect("Confuse (1).m4a");
    // The eyebrows get different pictures, 5 and 1, and the eyeballs are not moved, so the eyes go
    // on looking where they were.
    react({0.995f, {11}, 0.1f, false, -5, 0, true, 0, {16}, 0.01f, false, 0, 5, 1, 0.1f, 0, 0, 0, 10, 1});
}

void PatientCharacter::WeiredExpression() {
    VYNSound::playEffect("weird.m4a");
    // The eyebrows move 5 units towards each other and end 10 units lower, while the eyeballs drop
    // by 10.
    react({0.995f, {11, 12, 13}, 0.1f, false, -10, -7, true, -4, {15}, 0.01f, true, -10, 3, 3, 0.1f, 5, -5, -10, 10,
           1});
}

// Turns one row into actions and leaves the pose standing; it schedules no return, which is up to
// showReaction. The row is a temporary of the caller, so the actions must take its values here and
// not keep a reference to it.
void PatientCharacter::react(const ReactionFace& f) {
    if (!parts_[0]) return;
    VYNImage* face = at(Part::Face);
    face->stopAllActions();
    face->runAction(stage::ScaleTo::create(0.1f, layout_.sx(), layout_.sy() * f.faceFactor));

    VYNImage* lips = at(Part::Lips);
    lips->stopAllActions();
    lips->setFlipX(false);
    stretch(lips);
    lips->setPosition(home(Part::Lips));
    lips->runAction(frames(kLipsFrame, patient_, f.lips, f.lipsDelay));
    if (f.lipsHomeAgain) lips->setPosition(home(Part::Lips));

    at(Part::FrontHair)->stopAllActions();
    at(Part::FrontHair)->runAction(bounce(moveTo(0.1f, home(Part::FrontHair) + lu(0, f.hairDy))));
    // Both ears make the same move; the flag changes only which one is started first.
    const Part ears[2] = {f.earLFirst ? Part::EarL : Part::EarR, f.earLFirst ? Part::EarR : Part::EarL};
    for (Part ear : ears) {
        at(ear)->stopAllActions();
        at(ear)->runAction(backInOut(moveTo(0.2f, home(ear) + lu(0, f.earsDy))));
    }
    at(Part::Nose)->stopAllActions();
    at(Part::Nose)->runAction(moveTo(0.1f, home(Part::Nose) + lu(0, f.noseDy)));
    for (Part white : {Part::EyeWhiteL, Part::EyeWhiteR}) {
        at(white)->stopAllActions();
        at(white)->runAction(stage::ScaleTo::create(0.1f, layout_.sx(), layout_.sy()));
        at(white)->setPosition(home(white));
    }
    // Ends the blink loop, so the reaction's lid frames stay until fun_eyeResume runs after the
    // return to normal.
    stopAndPlace(at(Part::EyelidL), home(Part::EyelidL));
    stopAndPlace(at(Part::EyelidR), home(Part::EyelidR));
    at(Part::EyelidL)->runAction(frames(kLidFrameL, patient_, f.lids, f.lidsDelay));
    at(Part::EyelidR)->runAction(frames(kLidFrameR, patient_, f.lids, f.lidsDelay));
    for (Part eye : {Part::EyeballL, Part::EyeballR}) {
        at(eye)->stopAllActions();
        at(eye)->setScale(layout_.scale());
        if (f.eyeballsMove) at(eye)->setPosition(home(eye) + lu(0, f.eyeballsDy));
    }
    const float height = lu(0, f.browHeight).y;
    at(Part::EyebrowL)->imageChange(picture(kBrowL, patient_, f.browL));
    at(Part::EyebrowL)->runAction(
        stage::JumpTo::create(f.browTime, home(Part::EyebrowL) + lu(f.browLDx, f.browDy), height, f.browJumps));
    at(Part::EyebrowR)->imageChange(picture(kBrowR, patient_, f.browR));
    at(Part::EyebrowR)->runAction(
        stage::JumpTo::create(f.browTime, home(Part::EyebrowR) + lu(f.browRDx, f.browDy), height, f.browJumps));
}

// Cancels the timers only. A face already showing stays, and touches it switched off remain off,
// until NormalExpression runs again.
void PatientCharacter::stopFaces() {
    unschedule(CharacterTimer::NormalExpression);
    unschedule(CharacterTimer::RandomExpression);
}

void PatientCharacter::showReaction(void (PatientCharacter::*face)(), float back) {
    // Comes first so that a return still pending from an earlier face cannot cut this reaction
    // short.
    stopFaces();
    // A null face shows nothing new and just sets the time of the return.
    if (face) (this->*face)();
    // Only the return is scheduled. Random faces stay off until scheduleRandomFaces or
    // fun_faceRotateStop starts them again.
    scheduleOnce(CharacterTimer::NormalExpression, back);
}

void PatientCharacter::scheduleRandomFaces(float interval) {
    // Restarts the count, so the first random face comes a full interval after this call.
    unschedule(CharacterTimer::RandomExpression);
    schedule(CharacterTimer::RandomExpression, interval);
}
