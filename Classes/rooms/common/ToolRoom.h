#pragma once
// What a room's parts (its tools, its opening, its X-ray) reach of their
// room, and all they reach: the room's layer, the layout, the touch point,
// the tool life cycle, the patient, the next button, the panel's locks, the
// pointer hand and the completion cues. A part never includes its room's
// header; the room includes the parts' headers and hands each this object.
//
// Who calls it: the room makes one as a member while it builds (after the
// engine layer's init), fills in each shared piece as soon as it exists, and
// creates its parts with it (RoomPart<Part>::create(room, ...)). The pieces
// are the room's own members: the room outlives every part that holds this.
//
// Tool numbers: a room numbers its tools by step (the diagnosis room 0 to 4,
// the fracture room 6 to 9). A tool's number is its hint and its completion
// flag; its panel slot is the number less the room's first tool number.

#include "ToolRecord.h"
#include "VYNLayout.h"
#include "stage/base/Geometry.h"

namespace stage {
class Animate;
class Layer;
class Node;
class ParticleSystem;
}  // namespace stage

class InjuryBoard;
class PatientCharacter;
class PlaySceneChrome;
class ToolLifeCycle;
class ToolPanel;
class VYNImage;

class ToolRoom {
public:
    // `touchPoint` is the room's stored touch point (design points), read
    // whenever a part asks for it.
    ToolRoom(stage::Layer& layer, const VYNLayout& layout, const stage::Point& touchPoint, int firstTool);
    ToolRoom(const ToolRoom&) = delete;
    ToolRoom& operator=(const ToolRoom&) = delete;

    // --- Filled in by the room as it builds ------------------------------------
    void setChrome(PlaySceneChrome* chrome) { chrome_ = chrome; }
    void setPatient(PatientCharacter* patient) { patient_ = patient; }
    void setPanel(ToolPanel* panel) { panel_ = panel; }
    void setBoard(InjuryBoard* board) { board_ = board; }
    void setTools(ToolLifeCycle* tools) { tools_ = tools; }
    void setCompletionParticle(stage::ParticleSystem* particle) { particle_ = particle; }
    void setPointerHand(VYNImage* hand) { pointerHand_ = hand; }

    // --- The room's layer and layout ---------------------------------------------
    // A part adds its pictures (and itself) to this layer.
    stage::Layer& layer() const { return layer_; }
    const VYNLayout& layout() const { return layout_; }
    const stage::Point& touchPoint() const { return touch_; }
    // Layout units (768 × 1024) to design points, and the fits.
    stage::Point at(float x, float y) const { return layout_.point(x, y); }
    float sx() const { return layout_.sx(); }
    float sy() const { return layout_.sy(); }
    float u() const { return layout_.scale(); }
    // A picture stretched (scale-x W/768, scale-y H/1024) at a layout point,
    // added to the room at `z`.
    VYNImage* addStretched(const char* picture, float x, float y, int z) const;
    // A frame animation through the pictures `format` % first..last, each
    // shown `delay` seconds, played once (the last picture stays).
    static stage::Animate* frames(const char* format, int first, int last, float delay);
    // A node's bounding box in the room's space, whatever layer holds it.
    stage::Rect boxInRoom(stage::Node* node) const;

    // --- Tools ----------------------------------------------------------------------
    // The life cycle; the room makes it before its first tool.
    ToolLifeCycle& tools() const { return *tools_; }
    // The panel slot of a tool number.
    int slotOf(int tool) const { return tool - firstTool_; }
    // A tool's row filled with what its number decides: its number, panel
    // slot, hint and completion flag; its name (for the log) and state field.
    ToolRecord toolRow(const char* name, int tool, int* state) const;
    // The usual row of a tool carried from its panel slot: toolRow, the tool
    // picture and its tip following the finger; on pick-up the picture is
    // shown at `slot` (layout units), and a drop sends it back there.
    ToolRecord slotToolRow(const char* name, int tool, int* state, VYNImage* picture, VYNImage* tip,
                           const stage::Point& slot) const;
    // Brightens the tool's panel button.
    void unlockButton(int tool) const;

    // --- The patient, the next button, the cues ---------------------------------
    // Null until the room has made it.
    PatientCharacter* patient() const { return patient_; }
    // Eyes and face stop following the finger.
    void stopFollowing() const;
    // Next button: hidden or shown (its whole menu).
    void SettingHide() const;
    void SettingShow() const;
    // The home and next buttons take touches or not (while a full-screen
    // picture lies over them).
    void setSceneButtonsTouchable(bool touchable) const;
    // The pulsing pointer hand, placed at a layout point; nothing in a room
    // without one.
    void placePointerHand(float x, float y) const;
    // The injury board's cue, without the life cycle's particle and sound.
    void boardCue() const;
    // The room's "Complete_Phase.plist" particle starts again.
    void restartCompletionParticle() const;

private:
    stage::Layer& layer_;
    VYNLayout layout_;
    const stage::Point& touch_;
    int firstTool_;
    PlaySceneChrome* chrome_ = nullptr;
    PatientCharacter* patient_ = nullptr;
    ToolPanel* panel_ = nullptr;
    InjuryBoard* board_ = nullptr;
    ToolLifeCycle* tools_ = nullptr;
    stage::ParticleSystem* particle_ = nullptr;
    VYNImage* pointerHand_ = nullptr;
};
