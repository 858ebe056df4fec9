#pragma once
// Set-up of the fracture room's tests: the room opened on the headless
// harness for patient 1, and the treatment played the way a finger does it,
// one step at a time (each step asserts that it took effect, so a later
// test fails at the step that broke, not somewhere after it).

#include "BandAidGlobalView.h"
#include "FractureBandage.h"
#include "FractureInjury.h"
#include "FracturePakad.h"
#include "FracturePlucker.h"
#include "FractureSteelClip.h"
#include "FractureXray.h"
#include "Phase2.h"
#include "RoomFixture.h"
#include "ToolPanel.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"

namespace rooms_test {

class FractureTest : public RoomTest {
protected:
    Phase2* openRoom() {
        room = open<Phase2>();
        EXPECT_NE(room, nullptr);
        return room;
    }

    FractureXray& xray() const { return room->xray(); }
    FractureInjury& injury() const { return room->injury(); }
    VYNImage* button(int step) const { return room->panel().button(Phase2::slotOf(step)); }

    // The design point a finger must be at for a tip `aboveLayout` layout
    // units over it to sit on `node`'s centre.
    static stage::Point fingerUnder(const stage::Node* node, float aboveLayout) {
        stage::Point c = centreOf(node);
        return stage::Point(c.x, c.y - at(0, aboveLayout).y);
    }

    // Down on the machine, over the fracture, up: the X-ray locks.
    void lockXray() {
        finger_ = centreOf(xray().handle());
        harness_.touchDown(finger_);
        carryTo(at(496, 472));
        drop();
        ASSERT_EQ(xray().Xray_State, 2);
    }

    // The three splinters onto the tray, one after another, in one carry.
    void pluckAll() {
        pickTool("Penal_Button_6.png");
        for (int i = 0; i < FractureInjury::kSplinters; ++i) {
            carryTo(fingerUnder(injury().splinter(i), 90));
            ASSERT_EQ(room->plucker().Plucker_State, 2) << "splinter " << i + 1 << " not taken";
            carryTo(fingerUnder(room->plucker().dropZone(), 90));
            ASSERT_EQ(room->plucker().Plucker_State, 1) << "splinter " << i + 1 << " not dropped";
        }
        drop();
        harness_.stepSeconds(1.0);
        ASSERT_TRUE(Plucker_Tool_Completed);
    }

    // The pakad on the bone ends, then a tap on it; the squeeze takes 0.4 s.
    void setBone() {
        useTool("Penal_Button_7.png", centreOf(room->pakad().boneEndZone()));
        ASSERT_EQ(room->pakad().Pakad_State, 2);
        harness_.tap(centreOf(room->pakad().sprite()));
        harness_.stepSeconds(1.0);
        ASSERT_TRUE(Pakkad_Tool_Completed);
    }

    // One clip per pick-up: site 1, then site 2.
    void clipBoth() {
        for (int site = 0; site < FractureInjury::kClipSites; ++site) {
            useTool("Penal_Button_8.png", centreOf(injury().clipSite(site)));
            harness_.stepSeconds(0.5);
            ASSERT_NE(room->steel().clipFlag[site], 0) << "site " << site + 1 << " not clipped";
        }
        ASSERT_TRUE(Steel_Tool_Completed);
    }

    // The bandage onto clip site 1: the chooser opens and spins in.
    BandAidGlobalView* layBandage() {
        useTool("Penal_Button_9.png", centreOf(injury().bandageTarget()));
        BandAidGlobalView* chooser = room->bandage().chooser();
        EXPECT_NE(chooser, nullptr);
        harness_.stepSeconds(0.5);
        return chooser;
    }

    void treatUpToTheBandage() {
        harness_.stepSeconds(1.0);
        lockXray();
        pluckAll();
        setBone();
        clipBoth();
    }

    Phase2* room = nullptr;
};

}  // namespace rooms_test
