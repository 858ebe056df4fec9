// The diagnosis room.
//
//   init and its build steps     drawing order, touches off until Startup_Vocal
//   Startup_Vocal, Panel_Show    touches on; the panel after the opening sequence
//   touchesBegan/Moved/Ended     the routing to the opening sequence and the tools
//   keyBackClicked               back to patient selection
//   shared with the tools        layout, next button, patient, pointer hand
#include "Phase1.h"

#include <algorithm>
#include <cmath>

#include "BloodPressure.h"
#include "ECGMachine.h"
#include "GameState.h"
#include "Injection.h"
#include "InjuryBoard.h"
#include "OpeningSequence.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "RoadRelay.h"
#include "SpriteCrop.h"
#include "Syrup.h"
#include "Thermometer.h"
#include "ToolLifeCycle.h"
#include "ToolPanel.h"
#include "VYNArray.h"
#include "VYNButton.h"
#include "VYNFrameAnimation.h"
#include "VYNImage.h"
#include "VYNRepeatForever.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNString.h"
#include "VYNTimer.h"
#include "VYNTransition.h"
#include "demoClass.h"
#include "stage/action/Animate.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/scene/ParticleSystem.h"

namespace {

const char* kTag = "Phase1";

// The room behind the patient: a taller copy of the background first (so no
// gap shows under the window), then the background and the window.
const VYNPlacement kRoom[] = {
    {"Playarea_bg.png", 384, 512, VYNFit::stretched()},
    {"Playarea_bg.png", 384, 512, VYNFit::stretched()},
    {"Playarea_Window.png", 374, 997, VYNFit::stretched()},
};
const float kTallBackground = 1.3f;  // scale-y of the first copy, × H/1024
// The background's see-through window onto the road, in its texels (top
// left origin); the rest of the picture is opaque. The taller copy shows only
// through the front copy's window, so only that part of it is drawn (two
// texels wider for the filter's reach at the window's soft edge).
const stage::Rect kBackgroundWindow{100, 0, 548, 175};
const float kWindowMargin = 2.0f;

// The tool panel: one button per tool, in tool order (layout units).
const ToolButtonRow kButtons[Phase1::kTools] = {
    {"Penal_Button_1.png", 625, 763, Phase1::kThermometer, 1},
    {"Penal_Button_2.png", 625, 643, Phase1::kSyrup, 2},
    {"Penal_Button_3.png", 625, 523, Phase1::kECGMachine, 3},
    {"Penal_Button_4.png", 625, 403, Phase1::kBloodPressure, 4},
    {"Penal_Button_5.png", 625, 283, Phase1::kInjection, 5},
};

const int kPointerHandZ = 9;
const int kCompletionZ = 49;
const float kPointerPulseSeconds = 1.0f;
const float kPointerPulse = 1.2f;
const float kStartVoiceAfter = 1.0f;
const float kBreathEvery = 1.0f;
const float kRandomFaceEvery = 5.0f;

}  // namespace

Phase1::Phase1() = default;
Phase1::~Phase1() = default;

bool Phase1::init() {
    if (!VYNScreen::init()) return false;
    // 1-2. The host; the window; the back key.
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::VYNPromotion_HideMoreButton();
    winSize_ = stage::Director::getInstance()->getWinSize();
    layout_ = VYNLayout(winSize_);
    setKeypadEnabled(true);

    // 3-5. The road, the room, the scene buttons.
    road_.reset(new RoadRelay(this, PlayRoom::Diagnosis));
    buildRoom();
    buildChrome();

    // 6-8. The patient's layers, the panel (parked), the patient.
    character_.reset(new PatientCharacter(this, CharacterScene::Diagnosis));
    character_->Layers_Create();
    buildPanel();
    character_->Character_Create();
    character_->Character_Position();

    // 9-10. Blanket and guide hand; the lamp.
    opening_ = OpeningSequence::create(this);
    opening_->Light_Create();

    // 11-12. The tools; the completion particle and the pointer hand.
    buildTools();
    buildCompletionParticleAndPointer();

    // 13. Breathing, random faces, the start voice line.
    character_->schedule(CharacterTimer::Character_Breathing, kBreathEvery);
    character_->schedule(CharacterTimer::RandomExpression, kRandomFaceEvery);
    VYNTimer::VYNScheduleOnce(this, &Phase1::Startup_Vocal, kStartVoiceAfter);

    // The opening runs once per treatment: a room built after it has run
    // shows the clean patient, the panel and the small board at once.
    if (Dust_Removed) {
        opening_->skip();
        Panel_Show();
    }
    return true;
}

void Phase1::buildRoom() {
    VYNImage* tall = layout_.place(this, kRoom[0]);
    tall->applyScaleY(kTallBackground * sy());
    VYNImage* front = layout_.place(this, kRoom[1]);
    layout_.place(this, kRoom[2]);
    const stage::Size size = front->getContentSize();
    const stage::Point low = front->convertToWorldSpace(
        stage::Point(kBackgroundWindow.getMinX(), size.height - kBackgroundWindow.getMaxY()));
    const stage::Point high = front->convertToWorldSpace(
        stage::Point(kBackgroundWindow.getMaxX(), size.height - kBackgroundWindow.getMinY()));
    SpriteCrop::keepTexels(tall, SpriteCrop::texelsCovering(tall, stage::Rect(low.x, low.y, high.x - low.x, high.y - low.y),
                                                            kWindowMargin));
}

