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
//   began  the opening sequence; the injection button; the other buttons
//          (thermometer, ECG machine, syrup, blood pressure); the plunger;
//          the first glance of the eyes
//   moved  eyes and face follow; each carried tool moves and meets its target
//          (thermometer, injection, ECG machine, syrup, blood pressure)
//   ended  eyes and face settle; every tool still carried goes back
// While a tool is out or the injury board is open the room is busy and no
// tool can be taken.
//
// The frame, panel, injury board and tool life cycle are the shared ones of
// rooms/common; the five tools and the opening sequence are classes of their
// own in this folder, and call back into the room for the layout, the next
// button, the patient and the pointer hand.

#include <memory>

#include "ToolRecord.h"
#include "VYNLayout.h"
#include "VYNScreen.h"
#include "stage/base/Geometry.h"

namespace stage {
class Animate;
class Node;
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
class VYNImage;

class Phase1 : public VYNScreen<Phase1> {
public:
    Phase1();
    ~Phase1() override;
    bool init() override;
    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    void touchesCancelled(const stage::TouchSet& touches) override;
    void keyBackClicked() override;
    // A change also forgets the followed finger (its end may pass unseen).
    void setTouchEnabled(bool enabled) override;

    // Plays the start voice line and lets the layer take touches.
    void Startup_Vocal(float dt = 0);
    // End of the opening sequence: Light_State 100, the panel in view and
    // the small injury board.
    void Panel_Show();

    // Tool indices: panel slot, Hint_Index and completion flag.
    enum Tool { kThermometer = 0, kSyrup = 1, kECGMachine = 2, kBloodPressure = 3, kInjection = 4, kTools = 5 };

    // --- Shared with the tools and the opening sequence --------------------
    // Layout units (768 × 1024) to design points, and the fits.
    stage::Point at(float x, float y) const { return layout_.point(x, y); }
    float sx() const { return layout_.sx(); }
    float sy() const { return layout_.sy(); }
    float u() const { return layout_.scale(); }
    // A picture stretched (scale-x W/768, scale-y H/1024) at a layout point,
    // added to the room at `z`.
    VYNImage* addStretched(const char* picture, float x, float y, int z);
    // A frame animation through the pictures `format` % first..last, each
    // shown `delay` seconds, played once (the last picture stays).
    static stage::Animate* frames(const char* format, int first, int last, float delay);
    // A node's bounding box in the room's space, whatever layer holds it.
    stage::Rect boxInRoom(stage::Node* node) const;

    // Next button: hidden or shown (its whole menu); touchable or not.
    void SettingHide();
    void SettingShow();
    void setNextButtonTouchable(bool touchable);

    // The tools' table and life cycle.
    ToolLifeCycle& tools() { return *tools_; }
    // A tool's row filled with what its index decides: panel slot, hint and
    // completion flag; its name (for the log) and its state field.
    static ToolRecord toolRow(const char* name, Tool tool, int* state);
    // The tool's row in that table.
    int recordOf(Tool tool) const;

    // Patient. A reaction face stops the scheduled expressions, shows the
    // face and schedules the return to the normal face once after `back`
    // seconds.
    enum class Face { Sad, Weird };
    void react(Face face, float back);
    // Eyes and face stop following the finger.
    void stopFollowing();
    VYNImage* lipsPart() const;
    VYNImage* rightHandPart() const;
    void stopEyeWhites();
    // Under the blanket: dust, first clothes and shoes away, cloth top and
    // bottom shown.
    void dressClean();

    // The pulsing pointer hand "Touch_3.png": placed at a layout point.
    void placePointerHand(float x, float y);

    // Busy: a tool is out or the injury board is open.
    bool busy() const;

    // --- For tests and the demo ---------------------------------------------
    int Light_State = 0;
    Thermometer* thermometer() const { return thermometer_; }
    Syrup* syrup() const { return syrup_; }
    ECGMachine* ecgMachine() const { return ecg_; }
    BloodPressure* bloodPressure() const { return bloodPressure_; }
    Injection* injection() const { return injection_; }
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
    // Touch began on a tool's button: taken when the room is not busy.
    void offerButton(Tool tool);

    stage::Point touch_;
    // The followed finger's id; -1 while none is down.
    int finger_ = -1;
    stage::Size winSize_;
    VYNLayout layout_;

    std::unique_ptr<RoadRelay> road_;
    std::unique_ptr<PlaySceneChrome> chrome_;
    std::unique_ptr<PatientCharacter> character_;
    std::unique_ptr<ToolPanel> panel_;
    std::unique_ptr<InjuryBoard> board_;
    // Last: it refers to the panel, the frame, the patient and the board.
    std::unique_ptr<ToolLifeCycle> tools_;

    Thermometer* thermometer_ = nullptr;
    Syrup* syrup_ = nullptr;
    ECGMachine* ecg_ = nullptr;
    BloodPressure* bloodPressure_ = nullptr;
    Injection* injection_ = nullptr;
    OpeningSequence* opening_ = nullptr;
    stage::ParticleSystem* completion_ = nullptr;
    VYNImage* pointerHand_ = nullptr;
};
