#pragma once
// The X-ray machine and the view through it, the fracture room's first step.
//
// The player drags the machine over the patient; through its window the
// X-ray body picture shows. The see-through is a window-sized render target
// (with the screen's pixels per point, so the copy is as sharp as the room)
// holding an opaque copy of the room (clearTexture) with a hole cut in its
// alpha in the shape of the mask (drawTexture); the target sits at z 3 over
// the X-ray body picture at z 2, so the body shows only through the hole.
// When the detector meets the fracture zone the machine locks there until
// the band-aid has been applied; 1 s after that Xray_Hide closes the view
// and awards step 5 once.
//
// While locked, each frame's redraw does only the drawing: the nodes to copy
// are listed once, and the z-orders are set once.
//
// A part of the room (RoomPart: its timers are its own). The room creates it
// after the patient and the injury pictures, with what the view copies and
// lifts over the room, and calls: touchBegan on every touch beginning (a
// touch on the machine at rest takes it: Xray_Action); Xray_Drag on each
// touch move in state 1; release when the touch ends, lifted or cancelled
// (in state 1 the machine goes back: Xray_Hide). The bandage calls
// hideLater once the band-aid is on. xray_view redraws the view every frame
// from the lock until Xray_Hide (its own per-frame timer), so the copy
// follows the room, road and patient included, while the view is up.
// While the view is locked, the room's nodes beneath the target are left
// off the screen: the opaque target and X-ray body picture cover them, and
// the target holds their copy; the X-ray body picture is drawn only under
// the mask.

#include <functional>
#include <utility>
#include <vector>

#include "RoomPart.h"
#include "VYNLayout.h"

class FractureInjury;
class VYNImage;

namespace stage {
class Node;
class RenderTexture;
}  // namespace stage

class FractureXray : public RoomPart<FractureXray> {
public:
    // What the view copies into its target, in drawing order, and what it
    // lifts over the view (the panel), asked for once on first use.
    struct ViewNodes {
        std::function<std::vector<stage::Node*>()> copied;
        std::function<std::vector<stage::Node*>()> lifted;
    };

    // create(room, injury, nodes) (RoomPart) runs Xray_Create.
    void Xray_Create();
    // A touch began: on the machine at rest, it is taken.
    void touchBegan(const stage::Point& touch);
    void Xray_Action();
    void Xray_Drag(const stage::Point& touch);
    // The touch ended: a dragged machine (state 1) goes back.
    void release();
    void Xray_Hide();
    // Redraws the view (clearTexture, drawTexture); every frame while locked.
    void xray_view(float dt = 0);
    // The locked view stops being redrawn.
    void stopView();
    // Xray_Hide once, `delay` seconds from now.
    void hideLater(float delay);
    void Xray_HideLater(float dt);
    void clearTexture();
    void drawTexture();
    // Stops the machine's looping sound (a release in state 1).
    void stopLoop();
    // The X-ray body picture for the treatment's end (set joint).
    void showJoint();

    // 0 at rest, 1 dragged over the body, 2 locked on the fracture.
    int Xray_State = 0;
    // The machine has locked on the fracture during this visit: the plucker
    // may be taken.
    bool hasLocked() const { return hasLocked_; }

    VYNImage* handle() const { return front_; }  // "Move_Xray1.png", takes the touch
    VYNImage* mask() const { return mask_; }
    VYNImage* body() const { return body_; }
    VYNImage* fractureZone() const { return fractureZone_; }
    VYNImage* detector() const { return detector_; }
    stage::RenderTexture* target() const { return target_; }

private:
    friend class RoomPart<FractureXray>;
    FractureXray(ToolRoom& room, FractureInjury& injury, ViewNodes nodes)
        : RoomPart(room), injury_(injury), nodes_(std::move(nodes)) {}
    void build() { Xray_Create(); }
    void lock();
    // The machine's pieces and mask stop their running moves (the way back).
    void stopMoves();
    // clearTexture then drawTexture, drawn in one pass over the target.
    void redraw();
    // The body picture, the target and the panel to their z-orders in the view.
    void liftViewOverRoom();
    // Between begin and end of the target: the room's copy; the mask's hole.
    void copyRoom();
    void cutHole();
    const std::vector<stage::Node*>& panelNodes();
    void leaveCoveredNodesOffScreen(bool off);
    // While locked, the X-ray body picture is cut down to the mask's box.
    void cropBodyToMask(bool crop);
    std::vector<VYNImage*> pieces() const { return {back_, arm_, front_}; }

    FractureInjury& injury_;
    ViewNodes nodes_;
    VYNLayout layout_;
    bool hasLocked_ = false;
    VYNImage* back_ = nullptr;   // "Move_Xray3.png"
    VYNImage* arm_ = nullptr;    // "Move_Xray4.png"
    VYNImage* front_ = nullptr;  // "Move_Xray1.png"
    VYNImage* mask_ = nullptr;   // "Move_Xray2.png"
    VYNImage* body_ = nullptr;
    stage::RenderTexture* target_ = nullptr;
    VYNImage* fractureZone_ = nullptr;
    VYNImage* detector_ = nullptr;
    unsigned loopSound_ = 0;
    bool awardGiven_ = false;
    std::vector<stage::Node*> leftOffScreen_;
    // What the view copies and lifts, made on first use (fixed once built).
    std::vector<stage::Node*> copyNodes_;
    std::vector<stage::Node*> panelNodes_;
    bool bodyCropped_ = false;
    stage::Rect bodyFullRect_;
    stage::Point bodyFullPosition_;
};