void Phase1::buildChrome() {
    chrome_.reset(new PlaySceneChrome(this, PlayRoom::Diagnosis, [this](PlaySceneChrome::SceneFactory next, bool fade) {
        if (fade) {
            leaveTo(next, VYNTransitionFade, 1.0f);
        } else {
            leaveTo(next);
        }
    }));
    chrome_->applySoundSetting();
    chrome_->Buttons_Create();
}

void Phase1::buildPanel() {
    panel_.reset(new ToolPanel(this, {"Penal_Phase1.png", 624, 511, true, false,
                                      {std::begin(kButtons), std::end(kButtons)}}));
    panel_->Panel_Create();
}

void Phase1::buildTools() {
    tools_.reset(new ToolLifeCycle(this, panel_.get(), chrome_.get(), character_.get()));
    board_.reset(new InjuryBoard(this, PlayRoom::Diagnosis, [this] { return tools_->anyOut(); }));
    tools_->setBoard(board_.get());
    // In the room's own order; the blood-pressure machine carries the ECG
    // machine's probe, made last.
    thermometer_ = Thermometer::create(this);
    bloodPressure_ = BloodPressure::create(this);
    injection_ = Injection::create(this);
    syrup_ = Syrup::create(this);
    ecg_ = ECGMachine::create(this);
    bloodPressure_->useProbe(ecg_->probe());
}

