// The diagnosis room.
//
//   init and its build steps     drawing order, touches off until Startup_Vocal
//   Startup_Vocal, Panel_Show    touches on; the panel after the opening sequence
//   touchesBegan/Moved, gestureEnded  the routing to the opening sequence and the tools
//   keyBackClicked               back to patient selection
#include "Phase1.h"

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
#include "ToolRoom.h"
#include "VYNImage.h"
#include "VYNRepeatForever.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "VYNTransition.h"
#include "demoClass.h"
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

// The room's tool table: each tool's panel button (layout units; its
// Hint_Index value is the tool's number) and what makes the tool, in the
// order the tools are made. The blood-pressure machine carries the ECG
// machine's probe, made last.
struct ToolRow {
    ToolButtonRow button;
    stage::Node* (*make)(ToolRoom& room, int tool);
};
template <class Tool>
stage::Node* make(ToolRoom& room, int tool) {
    return Tool::create(room, tool);
}
const ToolRow kToolTable[] = {
    {{"Penal_Button_1.png", 625, 763, Phase1::kThermometer, 1}, &make<Thermometer>},
    {{"Penal_Button_4.png", 625, 403, Phase1::kBloodPressure, 4}, &make<BloodPressure>},
    {{"Penal_Button_5.png", 625, 283, Phase1::kInjection, 5}, &make<Injection>},
    {{"Penal_Button_2.png", 625, 643, Phase1::kSyrup, 2}, &make<Syrup>},
    {{"Penal_Button_3.png", 625, 523, Phase1::kECGMachine, 3}, &make<ECGMachine>},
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
    parts_.reset(new ToolRoom(*this, layout_, touch_, kThermometer));
    setKeypadEnabled(true);

    // 3-5. The road, the room, the scene buttons.
    road_.reset(new RoadRelay(this, PlayRoom::Diagnosis));
    buildRoom();
    buildChrome();

    // 6-8. The patient's layers, the panel (parked), the patient.
    character_.reset(new PatientCharacter(this, CharacterScene::Diagnosis));
    character_->Layers_Create();
    parts_->setPatient(character_.get());
    buildPanel();
    character_->Character_Create();
    character_->Character_Position();

    // 9-10. Blanket and guide hand; the lamp.
    opening_ = OpeningSequence::create(*parts_, Light_State, [this] { Panel_Show(); });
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
    tall->applyScaleY(kTallBackground * layout_.sy());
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
    parts_->setChrome(chrome_.get());
}

void Phase1::buildPanel() {
    panel_.reset(new ToolPanel(this, {"Penal_Phase1.png", 624, 511, true, false, ToolPanel::buttonsOf(kToolTable)}));
    panel_->Panel_Create();
    parts_->setPanel(panel_.get());
}

void Phase1::buildTools() {
    tools_.reset(new ToolLifeCycle(this, panel_.get(), chrome_.get(), character_.get()));
    board_.reset(new InjuryBoard(this, PlayRoom::Diagnosis, [this] { return tools_->anyOut(); }));
    tools_->setBoard(board_.get());
    parts_->setTools(tools_.get());
    parts_->setBoard(board_.get());
    for (const ToolRow& row : kToolTable) row.make(*parts_, row.button.hintIndex);
    if (bloodPressure() && ecgMachine()) bloodPressure()->useProbe(ecgMachine()->probe());
}

void Phase1::buildCompletionParticleAndPointer() {
    completion_ = stage::ParticleSystem::create("Complete_Phase.plist");
    if (completion_) {
        completion_->setPosition(winSize_.width / 2, winSize_.height / 2);
        completion_->setScale(layout_.sx(), layout_.sy());
        completion_->stopSystem();
        addChild(completion_, kCompletionZ);
        tools_->setCompletionParticle(completion_);
        parts_->setCompletionParticle(completion_);
    } else {
        STAGE_LOGE(kTag, "Complete_Phase.plist could not be loaded; a completed step shows no particle");
    }

    pointerHand_ = VYNImage::imageAdd(this, "Touch_3.png");
    reorderChild(pointerHand_, kPointerHandZ);
    const float u = layout_.scale();
    pointerHand_->applyScale(u);
    parts_->setPointerHand(pointerHand_);
    parts_->placePointerHand(VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    pointerHand_->applyAction(VYNRepeatForever::applyRepeatForever(
        VYNSequence::applyWithTwoActions(VYNScaleTo::applyScale(kPointerPulseSeconds, kPointerPulse * u),
                                         VYNScaleTo::applyScale(kPointerPulseSeconds, u))));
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

int Phase1::recordOf(Tool tool) const { return tools_->recordOf(tool); }

void Phase1::touchesBegan(const stage::TouchSet& touches) {
    if (!followedTouch(touches, true)) return;
    // The opening sequence, while it waits for a pull or the cord.
    const int light = Light_State;
    if ((light == 0 || light == 2 || light == 4) && !Dust_Removed) opening_->touchBegan(touch_);
    // The tools: their buttons (the room busy takes none), the plunger.
    tools_->touchBegan(touch_);
    // The eyes glance at the touch.
    character_->fun_eyeRotateInit(touch_);
}

void Phase1::touchesMoved(const stage::TouchSet& touches) {
    const stage::Touch* t = followedTouch(touches, false);
    if (!t) return;
    character_->fun_eyeRotateStart(touch_);
    character_->fun_faceRotateStart(touch_);
    tools_->touchMoved(touch_, convertToNodeSpace(t->getPreviousLocation()));
}

void Phase1::gestureEnded(const stage::TouchSet& touches) {
    if (!followedTouch(touches, false)) return;
    finger_ = -1;
    character_->fun_eyeRotateStop();
    character_->fun_faceRotateStop();
    // Every tool still carried (not on its target) goes back.
    tools_->touchEnded();
    STAGE_LOGD(kTag, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", touch_.x, touch_.y);
}

bool Phase1::busy() const { return tools_->busy(); }

Thermometer* Phase1::thermometer() const { return Thermometer::in(*this); }
Syrup* Phase1::syrup() const { return Syrup::in(*this); }
ECGMachine* Phase1::ecgMachine() const { return ECGMachine::in(*this); }
BloodPressure* Phase1::bloodPressure() const { return BloodPressure::in(*this); }
Injection* Phase1::injection() const { return Injection::in(*this); }
