#pragma once
// The pictures the fracture room lays over the patient's arm (Set_Injury):
// the three bone splinters and their copies on the plucker's tray, the two
// broken bone ends, the set joint, the two clip sites, the plaster, the
// bandage target and the X-ray's guide arrow. Built once by the room's build
// for the chosen patient; the X-ray and the tools show, hide and move them.
//
// Positions are layout units, every picture stretched; a hit test uses the
// bounding box whether the picture is shown or not.

#include "VYNLayout.h"

class VYNImage;

namespace stage {
class Node;
}  // namespace stage

class FractureInjury {
public:
    static constexpr int kSplinters = 3;
    static constexpr int kClipSites = 2;

    // Adds every picture to `room` for patient `patient` (1 to 4).
    void Set_Injury(stage::Node* room, const VYNLayout& layout, int patient);

    // The guide arrow's loop from its start point: towards the fracture and
    // back, for ever. Started at build and each time the X-ray is taken
    // before the treatment is complete.
    void Guide_Start();
    void Guide_Park(float layoutX, float layoutY);

    VYNImage* splinter(int i) const { return splinters_[i]; }          // on the bone, i = 0..2
    VYNImage* traySplinter(int i) const { return traySplinters_[i]; }  // on the tray
    VYNImage* upperEnd() const { return upperEnd_; }
    VYNImage* lowerEnd() const { return lowerEnd_; }
    VYNImage* joint() const { return joint_; }
    VYNImage* clipSite(int i) const { return clipSites_[i]; }  // i = 0..1
    VYNImage* plaster() const { return plaster_; }
    VYNImage* bandageTarget() const { return bandageTarget_; }
    VYNImage* guide() const { return guide_; }

private:
    VYNLayout layout_;
    VYNImage* splinters_[kSplinters] = {};
    VYNImage* traySplinters_[kSplinters] = {};
    VYNImage* upperEnd_ = nullptr;
    VYNImage* lowerEnd_ = nullptr;
    VYNImage* joint_ = nullptr;
    VYNImage* clipSites_[kClipSites] = {};
    VYNImage* plaster_ = nullptr;
    VYNImage* bandageTarget_ = nullptr;
    VYNImage* guide_ = nullptr;
};