void Phase1::buildCompletionParticleAndPointer() {
    completion_ = stage::ParticleSystem::create("Complete_Phase.plist");
    if (completion_) {
        completion_->setPosition(winSize_.width / 2, winSize_.height / 2);
        completion_->setScale(sx(), sy());
        completion_->stopSystem();
        addChild(completion_, kCompletionZ);
        tools_->setCompletionParticle(completion_);
    } else {
        STAGE_LOGE(kTag, "Complete_Phase.plist could not be loaded; a completed step shows no particle");
    }

    pointerHand_ = VYNImage::imageAdd(this, "Touch_3.png");
    reorderChild(pointerHand_, kPointerHandZ);
    pointerHand_->applyScale(u());
    placePointerHand(VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    pointerHand_->applyAction(VYNRepeatForever::applyRepeatForever(
        VYNSequence::applyWithTwoActions(VYNScaleTo::applyScale(kPointerPulseSeconds, kPointerPulse * u()),
                                         VYNScaleTo::applyScale(kPointerPulseSeconds, u()))));
}

void Phase1::Startup_Vocal(float) {
    VYNSound::playEffect("check whats wrong with the patient.mp3");
    setTouchEnabled(true);
}

void Phase1::Panel_Show() {
    Light_State = 100;
    panel_->Panel_Show();
    board_->InjuryBoard_Create();
}

void Phase1::keyBackClicked() { chrome_->keyBackClicked(); }

// ---------------------------------------------------------------------------
// Touch routing

const stage::Touch* Phase1::followedTouch(const stage::TouchSet& touches, bool began) {
    if (touches.empty()) return nullptr;
    const stage::Touch* touch = nullptr;
    for (const stage::Touch* t : touches)
        if (t->getId() == finger_) touch = t;
    // A new finger is followed only while no other one is.
    if (!touch && began && finger_ < 0) touch = touches.front();
    if (!touch) return nullptr;
    finger_ = touch->getId();
    touch_ = convertToNodeSpace(touch->getLocation());
    return touch;
}

void Phase1::setTouchEnabled(bool enabled) {
    // A finger lifted while the layer takes no touches is never seen to end:
    // follow afresh from the next finger down.
    if (enabled != isTouchEnabled()) finger_ = -1;
    VYNScreen::setTouchEnabled(enabled);
}

int Phase1::recordOf(Tool tool) const {
    switch (tool) {
        case kThermometer: return thermometer_->record();
        case kSyrup: return syrup_->record();
        case kECGMachine: return ecg_->record();
        case kBloodPressure: return bloodPressure_->record();
        default: return injection_->record();
    }
}

void Phase1::offerButton(Tool tool) {
    if (busy()) return;
    // The lead's voice line comes before the pick-up's click.
    if (tool == kECGMachine) ecg_->introduce();
    tools_->pickUp(recordOf(tool));
}

void Phase1::touchesBegan(const stage::TouchSet& touches) {
    if (!followedTouch(touches, true)) return;
    // 1. The opening sequence, while it waits for a pull or the cord.
    const int light = Light_State;
    if ((light == 0 || light == 2 || light == 4) && !Dust_Removed) opening_->touchBegan(touch_);

    // 2. The injection first: taking it makes the room busy for step 3.
    if (panel_->buttonHolds(kInjection, touch_)) offerButton(kInjection);
    // 3. The other buttons; they do not overlap, so at most one holds the point.
    for (Tool tool : {kThermometer, kECGMachine, kSyrup, kBloodPressure}) {
        if (panel_->buttonHolds(tool, touch_)) {
            offerButton(tool);
            break;
        }
    }
    // 4. The plunger, while the syringe waits in the arm.
    injection_->takePlunger(touch_);
    // 5. The eyes glance at the touch.
    character_->fun_eyeRotateInit(touch_);
}

void Phase1::touchesMoved(const stage::TouchSet& touches) {
    const stage::Touch* t = followedTouch(touches, false);
    if (!t) return;
    character_->fun_eyeRotateStart(touch_);
    character_->fun_faceRotateStart(touch_);

    tools_->carry(recordOf(kThermometer), touch_);
    tools_->carry(recordOf(kInjection), touch_);
    if (injection_->Injection_State == 3) {
        injection_->push(convertToNodeSpace(t->getPreviousLocation()), convertToNodeSpace(t->getLocation()));
    }
    if (ecg_->ECGMachine_State == 1) ecg_->carry(touch_);
    if (syrup_->Syrup_State == 1) syrup_->carrying();
    tools_->carry(recordOf(kSyrup), touch_);
    tools_->carry(recordOf(kBloodPressure), touch_);
}

void Phase1::touchesEnded(const stage::TouchSet& touches) {
    if (!followedTouch(touches, false)) return;
    finger_ = -1;
    character_->fun_eyeRotateStop();
    character_->fun_faceRotateStop();
    // Every tool still carried (not on its target) goes back.
    for (Tool tool : {kThermometer, kInjection, kECGMachine, kSyrup, kBloodPressure}) tools_->release(recordOf(tool));
    STAGE_LOGD(kTag, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", touch_.x, touch_.y);
}

// The app going to the background cancels the fingers down: as if lifted.
void Phase1::touchesCancelled(const stage::TouchSet& touches) { touchesEnded(touches); }

bool Phase1::busy() const { return tools_->busy(); }

// ---------------------------------------------------------------------------
// Shared with the tools and the opening sequence

VYNImage* Phase1::addStretched(const char* picture, float x, float y, int z) {
    VYNImage* image = layout_.place(this, VYNPlacement{picture, x, y, VYNFit::stretched()});
    if (z != 0) reorderChild(image, z);
    return image;
}

ToolRecord Phase1::toolRow(const char* name, Tool tool, int* state) {
    ToolRecord row;
    row.name = name;
    row.state = state;
    row.slot = tool;
    row.hintIndex = tool;
    row.completionFlag = tool;
    return row;
}

stage::Animate* Phase1::frames(const char* format, int first, int last, float delay) {
    VYNArray* names = new VYNArray();
    for (int i = first; i <= last; ++i) names->setObject(VYNString::stringWithFormat(format, i));
    stage::Animate* animation = VYNFrameAnimation::applyFrame(delay, names);
    names->release();
    return animation;
}

stage::Rect Phase1::boxInRoom(stage::Node* node) const {
    stage::Node* parent = node->getParent();
    const stage::Rect box = node->boundingBox();
    if (!parent || parent == this) return box;
    const stage::Point a = convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    const stage::Point b = convertToNodeSpace(
        parent->convertToWorldSpace(stage::Point(box.origin.x + box.size.width, box.origin.y + box.size.height)));
    return stage::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void Phase1::SettingHide() { chrome_->SettingHide(); }
void Phase1::SettingShow() { chrome_->SettingShow(); }
void Phase1::setNextButtonTouchable(bool touchable) {
    if (chrome_->nextMenu()) chrome_->nextMenu()->applyTouchEnabled(touchable);
}

void Phase1::react(Face face, float back) {
    character_->unschedule(CharacterTimer::NormalExpression);
    character_->unschedule(CharacterTimer::RandomExpression);
    if (face == Face::Sad) {
        character_->SadExpression();
    } else {
        character_->WeiredExpression();
    }
    character_->scheduleOnce(CharacterTimer::NormalExpression, back);
}

void Phase1::stopFollowing() {
    character_->fun_eyeRotateStop();
    character_->fun_faceRotateStop();
}

VYNImage* Phase1::lipsPart() const { return character_->part(CharacterPart::Lips); }
VYNImage* Phase1::rightHandPart() const { return character_->part(CharacterPart::HandR); }

void Phase1::stopEyeWhites() {
    character_->part(CharacterPart::EyeWhiteL)->stopAllActions();
    character_->part(CharacterPart::EyeWhiteR)->stopAllActions();
}

void Phase1::dressClean() {
    const auto clear = [this](VYNImage* image) {
        if (!image) return;
        image->applyHidden(true);
        layout_.park(image, VYNLayout::kParkedFarthest, VYNLayout::kParkedFarthest);
    };
    for (int i = 1; i <= PatientCharacter::kDustCount; ++i) clear(character_->dust(i));
    clear(character_->cloth());
    clear(character_->shoes());
    character_->part(CharacterPart::ClothTop)->applyHidden(false);
    character_->part(CharacterPart::ClothBottom)->applyHidden(false);
}

void Phase1::placePointerHand(float x, float y) { layout_.move(pointerHand_, x, y); }
