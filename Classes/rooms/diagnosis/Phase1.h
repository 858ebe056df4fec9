#pragma once
// The diagnosis room, the first play scene of a treatment (entered from
// patient selection, left by its next button for the fracture room and by
// its home button or the back key for patient selection).
//
// The build lays out, in drawing order: the road seen through the window,
// the room, the scene buttons, the patient, the tool panel (parked until the
// opening sequence ends), the blanket and its guide hand, the lamp layer,
// the five tools, the completion particle and the pointer hand. Touches stay
// off for the first second, until Startup_Vocal.
//
// Touch routing (one finger counts: the first to go down while no other is
// followed; the others are ignored until it is lifted):
//   began  the opening sequence; the tools (each button's pick-up, then the
//          plunger); the first glance of the eyes
//   moved  eyes and face follow; the tools (each carried tool moves and
//          meets its target, the plunger is pushed)
//   ended  eyes and face settle; every tool still carried goes back
// The tools' part of it is the tool table's routing, in the order
// thermometer, injection, ECG machine, syrup, blood pressure.
// While a tool is out or the injury board is open the room is busy and no
// tool can be taken.
//
// The frame, panel, injury board and tool life cycle are the shared ones of
// rooms/common; the five tools and the opening sequence are RoomParts of
// their own in this folder, which reach the room only through its ToolRoom
// (layout, tool table, next button, patient, pointer hand).

#include <memory>

#include "DiagnosisTools.h"
#include "VYNLayout.h"
#include "VYNScreen.h"
#include "stage/base/Geometry.h"

namespace stage {
class ParticleSystem;
}  // namespace stage

class BloodPressure;
class ECGMachine;
class Injection;
class InjuryBoard;
class OpeningSequence;
class PatientCharacter;
class PlaySceneChrome;
class RoadRelay;
class Syrup;
class Thermometer;
class ToolLifeCycle;
class ToolPanel;
class ToolRoom;
class VYNImage;

class Phase1 : public VYNScreen<Phase1>, public DiagnosisTools {
public:
    Phase1();
    ~Phase1() override;
    bool init() override;
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    // Lifted or cancelled (the app going to the background): the eyes and
    // face settle, every tool still carried goes back.
    void gestureEnded(const stage::TouchSet& touches) override;
    void keyBackClicked() override;
    // A change also forgets the followed finger (its end may pass unseen).
    void setTouchEnabled(bool enabled) override;

    // Plays the start voice line and lets the layer take touches.
    void Startup_Vocal(float dt = 0);
    // End of the opening sequence: Light_State 100, the panel in view and
    // the small injury board.
    void Panel_Show();

    // The tools' table and life cycle.
    ToolLifeCycle& tools() { return *tools_; }
    // The row of a tool in that table.
    int recordOf(Tool tool) const;
    // Busy: a tool is out or the injury board is open.
    bool busy() const;

    // --- For tests and the demo ---------------------------------------------
    int Light_State = 0;
    Thermometer* thermometer() const;
    Syrup* syrup() const;
    ECGMachine* ecgMachine() const;
    BloodPressure* bloodPressure() const;
    Injection* injection() const;
    OpeningSequence* opening() const { return opening_; }
    PatientCharacter* patient() const { return character_.get(); }
    ToolPanel* panel() const { return panel_.get(); }
    InjuryBoard* board() const { return board_.get(); }
    PlaySceneChrome* chrome() const { return chrome_.get(); }
    stage::ParticleSystem* completionParticle() const { return completion_; }
    VYNImage* pointerHand() const { return pointerHand_; }
    const stage::Point& touchPoint() const { return touch_; }

private:
    void buildRoom();
    void buildChrome();
    void buildPanel();
    void buildTools();
    void buildCompletionParticleAndPointer();
    // The followed finger's touch in the set (a touch beginning may become
    // the followed one), its point stored; null when the set does not hold it.
    const stage::Touch* followedTouch(const stage::TouchSet& touches, bool began);

    stage::Point touch_;
    // The followed finger's id; -1 while none is down.
    int finger_ = -1;
    stage::Size winSize_;
    VYNLayout layout_;
    // What the tools and the opening reach of the room.
    std::unique_ptr<ToolRoom> parts_;

    std::unique_ptr<RoadRelay> road_;
    std::unique_ptr<PlaySceneChrome> chrome_;
    std::unique_ptr<PatientCharacter> character_;
    std::unique_ptr<ToolPanel> panel_;
    std::unique_ptr<InjuryBoard> board_;
    // Last: it refers to the panel, the frame, the patient and the board.
    std::unique_ptr<ToolLifeCycle> tools_;

    OpeningSequence* opening_ = nullptr;
    stage::ParticleSystem* completion_ = nullptr;
    VYNImage* pointerHand_ = nullptr;
};
