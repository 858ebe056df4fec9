/*
 * Assembles the fracture room and routes its touches. init builds the pieces in order of
 * dependency and hands them to the shared ToolRoom as they come to exist, so the tools, made last,
 * find the chrome, patient, panel and board through that one object. Completion flags decide which
 * panel buttons start unlocked. Each touch is stored in location_ first, then offered to the
 * X-ray, the tools and the patient's face. The two list builders at the end run later, when the
 * X-ray view asks for its nodes.
 */
#include "Phase2.h"

#include "FractureBandage.h"
#include "FractureInjury.h"
#include "FracturePakad.h"
#include "FracturePlucker.h"
#include "FractureSteelClip.h"
#include "FractureXray.h"
#include "GameState.h"
#include "InjuryBoard.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "RoadRelay.h"
#include "ToolLifeCycle.h"
#include "ToolPanel.h"
#include "ToolRoom.h"
#include "VYNButton.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNParticle.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "VYNTransition.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/ParticleSystem.h"

using namespace stage;

namespace {

const char* const kTag = "Phase2";

// The room's tool table: each tool's panel button (layout units; its
// Hint_Index value is the tool's number, its step) and what makes the tool,
// in the order the tools are made. Each reaches the injury pictures and the
// X-ray beside the room.
struct ToolRow {
    ToolButtonRow button;
    Node* (*make)(ToolRoom& room, int tool, FractureInjury& injury, FractureXray& xray);
};
// Gives every tool's create one common signature, so that the table can hold plain function
// pointers; the result converts to Node*.
template <class Tool>
Node* make(ToolRoom& room, int tool, FractureInjury& injury, FractureXray& xray) {
    return Tool::create(room, tool, injury, xray);
}
const ToolRow kToolTable[] = {
    {{"Penal_Button_6.png", 140, 165, Phase2::kPlucker, Phase2::kPlucker}, &make<FracturePlucker>},
    {{"Penal_Button_7.png", 290, 165, Phase2::kPakad, Phase2::kPakad}, &make<FracturePakad>},
    {{"Penal_Button_8.png", 450, 165, Phase2::kSteel, Phase2::kSteel}, &make<FractureSteelClip>},
    {{"Penal_Button_9.png", 610, 165, Phase2::kBandage, Phase2::kBandage}, &make<FractureBandage>},
};
const Point kPanelAt{373, 167};

// The completion particle sits at the window centre, above the room.
const int kCompletionParticleZ = 49;

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and deleting them needs their full definitions.
Phase2::Phase2() = default;

Phase2::~Phase2() = default;

// --- Build ------------------------------------------------------------------

bool Phase2::init() {
    if (!VYNScreen::init()) return false;
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    layout_ = VYNLayout(Director::getInstance()->getWinSize());
    parts_.reset(new ToolRoom(*this, layout_, location_, kPlucker));
    setKeypadEnabled(true);

    road_.reset(new RoadRelay(this, PlayRoom::Fracture));
    layout_.place(this, VYNPlacement{"Playarea_bg.png", 384, 512, VYNFit::stretched()});
    layout_.place(this, VYNPlacement{"Playarea_Window.png", 374, 997, VYNFit::stretched()});

    chrome_.reset(new PlaySceneChrome(this, PlayRoom::Fracture, [this](PlaySceneChrome::SceneFactory next, bool fade) {
        if (fade) {
            leaveTo(next, VYNTransitionFade, 1.0f);
        } else {
            leaveTo(next);
        }
    }));
    chrome_->applySoundSetting();
    chrome_->Buttons_Create();
    parts_->setChrome(chrome_.get());

    character_.reset(new PatientCharacter(this, CharacterScene::Fracture));
    character_->Layers_Create();
    parts_->setPatient(character_.get());

    Panel_Create();
    character_->Character_Create();
    character_->Character_Position();
    injury_.reset(new FractureInjury());
    injury_->Set_Injury(this, layout_, character_->number());
    // The two lists are passed as callbacks, not built here: board_, which xrayCopyNodes reads, is
    // still null at this point.
    xray_ = FractureXray::create(
        *parts_, *injury_,
        FractureXray::ViewNodes{[this] { return xrayCopyNodes(); }, [this] { return panelNodes(); }});
    character_->setHandWaveSuppressed([this] { return xray_->Xray_State == 2; });

    // The life cycle takes raw pointers, so the panel, chrome and character must already exist.
    // The board and the life cycle need each other: the board asks for anyOut through a callback,
    // and setBoard closes the circle afterwards.
    tools_.reset(new ToolLifeCycle(this, panel_.get(), chrome_.get(), character_.get()));
    board_.reset(new InjuryBoard(this, PlayRoom::Fracture, [this] { return tools_->anyOut(); }));
    board_->InjuryBoard_Create();
    tools_->setBoard(board_.get());
    parts_->setTools(tools_.get());
    parts_->setBoard(board_.get());
    chrome_->setBackKeyFirst([this] { return board_->consumeArmedBackKey(); });

    // The returned nodes are not kept; the accessors below look each tool up again with in(*this).
    for (const ToolRow& row : kToolTable) row.make(*parts_, row.button.hintIndex, *injury_, *xray_);

    const Size& window = layout_.window();
    completionParticle_ = VYNParticle::particleAdd(this, "Complete_Phase.plist", window.width / 2, window.height / 2);
    if (completionParticle_) {
        layout_.applyFit(completionParticle_, VYNFit::stretched());
        // Raised above the room, then stopped, so that it does not play while the room opens.
        reorderChild(completionParticle_, kCompletionParticleZ);
        completionParticle_->stopSystem();
        tools_->setCompletionParticle(completionParticle_);
        parts_->setCompletionParticle(completionParticle_);
    }

    character_->schedule(CharacterTimer::Character_Breathing, 1.0f);
    character_->schedule(CharacterTimer::RandomExpression, 5.0f);
    setTouchEnabled(true);
    VYNTimer::VYNScheduleOnce(this, &Phase2::Startup_Vocal, 1.0f);
    return true;
}

void Phase2::Panel_Create() {
    panel_.reset(new ToolPanel(
        this, {"Penal-2 - NEW.png", kPanelAt.x, kPanelAt.y, false, true, ToolPanel::buttonsOf(kToolTable)}));
    panel_->Panel_Create();
    parts_->setPanel(panel_.get());
    // A button whose step before is already done (the room visited again)
    // starts unlocked; the plucker waits for this visit's X-ray.
    if (Plucker_Tool_Completed) parts_->unlockButton(kPakad);
    // The flags are tested independently. With the plucker and pakad done but not the steel clip,
    // the pakad and steel buttons are unlocked here and the bandage button is not.
    if (Pakkad_Tool_Completed) parts_->unlockButton(kSteel);
    if (Steel_Tool_Completed) parts_->unlockButton(kBandage);
}

void Phase2::Startup_Vocal(float) {
    // Nothing here sets Xray_Vocal back to 0, so the spoken line is not repeated for as long as
    // the flag keeps its value.
    if (Xray_Vocal != 0) return;
    Xray_Vocal = 1;
    VYNSound::playEffect("need an x ray.mp3");
}

// --- Touch routing --------------------------------------------------------------

void Phase2::touchesBegan(const TouchSet& touches) {
    storeLocation(touches);
    const Point& p = location_;
    xray_->touchBegan(p);
    tools_->touchBegan(p);
    character_->fun_eyeRotateInit(p);
}

void Phase2::touchesMoved(const TouchSet& touches) {
    storeLocation(touches);
    character_->fun_eyeRotateStart(location_);
    character_->fun_faceRotateStart(location_);
    // Moves reach the X-ray only while it is dragged. Once a drag locks it (state 2), the
    // following moves skip it and go on to the tools.
    if (xray_->Xray_State == 1) xray_->Xray_Drag(location_);
    // The previous point is brought into this layer's space, to be comparable with location_. With
    // no touches it equals location_, which makes the movement zero.
    const Point previous = touches.empty() ? location_ : convertToNodeSpace(touches.front()->getPreviousLocation());
    tools_->touchMoved(location_, previous);
}

// The touch set is ignored: location_ still holds the point of the last begin or move.
void Phase2::gestureEnded(const TouchSet&) {
    character_->fun_eyeRotateStop();
    character_->fun_faceRotateStop();
    xray_->release();
    tools_->touchEnded();
    STAGE_LOGD(kTag, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", location_.x, location_.y);
}

void Phase2::keyBackClicked() { chrome_->keyBackClicked(); }

int Phase2::recordOf(int step) const { return tools_->recordOf(step); }

// These four dereference the lookup at once, so they may be called only after init has made the
// tools.
FracturePlucker& Phase2::plucker() const { return *FracturePlucker::in(*this); }
FracturePakad& Phase2::pakad() const { return *FracturePakad::in(*this); }
FractureSteelClip& Phase2::steel() const { return *FractureSteelClip::in(*this); }
FractureBandage& Phase2::bandage() const { return *FractureBandage::in(*this); }

// --- What the X-ray view copies ---------------------------------------------------------

std::vector<Node*> Phase2::xrayCopyNodes() const {
    // The X-ray keeps the resulting pointers after its first request, so every node listed must
    // stay alive and in use for as long as the view can be drawn.
    std::vector<Node*> nodes;
    // Both strips, each where it stands on its way past the window.
    nodes.push_back(road_->stripA());
    nodes.push_back(road_->stripB());
    // init does not keep these two pictures, so they are found by file name. The names must match
    // those placed in init, or the picture silently drops out of the copy. Looping over names
    // outside and children inside keeps the background before the window, whatever the child
    // order.
    for (const char* picture : {"Playarea_bg.png", "Playarea_Window.png"}) {
        for (Node* child : getChildren()) {
            auto* image = dynamic_cast<VYNImage*>(child);
            if (image && image->getFileName() == picture) {
                nodes.push_back(image);
                break;
            }
        }
    }
    for (CharacterLayer layer : {CharacterLayer::Body, CharacterLayer::Head, CharacterLayer::Face})
        nodes.push_back(character_->layer(layer));
    // Relies on the tool numbers from kPlucker to kBandage being consecutive, with a hint for
    // each.
    for (int step = kPlucker; step <= kBandage; ++step) nodes.push_back(panel_->hint(step));
    nodes.push_back(board_->smallBoardMenu());
    return nodes;
}

std::vector<Node*> Phase2::panelNodes() const {
    // button takes a panel slot, whereas hint above takes the step number, hence slotOf.
    return {panel_->background(), panel_->button(slotOf(kBandage)), panel_->button(slotOf(kPlucker)),
            panel_->button(slotOf(kPakad)), panel_->button(slotOf(kSteel))};
}
